// What the player changes. Most tests load the tables again before they look, so they see only what reached the disk.
#include <gmock/gmock.h>

#include "platform/storage/files.h"
#include "support/shipped_tables.h"

namespace fc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using Tables = ConfigController;

// Plays the player's actions against the table setters and checks the rows they leave behind. A
// typical test calls a few setters on the shared static tables, calls `LoadTables()` to replace
// memory with what was saved, and then reads back through the getters. Where the number of saves
// matters instead, the change runs inside `WritesOf`, which counts calls to the global write gate.
// The tables and the gate are global state, so the gate must be empty again when a test ends.
class Progress : public ShippedTablesTest {
protected:
    // If `change` throws inside `WritesOf`, the gate stays set and refers to a local counter that
    // is gone. Clearing it here keeps it from reaching the next test.
    ~Progress() override { platform::Files::writeGate = nullptr; }

    // Counts how often the write gate is asked while `change` runs. The counter is raised before
    // the comparison, so the answer is true from the first call on and the writes still go
    // through. Calls can't be nested: the inner one would clear the gate, and the outer one would
    // stop counting.
    static int WritesOf(auto change) {
        int writes = 0;
        platform::Files::writeGate = [&](const auto&) { return ++writes > 0; };
        change();
        platform::Files::writeGate = nullptr;
        return writes;
    }
};

TEST_F(Progress, ThePlayersRowIsWrittenThrough) {
    Tables::SetPlayerNickName("魔神");
    Tables::SetGameTime(90, 12, 3);
    // Bars are counted from 0, so 5 is the last of the six; index 6 is the one refused in the next
    // test.
    Tables::SetOneOfTheBarPoints(5, 4);
    Tables::SetCurTotemId(3);
    Tables::SetMonsPicId(1, 11);
    // A repeated pair adds nothing, and a known race isn't listed again. Three calls with race 1
    // and pictures 11, 11, 12 leave the lists {1} and {11, 12}, which are therefore not parallel.
    Tables::SetMonsPicId(1, 11);
    Tables::SetMonsPicId(1, 12);
    LoadTables();

    EXPECT_EQ(Tables::GetPlayerNickName(), "魔神");
    EXPECT_THAT((std::array{Tables::GetTimeYY(), Tables::GetTimeMM(), Tables::GetTimeWW()}), ElementsAre(90, 12, 3));
    EXPECT_THAT(Tables::GetBarPoints(), ElementsAre(0, 0, 0, 0, 0, 4));
    EXPECT_EQ(Tables::GetCurTotemId(), 3);
    // The host is handed the totem as well, and must agree with the saved row.
    EXPECT_EQ(tableHost.totemId, 3);
    EXPECT_THAT(Tables::GetMonsPicId1(), ElementsAre(1));
    EXPECT_THAT(Tables::GetMonsPicId2(), ElementsAre(11, 12));
}

TEST_F(Progress, ASetterWithNoRowWritesNothing) {
    // Each call names a row, bar or picture that doesn't exist. A setter has to find its target
    // before it saves, or the count rises above 0.
    const int writes = WritesOf([] {
        // The last zone has no next one, so this is what unlocking past the end of the map comes
        // to.
        EXPECT_FALSE(Tables::SetTarZoneLockFlag(Tables::GetTarZoneNextTar("虚空外域"), true));
        EXPECT_FALSE(Tables::SetTarZoneWeakVisUnlocks("nowhere"));
        Tables::SetTarZonePopulationById(0, 1);
        Tables::SetOneOfTheBarPoints(6, 1);
        Tables::UnlockMspByIdx(999);
        // Pictures are counted from 1, so 0 would turn into index -1.
        Tables::AddMonsterImgBornCounts("野兽种", 0, 1);
        Tables::PlayerMaterialDeleteEx(9, 1);
        Tables::PlayerSummDelete(9);
        // The flag asks for an update of row 9. As there is no such row, the call must do nothing,
        // not fall back to adding a new one.
        SummonerInfo fired{.idInSaveTable = 9};
        Tables::PlayerSummInsert(fired, true);
        FieldMonsterInfo unsaved;
        Tables::PlayerMonsterDelete(unsaved);
        Tables::PlayerMonsterDelete();
    });
    EXPECT_EQ(writes, 0);
}

TEST_F(Progress, ARaceIsOpenedResearchedAndUnlocked) {
    constexpr int kRace = 3;
    const MraceLevel grade = Tables::ConfigMonsterLockerMgr.ById(kRace)->mraceLevel;
    // Two overloads with one name answer different questions: with a grade, the list holds the
    // races of that grade that are still closed; without one, it holds those open for research.
    // Opening a race moves it from the first to the second.
    EXPECT_THAT(Tables::GetMRaceAvlockedIdList(grade), Contains(kRace));
    Tables::AvaliableMraceByIdx(kRace);
    EXPECT_THAT(Tables::GetMRaceAvlockedIdList(grade), Not(Contains(kRace)));
    EXPECT_THAT(Tables::GetMRaceAvlockedIdList(), Contains(kRace));

    Tables::DoResearchMRaceByIdx(kRace);
    Tables::DoResearchMRaceSec();
    // Starting a race's research again doesn't restart it: one second has brought the countdown to
    // 19, and it is still 19 after this call and a reload. Personalities behave differently, as
    // the next test shows.
    Tables::DoResearchMRaceByIdx(kRace);
    LoadTables();
    EXPECT_EQ(Tables::GetMRaceResearchSec(kRace), 19);
    // There are more ticks than the 19 seconds left, so the countdown must stop at 0 and not run
    // on to -6. Running out doesn't unlock the race either; that takes the separate call below.
    for (int second = 0; second < 25; ++second) Tables::DoResearchMRaceSec();
    EXPECT_EQ(Tables::GetMRaceResearchSec(kRace), 0);
    EXPECT_EQ(Tables::GetMRaceUnlockedByIdx(kRace), "");

    Tables::UnlockMRaceByIdx(kRace);
    LoadTables();
    // Race 1 is unlocked in the shipped tables, so it comes back next to the new one.
    EXPECT_THAT(Tables::GetMRaceUnlockedIdList(), ElementsAre(1, kRace));
    EXPECT_FALSE(Tables::IsDoDoResearchMRace(kRace));
    // Locking takes a race back one step, to open for research, and not to closed.
    Tables::LockMRaceByIdx(kRace);
    EXPECT_THAT(Tables::GetMRaceAvlockedIdList(), Contains(kRace));
}

TEST_F(Progress, APersonalitysResearchRestartsAndItsUnlockClosesIt) {
    // The ID is looked up so that the test doesn't depend on the row order. `at` throws if no
    // personality of grade S is closed, which fails the test at once.
    const int id = Tables::GetMspUnAvLockedIdList(MspLevel::S).at(0);
    Tables::AvailabledMspByIdx(id);
    Tables::DoResearchMsp(id);
    Tables::DoResearchMspSec();
    EXPECT_EQ(Tables::GetMspResearchSec(id), 19);
    // Unlike a race's, this countdown goes back to its full 20 seconds when research is started
    // again.
    Tables::DoResearchMsp(id);
    EXPECT_EQ(Tables::GetMspResearchSec(id), 20);

    Tables::UnlockMspByIdx(id);
    LoadTables();
    // An unlocked personality has left the research list, so the lookup by ID there finds no name,
    // while the lookup among the unlocked ones does.
    EXPECT_EQ(Tables::GetMspAvByIdx(id), "");
    EXPECT_EQ(Tables::GetMspPrice(Tables::GetMspUnlockedByIdx(id)), 500);
}

TEST_F(Progress, PictureCountersGrowAndLevelsStopAtFour) {
    MonsterLockerConfig& race = Tables::ConfigMonsterLockerMgr.ConfigList[0];
    // Both lists are edited in memory and made four entries long, shorter than the picture numbers
    // used below need.
    race.imgIdBornCounts = race.imgIdCurLevel = {0, 0, 0, 3};
    Tables::ReinitMonsterImgBornCountsArraySize(6);
    // Picture 5 belongs at index 4, just past the four entries, so the list grows by one and ends
    // as 0, 0, 0, 3, 2. The resize to 6 before it evidently leaves this list alone, or six entries
    // would come back.
    Tables::AddMonsterImgBornCounts("野兽种", 5, 2);
    Tables::MonsterImgCurLevelUp("野兽种", 4, 1);
    // Picture 4 starts at level 3. The first call raises it to 4, and this one must leave it
    // there.
    Tables::MonsterImgCurLevelUp("野兽种", 4, 1);
    LoadTables();

    EXPECT_THAT(Tables::ConfigMonsterLockerMgr.ById(1)->imgIdBornCounts, ElementsAre(0, 0, 0, 3, 2));
    EXPECT_EQ(Tables::GetMonsterImgCurLevel("野兽种", 4), 4);
    EXPECT_EQ(Tables::ConfigMonsterLockerMgr.ById(2)->imgIdCurLevel.size(), 6u);
}

TEST_F(Progress, AZoneShowsItsDefencesOnlyOnceAllAreRevealed) {
    // The row is edited in place, and the first setter below saves it along with the flag. The
    // reference isn't used after the reload, which may rebuild the list.
    TatkingdomConfig& row = Tables::ConfigTarkingdomMgr.ConfigList[1];
    row.defMraceVisable = {"甲", "乙"};
    row.defMraceUnlocks = {false, false};
    // This copy is taken before anything is revealed, yet its text changes later on:
    // `UpdateDefineText` has to look at the current rows, not at flags copied into `zone`.
    const TarkingdomInfo zone = Tables::GetTarZoneInfoByTarkingdomName(row.NickName);
    const std::string& name = zone.tarkingdomName;

    EXPECT_TRUE(Tables::SetTarZoneDefVisUnlocks(name));
    // One call reveals one defence. With one of two revealed, the text still shows question marks
    // and gives no partial list.
    EXPECT_THAT(zone.UpdateDefineText(), ElementsAre("？？？", "？？？"));
    EXPECT_TRUE(Tables::SetTarZoneDefVisUnlocks(name));
    // Both defences are revealed by now, so a third call reports false and must not save.
    EXPECT_EQ(WritesOf([&] { EXPECT_FALSE(Tables::SetTarZoneDefVisUnlocks(name)); }), 0);
    EXPECT_EQ(WritesOf([&] { Tables::SetTarZonePopulationAndProcess(name, 123, 45); }), 1);
    LoadTables();

    // The first text covers the defences and the second the weaknesses, which nothing here has
    // revealed.
    EXPECT_THAT(zone.UpdateDefineText(), ElementsAre("针对：甲、乙", "？？？"));
    EXPECT_EQ(Tables::GetTarZonePopulationByTarkingdomId(2), 123);
    EXPECT_EQ(Tables::GetTarZoneInfoByTarkingdomName(name).unlockedProcess, 45);
    // One flag for two names: a missing flag counts as not revealed.
    EXPECT_EQ(RevealText("针对", {"甲", "乙"}, {true}), "？？？");
    EXPECT_FALSE(Tables::IsTheFinalTar(name));
    EXPECT_TRUE(Tables::IsTheFinalTar("虚空外域"));
}

TEST_F(Progress, StockIsSoldRefilledAndRenewedAtEachStart) {
    const int shipped = Tables::GetMaterialRemainingNumByIdx(1);
    const std::string name = Tables::GetMaterialTypeByIdx(1);
    Tables::SetMaterialRemainingNumByIdx(1, 1);
    Tables::ReduceSetMaterialRemainingNumByIdx(1, 3);
    // A sale takes the full amount even from a smaller stock, but nothing once the stock is
    // negative: 1 - 3 gives -2, and the second sale leaves it at -2 instead of -5.
    Tables::ReduceSetMaterialRemainingNumByIdx(1, 3);
    EXPECT_EQ(Tables::GetMaterialRemainingNumByName(name), -2);
    // Without a number the call refills the stock up to the row's limit; with one, as below, it
    // sets that number.
    Tables::SetMaterialRemainingNumByName(name);
    EXPECT_EQ(Tables::GetMaterialRemainingNumByIdx(1), Tables::GetMaterialRemainingLimtByIdx(1));

    Tables::SetMaterialRemainingNumByName(name, 0);
    LoadTables();
    // The saved 0 doesn't survive loading, because the stock is renewed to the shipped number at
    // that point.
    EXPECT_EQ(Tables::GetMaterialRemainingNumByIdx(1), shipped);
}

TEST_F(Progress, GoodsStackAndAnEmptyStackGoes) {
    // The new game already holds row 1, so goods 7, 8 and 9 become rows 2, 3 and 4. The second lot
    // of goods 7 goes onto row 2, making 5, of which 3 remain after the removal.
    Tables::PlayerMaterialInsert(7, {"clay"}, 3);
    Tables::PlayerMaterialInsert(8, {"bone"}, 1);
    Tables::PlayerMaterialInsert(9, {"soul"}, 1);
    Tables::PlayerMaterialInsert(7, {"clay"}, 2);
    Tables::PlayerMaterialDeleteEx(Tables::HasPlayerMaterial(7), 2);
    // Taking 5 from a stack of 1 removes the row. Goods 8 then come back as row 5, since the gap
    // at 3 isn't filled while row 4 exists.
    Tables::PlayerMaterialDeleteEx(Tables::HasPlayerMaterial(8), 5);
    Tables::PlayerMaterialInsert(8, {"bone"}, 1);
    for (int book = 0; book < 5; ++book) Tables::PlayerSkillBookInsert(4, {"tome"});
    Tables::PlayerSkillBookDeleteEx(2, 3);
    LoadTables();

    std::vector<int> ids;
    // The loop runs one step past the last row on purpose: an order beyond the end must yield ID
    // 0.
    for (int order = 0; order <= Tables::GetPlayerMaterialCount(); ++order) {
        ids.push_back(Tables::GetPlayerMaterialIDByOrder(order));
    }
    EXPECT_THAT(ids, ElementsAre(1, 2, 4, 5, 0));
    EXPECT_EQ(Tables::GetPlayerMaterialGoodsNumByIdx(2), 3);
    EXPECT_EQ(Tables::GetPlayerMaterialNameByIdx(5), "bone");
    EXPECT_EQ(Tables::GetPlayerSkillBookGoodsNumByIdx(Tables::HasPlayerSkillBook(4)), 2);
}

TEST_F(Progress, StaffComeBackAsSavedAndFiringSparesANamesake) {
    SummonerInfo elder = Tables::GetOneRandomSummInfo(2);
    // The copy has the same name and figures, so the saved ID is all that tells the two apart.
    SummonerInfo younger = elder;
    Tables::PlayerSummInsert(elder, false);
    Tables::PlayerSummInsert(younger, false);
    EXPECT_EQ(younger.idInSaveTable, elder.idInSaveTable + 1);

    // The old name is kept for the comparison at the end, while the update is handed a new name
    // that it must ignore.
    const std::string name = std::exchange(elder.name, "an update never renames");
    elder.curExp = 33;
    elder.summLevel = 4;
    elder.skill_A = Tables::GetDiabloSkillInfo(3);
    elder.skill_B = Tables::GetOneSkillInfo(SkillLevel::C, 2, true);
    Tables::PlayerSummInsert(elder, true);
    Tables::PlayerSummDelete(younger.idInSaveTable);
    LoadTables();

    // The name is left out because `elder` now carries one that was never saved. `value()` throws
    // when a skill was lost on the way, which also fails the test.
    const auto career = [](const SummonerInfo& s) {
        return std::tuple(s.idInSaveTable, s.sex, s.summonerType, s.vocationName, s.vocationLevel, s.summLevel,
                          s.curExp, s.abtMould, s.abtSpiritAttach, s.abtInitiation, s.abtTraining, s.wage, s.exprange,
                          s.levelUpPrice, s.skill_A.value().skillTableId, s.skill_B.value().skillName);
    };
    const std::vector<SummonerInfo> staff = Tables::GetAllPlayerSummInfo();
    // The shipped summoner plus `elder`. The assertion has to stop the test here, as `staff[1]` is
    // read next.
    ASSERT_EQ(staff.size(), 2u);
    EXPECT_EQ(career(staff[1]), career(elder));
    EXPECT_EQ(staff[1].name, name);
}

TEST_F(Progress, AMakingIsSavedInOneSlotAndBecomesAMonsterInOneWrite) {
    MonstereakInfo making{.kind = "野兽种", .atk = 5, .processValue = 0.1f, .strengthenId = 4};
    Tables::PlayerMonsterInsert(making);
    // 0.625 has an exact binary form, so it can be compared for equality after its trip through
    // the file.
    making.processValue = 0.625f;
    Tables::PlayerMonsterInsert(making);
    LoadTables();

    EXPECT_THAT(Tables::GetAllPlayerMonsterInfo(), IsEmpty());
    // The count includes the monster in the making although the list leaves it out, so the two can
    // differ by one.
    EXPECT_EQ(Tables::GetAllPlayerMonsterCount(), 1);
    const MonstereakInfo resumed = Tables::monstereakOnHatch.value();
    EXPECT_EQ(std::tie(resumed.kind, resumed.atk, resumed.processValue, resumed.strengthenId, resumed.size),
              std::tuple("野兽种", 5, 0.625f, 4, Msize::Mid));

    FieldMonsterInfo monster{resumed};
    monster.isConfirmed = false;
    // Dropping the making and adding the monster must share one write, or a stop between two
    // writes could leave a save with both or with neither.
    EXPECT_EQ(WritesOf([&] { Tables::PlayerMonsterFinishMaking(monster); }), 1);
    LoadTables();
    EXPECT_THAT(Tables::GetAllPlayerMonsterInfo(), ElementsAre(Field(&FieldMonsterInfo::isConfirmed, false)));
    EXPECT_FALSE(Tables::monstereakOnHatch);
}

TEST_F(Progress, AMonsterKeepsItsRowWhateverItIsCalled) {
    // The figures differ from one another, so two columns swapped while saving or loading would
    // show up.
    FieldMonsterInfo monster{{.monsName = "Rex",
                              .kind = "race",
                              .sp = "mood",
                              .tar = "zone",
                              .hp = 1,
                              .atk = 2,
                              .def = 3,
                              .intell = 4,
                              .spd = 5,
                              .chr = 6,
                              .curHp = 0.5f,
                              .imgIdx = 7,
                              .aliveWeeks = 8,
                              .curKillNum = 9,
                              .birth = "born"},
                             0,
                             10,
                             11,
                             true,
                             12};
    Tables::PlayerMonsterInsert(monster, true);
    // A name must not mark a row as the making. The monster bears this one while a real making is
    // added and deleted, and it has to survive both.
    monster.monsName = "hatchone";
    Tables::PlayerMonsterInsert(monster, true);
    Tables::PlayerMonsterInsert(MonstereakInfo());
    Tables::PlayerMonsterDelete();
    LoadTables();

    const auto saved = [](const FieldMonsterInfo& m) {
        return std::tuple(m.idInSaveTable, m.monsName, m.kind, m.sp, m.tar, m.hp, m.atk, m.def, m.intell, m.spd, m.chr,
                          m.curHp, m.imgIdx, m.aliveWeeks, m.curKillNum, m.birth, m.skillReword_C, m.skillReword_P,
                          m.hasSkillReborn, m.skillRebornValue);
    };
    EXPECT_THAT(Tables::GetAllPlayerMonsterInfo(), ElementsAre(testing::ResultOf(saved, saved(monster))));

    // The next monster is given the freed ID, and must survive a second delete of the first.
    FieldMonsterInfo next;
    Tables::PlayerMonsterDelete(monster);
    Tables::PlayerMonsterInsert(next, true);
    Tables::PlayerMonsterDelete(monster);
    EXPECT_EQ(Tables::GetAllPlayerMonsterCount(), 1);
}

TEST_F(Progress, AMonsterRowWithoutTheOptionalColumnsOrWithStaleSkillsLoads) {
    // The row is written by hand, without `isConfirmed`, which must then default to true. No skill
    // has ID 99 in its table, and the other ID is the lowest 32-bit integer; both must load as no
    // skill, without an error.
    folder.Write(
        "PlayerMonsterConfig.json",
        R"({"ConfigList": [{"ID": 4, "skillLevel_A": 1, "skillTableId_A": 99, "skillTableId_B": -2147483648}]})");
    LoadTables();
    const FieldMonsterInfo monster = Tables::GetAllPlayerMonsterInfo().at(0);
    EXPECT_TRUE(monster.isConfirmed);
    EXPECT_FALSE(monster.skillInfo_A || monster.skillInfo_B || monster.hasSkillReborn);
}

TEST_F(Progress, TheJournalGroupsLinesByWeekAndKeepsTheLatestTwoHundred) {
    // The reference is held across reloads, so loading has to refill this list and not replace the
    // table object.
    const auto& weeks = Tables::GetConfigRecord().ConfigList;
    Tables::RecordSaved(86, 1, 1, "a");
    Tables::RecordSaved(86, 1, 2, "b");
    Tables::RecordSaved(86, 1, 1, "c");
    LoadTables();
    // Year, month and week are joined without separators to form the key: 86, 1, 1 gives "8611".
    // Line "c" is added to the first week although another week came after it.
    ASSERT_THAT(weeks, ElementsAre(Field(&IModel::NickName, "8611"), Field(&IModel::NickName, "8612")));
    EXPECT_THAT(weeks[0].records, ElementsAre("a", "c"));

    // These 199 weeks make 201 with the two above, so the oldest, "8611", is dropped. The IDs
    // aren't renumbered, and the last row keeps 201.
    for (int year = 100; year < 299; ++year) Tables::RecordSaved(year, 1, 1, "d");
    EXPECT_EQ(weeks.size(), 200u);
    EXPECT_EQ(weeks.front().NickName, "8612");
    EXPECT_EQ(weeks.back().ID, 201);

    // Deleting the journal leaves its first row, which is "8612" after the trimming.
    Tables::RecordAllDelete();
    LoadTables();
    EXPECT_THAT(weeks, ElementsAre(Field(&IModel::NickName, "8612")));
}

TEST_F(Progress, TheOldestBattleRecordMakesWay) {
    // The table is filled to its limit of 1000. The insert makes row 1001, and row 1 has to go.
    // Birth and death are stored as one joined text.
    for (int record = 0; record < 1000; ++record) Tables::ConfigMonsBattleRecMgr.Append();
    Tables::InsertMonsBattleRec({.monsName = "Rex", .curKillNum = 9, .birth = "生", .death = "卒"});
    LoadTables();

    const auto& records = Tables::GetMBRecord().ConfigList;
    ASSERT_EQ(records.size(), 1000u);
    EXPECT_EQ(records.front().ID, 2);
    const MonsBattleRecConfig& last = records.back();
    EXPECT_EQ(std::tie(last.ID, last.NickName, last.killNum, last.birthAndDeath), std::tuple(1001, "Rex", 9, "生卒"));
}

}  // namespace
}  // namespace fc
