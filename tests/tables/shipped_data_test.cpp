// What the rules and the screens take for granted about the tables, checked for both shipped sets.
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "common/dictionary_xml.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/codec/codec.h"
#include "platform/storage/files.h"
#include "platform/storage/shipped_folder.h"
#include "support/shipped_tables.h"

namespace fc {
namespace {

using platform::Files;
using testing::AllOf;
using testing::AnyOf;
using testing::AnyOfArray;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Le;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;
using Tables = ConfigController;
using Texts = std::vector<std::string>;
using enum EffectTar;

// Holds the shipped tables to the assumptions that the game code makes about them, once for each
// Chinese script. The fixture installs the translator and the language, then has its base class
// prepare the tables; the single test then runs the functions listed in `kTopics` one after
// another. They read the static tables of `ConfigController`, mostly through `ForEachRow`, which
// names the failing row, and `ColumnOf`, which turns a column into a list for the matchers. Names
// are compared through `Tr`, so the translator has to be in place before the fixture loads
// anything.
const std::vector kArtNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 111, 112, 113};
const std::vector kGrades{SkillLevel::A, SkillLevel::B, SkillLevel::C, SkillLevel::D, SkillLevel::S};
// The order matters: `CheckStores` builds the expected list of materials from it, row by row.
const std::vector kAbilities{Mould, SpiritAttach, Initiation, Training};

/// Runs `check` on each row, which a failure then names.
void ForEachRow(const auto& table, auto check) {
    for (const auto& row : table.ConfigList) {
        // The trace lasts for one pass of the loop, so a failure inside `check` carries the table
        // and row ID without each check having to print them.
        SCOPED_TRACE(fmt::format("{}, row {}", table.shippedName, row.ID));
        check(row);
    }
}

auto ColumnOf(const auto& rows, auto column) {
    // Reading a member through a const row gives a const reference, which a vector can't hold, so
    // both are stripped from the type. `rows[0]` is not evaluated here, and an empty list is fine.
    std::vector<std::remove_cvref_t<decltype(rows[0].*column)>> values;
    for (const auto& row : rows) values.push_back(row.*column);
    return values;
}

Texts KeysOf(const auto& table) { return ColumnOf(table.ConfigList, &IModel::NickName); }
Texts Races() { return KeysOf(Tables::ConfigMonsterLockerMgr); }
Texts Zones() { return KeysOf(Tables::ConfigTarkingdomMgr); }
Texts Personalities() { return KeysOf(Tables::ConfigMspLockerMgr); }

/// The personalities of a race's five grades of combination, best first.
Texts CombinationsOf(const MonsterLockerConfig& race) {
    // Repeats are kept, so that `CheckRaces` can find a personality listed in two grades.
    Texts all;
    for (const Texts& combo : {race.bestCombo, race.betterCombo, race.betterLessCombo, race.baseCombo, race.badCombo}) {
        all.insert(all.end(), combo.begin(), combo.end());
    }
    return all;
}

// Both ends are included. For enums the comparison follows their numeric order, so a range takes
// in whatever values lie between the two ends.
auto Between(auto low, auto high) { return AllOf(Ge(low), Le(high)); }
// A list to draw texts from: it needs at least one entry, and no entry may be blank.
auto IsPool() { return AllOf(Not(IsEmpty()), Each(Not(IsEmpty()))); }

// A set drops repeats, so its size falls below that of the list: a, b, a gives 2 against 3.
MATCHER(AreDistinct, "") { return std::set(arg.begin(), arg.end()).size() == arg.size(); }
MATCHER(IsWhole, "") { return arg == std::floor(arg); }
// Equal ends are allowed, which makes the range a fixed value.
MATCHER(IsOrdered, "") { return arg.x <= arg.y; }
MATCHER(IsRangeFromOne, "") { return 1 <= arg.x && arg.x <= arg.y; }
auto IsWeight() { return AllOf(IsWhole(), Ge(1)); }

/// Effects that the rules apply to a monster's attributes, and those of `others`.
auto IsAttributeOr(std::vector<EffectTar> others) {
    // The attributes are taken as one run of the enum, so a value inserted between `MonsterHp` and
    // `MonsterCharm` would be accepted here too.
    return AnyOf(Between(MonsterHp, MonsterCharm), AnyOfArray(others));
}

/// The member names of each row of a table file.
std::vector<std::set<std::string>> RowMembersIn(const std::string& file) {
    std::vector<std::set<std::string>> rows;
    // A file that can't be read or parsed, or that has no `ConfigList`, ends the whole test and
    // not just this check.
    const nlohmann::json table = nlohmann::json::parse(*Files::Read(file));
    for (const auto& row : table.at("ConfigList")) {
        std::set<std::string> names;
        for (const auto& member : row.items()) names.insert(member.key());
        rows.push_back(std::move(names));
    }
    return rows;
}

void CheckFiles() {
    const TempFolder plain;
    for (const TableFile* table : Tables::AllTables()) {
        // The reader passes over a mistyped member in silence, and a member left out takes a default, which for a
        // text is seldom empty: every row names every member.
        table->SaveTo(plain.Path() / "table");
        const auto written = RowMembersIn(plain.Path() / "table");
        // An empty table gives no row to learn the member names from.
        if (written.empty()) continue;
        // The sets must be equal, so a misspelt member fails both ways: the right name is missing
        // and the wrong one is extra.
        EXPECT_THAT(RowMembersIn(table->DataRoot()), Each(written[0])) << table->shippedName;
    }
    const auto checkIds = [](const auto& table) {
        // The looks are numbered by their art, with gaps, and are checked in `CheckDescriptions`.
        // The addresses are compared as `TableFile` because the lambda is instantiated for tables
        // of different types.
        if (&table == static_cast<const TableFile*>(&Tables::ConfigSummDescMgr)) return;
        int position = 0;
        // IDs run 1, 2, 3 without gaps. Other checks rely on this when they turn an ID into a list
        // index.
        ForEachRow(table, [&](const IModel& row) { EXPECT_EQ(row.ID, ++position); });
    };
#define CHECK_IDS(field, ...) checkIds(Tables::field);
    FC_GAME_TABLES(CHECK_IDS)
}

void CheckZones() {
    const Texts zones = Zones();
    // Asserted, since the lookups by index below would throw with too few zones. The assertion
    // leaves this function only, and the other topics still run.
    ASSERT_THAT(zones, AllOf(SizeIs(Tables::kZoneCount), AreDistinct(), Each(Not(HasSubstr(Tr("入侵"))))));
    EXPECT_EQ(zones.back(), Tr("虚空外域"));
    EXPECT_EQ(Tables::GetTarZonePopulationByTarkingdomId(1), 4000);
    ForEachRow(Tables::ConfigTarkingdomMgr, [&](const TatkingdomConfig& zone) {
        // IDs count from 1 and the list from 0, so `zones.at(zone.ID)` is the zone after this one:
        // ID 1 yields the second name. The last zone must name no successor.
        EXPECT_EQ(zone.nextTar, zone.ID < Tables::kZoneCount ? zones.at(zone.ID) : "");
        EXPECT_EQ(zone.name_cns, zone.NickName);
        EXPECT_NE(zone.name_en, "");
        EXPECT_EQ(zone.isUnlocked, zone.ID == 1);
        // A plain value in a matcher means equality, so the starting population is at least 1 and
        // the current one still equals it.
        EXPECT_THAT(zone.populationStart, AllOf(Ge(1), zone.population));
        EXPECT_THAT(zone.willUnlock, Between(1, 100));
        EXPECT_THAT(zone.defineValue, Between(0, 999));
        // Only the first defence against a race counts.
        EXPECT_THAT(zone.defMraces, AllOf(IsSubsetOf(Races()), AreDistinct()));
        EXPECT_THAT(zone.weakness, AllOf(IsSubsetOf(Races()), AreDistinct()));
        // The defences are percentages off the kills, and what shows names them. A weakness changes no number: its
        // text only names a race that the zone has no defence against.
        EXPECT_THAT(zone.defMraceValues, Each(Between(0, 100)));
        EXPECT_EQ(zone.defMraceVisable, zone.defMraces);
        EXPECT_THAT(zone.weakValues, Each(0)) << "no rule applies them";
        EXPECT_THAT(zone.weakness, Each(Not(AnyOfArray(zone.defMraces))));
        // The loop stops at the shorter list, so a difference in length can't run past the end; it
        // is reported by the size checks below.
        for (size_t i = 0; i < std::min(zone.weakness.size(), zone.weaknessVisable.size()); ++i) {
            EXPECT_THAT(zone.weaknessVisable[i], HasSubstr(zone.weakness[i]));
        }
        // These lists are parallel, with one value, flag and visible name at the same index for
        // each defence. The weaknesses follow the same rule.
        EXPECT_THAT((std::array{zone.defMraceValues.size(), zone.defMraceUnlocks.size(), zone.defMraceVisable.size()}),
                    Each(zone.defMraces.size()));
        EXPECT_THAT((std::array{zone.weakValues.size(), zone.weaknessUnlocks.size(), zone.weaknessVisable.size()}),
                    Each(zone.weakness.size()));
    });
}

void CheckRaces() {
    const Texts races = Races();
    ASSERT_THAT(races, AllOf(SizeIs(Ge(8)), AreDistinct(), testing::Contains(Tr("恶魔种"))));
    // A new game starts with the first race unlocked and the second open for research at 200 or
    // less, so that there is something to make and something to research.
    EXPECT_EQ(Tables::GetMRaceUnlockedByIdx(1), Tr("野兽种"));
    EXPECT_EQ(Tables::GetMRaceAvLockedByIdx(2), Tr("不死族"));
    EXPECT_LE(Tables::GetMRaceRePriceByIdx(2), 200);
    EXPECT_THAT(Tables::GetMRaceAvlockedIdList(), SizeIs(Le(2)));
    EXPECT_THAT(Tables::GetMRaceAvlockedIdList(MraceLevel::D), IsEmpty()) << "nothing opens a race of grade D";
    ForEachRow(Tables::ConfigMonsterLockerMgr, [](const MonsterLockerConfig& race) {
        EXPECT_EQ(race.raceName_cns, race.NickName);
        EXPECT_NE(race.raceName_en, "");
        EXPECT_THAT(race.mraceLevel, Between(MraceLevel::D, MraceLevel::S));
        EXPECT_THAT(race.mGifts, Each(Between(Mgift::Hp, Mgift::Charm)));
        // Gifts and their values are parallel lists. The values are stored as fractions could be,
        // but must be whole.
        EXPECT_THAT(race.mGiftPrecValues, AllOf(SizeIs(race.mGifts.size()), Each(IsWhole())));
        // No picture has been born or raised yet: both lists hold one zero for each of the
        // `kPicturesPerRace` pictures.
        EXPECT_THAT((std::array{race.imgIdBornCounts, race.imgIdCurLevel}), Each(std::vector<int>(kPicturesPerRace)));
        for (const Texts& combo :
             {race.bestCombo, race.betterCombo, race.betterLessCombo, race.baseCombo, race.badCombo}) {
            EXPECT_THAT(combo, AllOf(Not(IsEmpty()), IsSubsetOf(Personalities())));
        }
        // A personality in two lists would only ever count for the better one.
        EXPECT_THAT(CombinationsOf(race), AreDistinct());
    });

    // These tables are keyed by the name of a race, so each race needs exactly one row in each of
    // them. The row order is free.
    for (const Texts& keys : {KeysOf(Tables::ConfigMonNameMgr), KeysOf(Tables::ConfigYrMonNameMgr),
                              KeysOf(Tables::ConfigMEncounterMgr), KeysOf(Tables::ConfigMonsterPriceMgr)}) {
        EXPECT_THAT(keys, UnorderedElementsAreArray(races));
    }
    for (const std::string& race : races) {
        // Plans are all of the middle size, and cost what the race table says.
        EXPECT_EQ(Tables::GetMonsPriceByMkind(race, Msize::Mid), Tables::GetMRacePrice(race)) << race;
    }
    ForEachRow(Tables::ConfigMonNameMgr, [](const MonNameConfig& row) {
        EXPECT_THAT((std::array{row.mNameFirst, row.mNameLast}), Each(IsPool()));
    });
}

void CheckPersonalities() {
    const Texts keys = Personalities();
    EXPECT_THAT(keys, SizeIs(Ge(20)));
    // This many must be unlocked before the player has done anything.
    EXPECT_GE(Tables::GetMspUnlockedCount(), 4);
    ForEachRow(Tables::ConfigMspLockerMgr, [&](const MspLockerConfig& row) {
        EXPECT_THAT(row.level, Between(MspLevel::D, MspLevel::S));
        EXPECT_EQ(row.price, Tables::GetMspPrice(row.NickName)) << "a plan charges by the grade";
        EXPECT_EQ(row.sizeName_cns, row.NickName);
        EXPECT_NE(row.sizeName_en, "");
        // The one match is the name itself. If a name also occurred inside a longer one, a search
        // by part of the text could hit the wrong personality.
        EXPECT_THAT(keys, testing::Contains(HasSubstr(row.NickName)).Times(1));
        EXPECT_THAT(row.effectTars, IsEmpty()) << "no rule applies them";
        // Personalities act through the races' combinations alone.
        const auto isCombined = [&](const MonsterLockerConfig& race) {
            // Counting through `CombinationsOf` covers all five grades, bad ones included.
            return std::ranges::count(CombinationsOf(race), row.NickName) > 0;
        };
        EXPECT_TRUE(std::ranges::any_of(Tables::ConfigMonsterLockerMgr.ConfigList, isCombined));
    });
}

void CheckPlans() {
    EXPECT_THAT(KeysOf(Tables::ConfigMsizeLockerMgr), testing::UnorderedElementsAre("Big", "Mid", "Small"));
    ForEachRow(Tables::ConfigMsizeLockerMgr, [](const MsizeLockerConfig& size) {
        // The row's key has to be the name of its own enum value, or a lookup by size would find
        // another size's row.
        EXPECT_EQ(NameOf(size.mSize), size.NickName);
        EXPECT_THAT((Texts{size.sizeName_cns, size.sizeName_en}), IsPool());
    });
    EXPECT_THAT(KeysOf(Tables::ConfigStrengthenMgr), AllOf(SizeIs(Ge(5)), AreDistinct()));
    EXPECT_EQ(Tables::GetStrengthenNameByIdx(1), Tr("标准制造"));
    // The expected name goes through the translator, so a bad conversion would change both sides
    // of the check above alike. The spelled-out forms catch that.
    EXPECT_THAT(Tr("标准制造"), AnyOf("标准制造", "標準製造")) << "the converter needs its corrections";

    int race = 0;
    int personality = 0;
    for (int id : Tables::GetMRaceUnlockedIdList()) {
        // Takes the dearest race that a new game can use. The next loop does the same for the
        // personalities, and their sum is the base price of the dearest plan.
        race = std::max(race, Tables::GetMRacePrice(Tables::GetMRaceUnlockedByIdx(id)));
    }
    for (int id : Tables::GetMspUnlockedIdList()) {
        personality = std::max(personality, Tables::GetMspPrice(Tables::GetMspUnlockedByIdx(id)));
    }
    ForEachRow(Tables::ConfigStrengthenMgr, [&](const StrengthenConfig& method) {
        // Effects and values are parallel. Besides the monster attributes, a method may change
        // experience, all attributes at once, or the speed of the making.
        EXPECT_THAT(method.effectTars,
                    AllOf(SizeIs(method.effectValues.size()), Each(IsAttributeOr({Exp, MonsterAll, MakingSpeed}))));
        EXPECT_THAT(method.pricePrec, AllOf(IsWhole(), Ge(0))) << "a surcharge in percent";
        // The surcharge applies to race and personality together: a `pricePrec` of 100 would
        // double their sum. Raising a price in any of the three tables can break this limit.
        EXPECT_LE((race + personality) * (1 + method.pricePrec / 100), 15000) << "the dearest opening plan";
    });
}

void CheckNewGame() {
    ASSERT_EQ(Tables::ConfigPlayerInfoMgr.Count(), 1);
    const PlayerInfoConfig& player = Tables::ConfigPlayerInfoMgr.ConfigList[0];
    // `ToInt` isn't involved here: these are the stored starting values for year, month, week and
    // totem, compared in one go.
    EXPECT_EQ(std::tie(player.year, player.month, player.week, player.curTotemId), std::tuple(86, 1, 1, 1));
    EXPECT_EQ(std::tie(player.ratioPoint, player.ratioPointLimt), std::tuple(7, 7));
    EXPECT_EQ(player.ratioPointBars, std::vector<int>(kRatioBarCount));

    ASSERT_EQ(Tables::ConfigPlayerSummMgr.Count(), 1);
    const PlayerSummConfig& row = Tables::ConfigPlayerSummMgr.ConfigList[0];
    // The raw row and the summoner built from it are compared below, which shows that loading
    // keeps the name and both skills.
    const SummonerInfo first = Tables::GetAllPlayerSummInfo()[0];
    EXPECT_EQ(first.summLevel, 1);
    EXPECT_EQ(first.name, row.NickName);
    EXPECT_THAT(first.exprange, SizeIs(10));
    // One price fewer than there are experience entries: ten levels have nine steps between them.
    EXPECT_THAT(first.levelUpPrice, SizeIs(9));
    // A table ID of 0 stands for no skill. With any other ID the skill has to be found, so a stale
    // ID fails here.
    EXPECT_EQ(first.skill_A.has_value(), row.skillTableId_A != 0);
    EXPECT_EQ(first.skill_B.has_value(), row.skillTableId_B != 0);
    // The shipped skills are stored as they would be drawn, each at a position that its row allows.
    if (first.skill_A) {
        // The first skill must come from those allowed at position 1 and the second from those at
        // position 2, each within the grade stored with it.
        EXPECT_THAT(Tables::GetSkillIDListInPos(row.skillLevel_A, 1), testing::Contains(row.skillTableId_A));
    }
    if (first.skill_B) {
        EXPECT_THAT(Tables::GetSkillIDListInPos(row.skillLevel_B, 2), testing::Contains(row.skillTableId_B));
    }

    // A new game holds one row with goods number 0. It takes up ID 1, so the first goods the
    // player gets become row 2.
    EXPECT_THAT(ColumnOf(Tables::ConfigPlayerMaterialMgr.ConfigList, &PlayerMaterialConfig::idxInMaterial),
                ElementsAre(0));
    EXPECT_THAT(ColumnOf(Tables::ConfigPlayerSkillMgr.ConfigList, &PlayerSkillConfig::idxInSkill), ElementsAre(0));
    EXPECT_THAT(KeysOf(Tables::ConfigRecordMgr), ElementsAre("0"));
    EXPECT_EQ(Tables::GetAllPlayerMonsterCount(), 0);
    EXPECT_EQ(Tables::GetMBRecordLineCount(), 0);
    // One row per totem, each seating one more than the one before, from 2 to 7.
    EXPECT_THAT(ColumnOf(Tables::ConfigTotemMgr.ConfigList, &TotemConfig::seatsCount), ElementsAre(2, 3, 4, 5, 6, 7));
}

void CheckVocation(const VocationConfig& row) {
    EXPECT_THAT((std::array{row.abtMould, row.abtSpiritAttach, row.abtInitiation, row.abtTraining}),
                Each(IsRangeFromOne()));
    // Wages and abilities are ranges to draw from, so the lower end must be at least 1 and not
    // above the upper end.
    EXPECT_THAT(row.wage, AllOf(Not(IsEmpty()), Each(IsRangeFromOne())));
    EXPECT_THAT(row.exprange, AllOf(SizeIs(10), Each(Ge(1))));
    EXPECT_THAT(row.levelCoin, AllOf(SizeIs(9), Each(Ge(1))));
    // The two positions are checked alike. Each pairs a list of grades with a list of weights, and
    // a missing weight would shift or cut the draw.
    for (const auto& [grades, rates] : {std::pair{row.skillLevel_1, row.rate_1}, {row.skillLevel_2, row.rate_2}}) {
        EXPECT_THAT(grades, AllOf(Not(IsEmpty()), Each(Between(SkillLevel::Default, SkillLevel::S))));
        EXPECT_THAT(rates, AllOf(SizeIs(grades.size()), Each(IsWeight())));
    }
}

void CheckCandidates() {
    ForEachRow(Tables::ConfigSummAttributesMgr, [](const SummAttributesModel& row) {
        CheckVocation(row);
        EXPECT_THAT(row.attributeup, IsRangeFromOne());
    });
    for (int level = 1; level <= 5; ++level) {
        std::set<SummonerType> types;
        // Vocation rows come in groups of four, and the loop takes the first three of each: 1 to 3
        // for level 1, 5 to 7 for level 2. The row whose ID is a multiple of 4 is left out.
        for (int id = 4 * level - 3; id < 4 * level; ++id) {
            EXPECT_EQ(Tables::GetOneVocaionLevelByIdx(id), level);
            types.insert(Tables::GetOneSummonerTypeByIdx(id));
        }
        // The three rows must not all be of one type, so that candidates of a level can differ.
        EXPECT_THAT(types, AllOf(SizeIs(Ge(2)), Each(Between(SummonerType::Pagan, SummonerType::SCHOLAR)))) << level;
    }
    for (const auto* names : {&Tables::ConfigSummNameMgr, &Tables::ConfigSummonerNameFemaleMgr}) {
        // Pointers to members let one loop cover first and last names in the male and the female
        // table alike.
        for (auto column : {&SummNameConfig::firstName, &SummNameConfig::lastName}) {
            EXPECT_THAT(ColumnOf(names->ConfigList, column), AllOf(SizeIs(Ge(40)), IsPool(), AreDistinct()));
        }
    }
}

void CheckDemonLords() {
    EXPECT_THAT(Tables::GetUnHiredId(), ElementsAre(1, 2, 3));
    EXPECT_THAT(KeysOf(Tables::ConfigDiabloMgr), AllOf(IsPool(), AreDistinct()));
    // The rules know the lords' skills by their rows, in the order of `SkillType`.
    EXPECT_THAT(ColumnOf(Tables::ConfigSkillDiabloMgr.ConfigList, &SkillDiabloConfig::skillName),
                ElementsAre(AnyOf("魔王威压", "魔王威壓"), AnyOf("物竞天择", "物競天擇"), "焦土政策",
                            AnyOf("唯我乐园", "唯我樂園"), AnyOf("横征暴敛", "橫徵暴斂"), "饕食天下",
                            AnyOf("倾世魅影", "傾世魅影")));
    ForEachRow(Tables::ConfigDiabloMgr, [](const DiabloConfig& lord) {
        CheckVocation(lord);
        EXPECT_THAT(lord.showRate, IsWeight());
        EXPECT_THAT(lord.summonerType, Between(SummonerType::Diablo, SummonerType::Lucifer));
        // Lord skills 1 to 3 act only as the first skill, 4 and 5 only as the second, and the rest nowhere.
        EXPECT_THAT(lord.surperSkillId, Between(1, 5));
        const bool isFirst = lord.surperSkillId <= 3;
        // The `Default` grade must be among the grades of the position where the lord's skill
        // acts, and absent from the other. Skill 3 belongs with `skillLevel_1`, skill 4 with
        // `skillLevel_2`.
        EXPECT_THAT(isFirst ? lord.skillLevel_1 : lord.skillLevel_2, testing::Contains(SkillLevel::Default));
        EXPECT_THAT(isFirst ? lord.skillLevel_2 : lord.skillLevel_1, Not(testing::Contains(SkillLevel::Default)));
    });
}

void CheckDescriptions() {
    const auto& rows = Tables::ConfigSummDescMgr.ConfigList;
    EXPECT_EQ(ColumnOf(rows, &IModel::ID), kArtNumbers);
    // Each look speaks for itself; only the few words before its name may be another's.
    std::map<std::string, int> looksSaying;
    for (const SummDescConfig& row : rows) {
        // Lines are gathered in a set per look, so a line that one look repeats in several pools
        // counts once. `desc_B` is left out because looks may share it.
        std::set<std::string> lines;
        for (const Texts& pool : {row.desc_A, row.desc_C, row.desc_D, row.desc_E, row.desc_F, row.mainDesc_1,
                                  row.mainDesc_2, row.mainDesc_3, row.mainDesc_4}) {
            lines.insert(pool.begin(), pool.end());
        }
        for (const std::string& line : lines) ++looksSaying[line];
    }
    // A count of 2 means that two looks speak the same line.
    for (const auto& [line, looks] : looksSaying) EXPECT_EQ(looks, 1) << line;
    ForEachRow(Tables::ConfigSummDescMgr, [](const SummDescConfig& row) {
        EXPECT_THAT((std::array{row.desc_A, row.desc_B, row.desc_C, row.desc_D, row.desc_E, row.desc_F}),
                    Each(Not(IsEmpty())));
        // Every "r" and "s" is replaced, so a remark can hold no Latin word that has one.
        EXPECT_THAT((std::array{row.mainDesc_1, row.mainDesc_2, row.mainDesc_3, row.mainDesc_4}),
                    Each(AllOf(IsPool(), Each(Not(testing::ContainsRegex("[A-Za-qt-z][rs]|[rs][A-Za-qt-z]"))))));
    });
    EXPECT_THAT(Races(), Each(Not(HasSubstr("s"))));
}

void CheckSkills() {
    // A monster keeps one coin bonus and one prestige bonus, its second skill's over its first: each must come from
    // one position only.
    std::map<EffectTar, std::set<int>> bonusPositions;
    for (SkillLevel grade : kGrades) {
        // A draw for either position in any of the five grades must find at least one skill.
        for (int pos : {1, 2}) EXPECT_THAT(Tables::GetSkillIDListInPos(grade, pos), Not(IsEmpty())) << NameOf(grade);
    }
    for (const auto* table : {&Tables::ConfigSkillAMgr, &Tables::ConfigSkillBMgr, &Tables::ConfigSkillCMgr,
                              &Tables::ConfigSkillDMgr, &Tables::ConfigSkillSMgr}) {
        EXPECT_GE(table->Count(), 6) << table->shippedName;
        ForEachRow(*table, [&](const GradedSkillConfig& skill) {
            for (EffectTar bonus : {RewardCoin, RewardPrestige}) {
                // Gathers the positions at which skills with this bonus can appear, across all
                // five grades.
                if (std::ranges::count(skill.effectTars, bonus) > 0) bonusPositions[bonus].insert(skill.posLimt);
            }
            EXPECT_THAT(skill.rate, IsWeight());
            EXPECT_THAT(skill.rate_s, Between(1, 100));
            EXPECT_EQ(skill.durTime, 0);
            // One range for each effect, at the same index.
            EXPECT_THAT(skill.effectPrecZone, AllOf(SizeIs(skill.effectTars.size()), Each(IsOrdered())));
            // Revival skills are recognised by the translated word in their name. They must have
            // exactly these two effects, in this order, and no other skill may have either.
            if (Contains(skill.skillName, Tr("复活"))) {
                EXPECT_THAT(skill.effectTars, ElementsAre(MonsterCurHp, Revive));
            } else {
                EXPECT_THAT(skill.effectTars, AllOf(Not(IsEmpty()), Each(IsAttributeOr({RewardCoin, RewardPrestige}))));
            }
        });
    }
    for (const auto& [bonus, positions] : bonusPositions) {
        // The set must be {1} or {2}; {1, 2} would let one skill's bonus hide the other's. A bonus
        // that no skill grants has no entry and isn't checked.
        EXPECT_THAT(positions, AnyOf(ElementsAre(1), ElementsAre(2))) << "effect " << static_cast<int>(bonus);
    }
}

void CheckStores() {
    std::vector<std::vector<EffectTar>> effects;
    // Builds the expected effects row by row: three materials for each of the four abilities, one
    // for experience, then one for each ability with a random extra, 17 in all. A material moved
    // to another row fails although its own data is correct.
    for (EffectTar ability : kAbilities) effects.insert(effects.end(), 3, {ability});
    effects.push_back({Exp});
    for (EffectTar ability : kAbilities) effects.push_back({ability, RandomBag});
    EXPECT_EQ(ColumnOf(Tables::ConfigMaterialMgr.ConfigList, &MaterialConfig::pMaterialEffectList), effects);
    EXPECT_THAT(KeysOf(Tables::ConfigMaterialMgr), AreDistinct());
    ForEachRow(Tables::ConfigMaterialMgr, [](const MaterialConfig& material) {
        EXPECT_EQ(material.materialName, material.NickName);
        EXPECT_THAT(material.pEffectZone, AllOf(SizeIs(material.pMaterialEffectList.size()), Each(IsRangeFromOne())));
        EXPECT_THAT(material.nMaterialEffectList, IsEmpty()) << "no rule applies them";
        // Stock is refilled up to this limit, so 0 would leave the material unavailable for good.
        EXPECT_GE(material.remainingLimt, 1);
    });

    const auto several = AllOf(SizeIs(Ge(2)), IsSubsetOf(kGrades));
    const auto gradeA = ElementsAre(SkillLevel::A);
    const auto gradeS = ElementsAre(SkillLevel::S);
    // The grades are tied to the row: the first four books draw from two or more, and the others
    // have one fixed grade, A and S in turn.
    EXPECT_THAT(ColumnOf(Tables::ConfigSkillMgr.ConfigList, &SkillConfig::skillLevels),
                ElementsAre(several, several, several, several, gradeA, gradeS, gradeA, gradeS));
    ForEachRow(Tables::ConfigSkillMgr, [](const SkillConfig& book) {
        EXPECT_THAT(book.skillPos, AnyOf(1, 2));
        // Comparing the two answers with "not equal" means that exactly one price is above 0; both
        // or neither fails.
        EXPECT_NE(book.pricePrestige > 0, book.priceDiamond > 0) << "a book has one price";
        // A book draws its grade evenly, whatever its weights say.
        EXPECT_THAT(book.rateList, AllOf(SizeIs(book.skillLevels.size()), Each(book.rateList.at(0))));
    });
}

/// The fire-chance bonus of an event lasts this long, whatever its row says.
constexpr int kRampageWeeks = 3;

/// The figures that an event's description states in its closing brackets: each effect's, then the weeks it lasts.
Texts FiguresIn(const std::string& description) {
    // `rfind` gives the largest possible number when there is no bracket. Cutting it down to the
    // length makes `substr` return an empty text instead of throwing.
    const std::string effects = description.substr(std::min(description.rfind("（"), description.size()));
    Texts figures;
    // The sign is kept as part of the figure, so "+10" and "10" count as different.
    const std::regex figure("[+-]?[0-9]+");
    for (auto match = std::sregex_iterator(effects.begin(), effects.end(), figure); match != std::sregex_iterator();
         ++match) {
        figures.push_back(match->str());
    }
    return figures;
}

/// The figures that the rules apply for an event.
Texts FiguresOf(const EventConfig& event) {
    Texts figures;
    for (size_t i = 0; i < event.pEfTarList.size(); ++i) {
        // The fire chance is told in words; its length still appears through `durTime` below.
        if (event.pEfTarList[i] == RampageRate) continue;
        // A coin reward is read from the absolute range and the other effects from the percentage.
        // Reading the lower end is enough, since `CheckEvent` requires both ends to be equal.
        const FloatPair range = event.pEfTarList[i] == RewardCoin ? event.pEffectZone[i] : event.effectPecValue[i];
        // The sign is forced to match how texts state an effect, while the weeks that follow have
        // none. An effect of 10 that lasts 3 weeks gives "+10" and "3".
        figures.push_back(fmt::format("{:+d}", ToInt(range.x)));
    }
    if (event.durTime > 0) figures.push_back(std::to_string(event.durTime));
    return figures;
}

/// Making events have no monster in the field to act on, and nothing keeps an attribute change of an event at any
/// time.
std::vector<EffectTar> EffectsOfPhase(RandomEventType phase) {
    // These effects are open to events of all phases; the attributes and the current health are
    // added below for those with a monster to act on.
    std::vector<EffectTar> effects{Mould, SpiritAttach, Initiation, Training, RewardCoin, ZoneDefence, RampageRate};
    if (phase != RandomEventType::GlobalPhase) {
        for (EffectTar attribute : {MonsterHp, MonsterAtk, MonsterDef, MonsterInt, MonsterSpd, MonsterCharm}) {
            effects.push_back(attribute);
        }
    }
    if (phase == RandomEventType::IncursionPhase) effects.push_back(MonsterCurHp);
    return effects;
}

void CheckEvent(RandomEventType phase, const EventConfig& event) {
    EXPECT_THAT(event.rate, IsWeight());
    // An empty race means that the event isn't tied to one; otherwise the name has to be that of
    // an existing race, or the event could never match.
    EXPECT_THAT(event.mkind, AnyOf("", AnyOfArray(Races())));
    EXPECT_THAT(event.nEfTarList, IsEmpty()) << "no rule applies them";
    EXPECT_THAT(event.pEfTarList, AllOf(Not(IsEmpty()), Each(AnyOfArray(EffectsOfPhase(phase)))));
    // Both lists run parallel to the effects even where only one of the two is read, so an index
    // into either is valid.
    EXPECT_THAT((std::array{event.effectPecValue, event.pEffectZone}),
                Each(AllOf(SizeIs(event.pEfTarList.size()), Each(IsOrdered()))));
    for (size_t i = 0; i < event.pEfTarList.size(); ++i) {
        const EffectTar target = event.pEfTarList[i];
        const bool wearsOff = target == ZoneDefence || std::ranges::count(kAbilities, target) > 0;
        // Reads as "if it wears off, it has a duration". The two lines below are built the same
        // way: a zone defence needs a named zone, and a fire chance needs the fixed number of
        // weeks.
        EXPECT_TRUE(!wearsOff || event.durTime > 0);
        EXPECT_TRUE(target != ZoneDefence || !event.tarkingdom.empty());
        EXPECT_TRUE(target != RampageRate || event.durTime == kRampageWeeks);
        // The description states one figure for each effect.
        EXPECT_EQ(event.effectPecValue[i].x, event.effectPecValue[i].y);
        EXPECT_EQ(event.pEffectZone[i].x, event.pEffectZone[i].y);
    }
    // `FiguresIn` looks from the last opening bracket to the end, so the bracket with the figures
    // has to close the text.
    EXPECT_THAT(event.eventDesc, testing::EndsWith("）"));
    // The order counts too: the figures stand in the text in the order of the effects, with the
    // weeks last.
    EXPECT_EQ(FiguresIn(event.eventDesc), FiguresOf(event)) << event.eventDesc;
    // Only an incursion has a zone to put in place of the mark.
    if (phase != RandomEventType::IncursionPhase) {
        EXPECT_THAT(event.eventDesc, Not(HasSubstr("_")));
    }
    EXPECT_THAT(event.tarkingdom, AnyOf("", AnyOfArray(Zones())));
}

void CheckEvents() {
    EXPECT_THAT(
        (std::array{Tables::GetEventsHatchCount(), Tables::GetEventsIncursionCount(), Tables::GetEventsAllTimeCount()}),
        Each(Ge(12)));
    using enum RandomEventType;
    // The three event tables share one row type, and the phase decides which effects a row may
    // have.
    ForEachRow(Tables::ConfigEventsHatchMgr, [](const EventConfig& row) { CheckEvent(MakingPhase, row); });
    ForEachRow(Tables::ConfigEventsIncursionMgr, [](const EventConfig& row) { CheckEvent(IncursionPhase, row); });
    ForEachRow(Tables::ConfigEventsAllTimeMgr, [](const EventConfig& row) { CheckEvent(GlobalPhase, row); });

    EXPECT_THAT(KeysOf(Tables::ConfigWEncounterMgr), AllOf(SizeIs(Ge(8)), IsPool(), AreDistinct()));
    EXPECT_THAT(ColumnOf(Tables::ConfigWEncounterMgr.ConfigList, &WEncounterConfig::nameList), Each(IsPool()));
}

void CheckVerdictsAndEndings() {
    for (int score = 1; score <= 100; ++score) {
        // `scoreIdx` is shared and remembers the verdicts given, so it is cleared for each score.
        // Without that, the words used for one score would limit the choice for the next.
        Tables::scoreIdx.clear();
        Texts verdicts;
        for (int judge = 0; judge < 4; ++judge) verdicts.push_back(Tables::GetMarkWordByScore(score));
        // Four judges speak in turn and must not repeat each other, so every score from 1 to 100
        // needs at least four different verdicts within its reach.
        EXPECT_THAT(verdicts, AllOf(IsPool(), AreDistinct())) << score;
    }
    EXPECT_EQ(Tables::ConfigMonsEffectLevelMgr.Count(), 5);

    EXPECT_THAT((std::array{Tables::GetMonsDeathDescIdxNormal(), Tables::GetMonsWinDescIdxNormal(),
                            Tables::GetMonsWinDescIdxLucky()}),
                Each(Not(IsEmpty())));
    // The two lists are added up, as the split between ordinary and special endings may vary. The
    // first check requires entries in three of the four; the punished deaths may be empty.
    EXPECT_GE(Tables::GetMonsDeathDescIdxNormal().size() + Tables::GetMonsDeathDescIdxPunished().size(), 8u);
    EXPECT_GE(Tables::GetMonsWinDescIdxNormal().size() + Tables::GetMonsWinDescIdxLucky().size(), 8u);
    ForEachRow(Tables::ConfigMonsDeathAndWinMgr, [](const MonsDeathAndWinConfig& row) {
        // A text that is left out is not empty: it is the default.
        EXPECT_NE(row.howDie, MonsDeathAndWinConfig().howDie);
        EXPECT_NE(row.howWin, MonsDeathAndWinConfig().howWin);
        EXPECT_THAT(row.howDie, Not(HasSubstr("_"))) << "a death is told without the name";
    });
}

void CheckAwards() {
    // The awards are known by their row, so both the names and their order are fixed.
    EXPECT_THAT(ColumnOf(Tables::ConfigYearRewordMgr.ConfigList, &YearRewordConfig::rewordName),
                ElementsAre(AnyOf("末日巨兽", "末日巨獸"), AnyOf("倾国倾城", "傾國傾城"), AnyOf("弱不禁风", "弱不禁風"),
                            AnyOf("灭世天灾", "滅世天災")));
    EXPECT_THAT(ColumnOf(Tables::ConfigYrValueMgr.ConfigList, &YrValueConfig::yrValue),
                AllOf(SizeIs(4), Each(IsRangeFromOne())));
    for (int id = 1; id <= 4; ++id) EXPECT_NE(Tables::GetBfYearRewordByIdx(id), "");
    EXPECT_THAT((Texts{Tables::GetYrStartWord(), Tables::GetYrEndWord()}), IsPool());

    EXPECT_THAT(KeysOf(Tables::ConfigOtherPlayerMgr),
                AllOf(SizeIs(Ge(10)), AreDistinct(), Each(Not(HasSubstr(Tr("你"))))));
    // Eight pools per rival: for each of the four awards, the names of monsters and the words
    // spoken after it.
    ForEachRow(Tables::ConfigOtherPlayerMgr, [](const OtherPlayerConfig& rival) {
        EXPECT_EQ(rival.firstName, rival.NickName);
        EXPECT_THAT((std::array{rival.sumTopMonsName, rival.wAfReword_sum, rival.chrTopMonsName, rival.wAfReword_chr,
                                rival.killLowMonsName, rival.wAfReword_kl, rival.killTopMonsName, rival.wAfReword_kt}),
                    Each(IsPool()));
        // The ceremony fills the names of winner and monster with nothing.
        EXPECT_THAT((std::array{rival.wAfReword_sum, rival.wAfReword_chr, rival.wAfReword_kl, rival.wAfReword_kt}),
                    Each(Each(Not(HasSubstr("//")))));
    });
}

void CheckLore() {
    const LanguageConfig& names = Tables::languageConfig;
    // The name lists are kept apart from the tables and are parallel to their rows, so the order
    // has to match and not just the contents.
    EXPECT_EQ(names.monsRaceNameList_Cn, Races());
    EXPECT_EQ(names.monsSpList, Personalities());
    EXPECT_EQ(names.monsRaceIdList, ColumnOf(Tables::ConfigMonsterLockerMgr.ConfigList, &IModel::ID));
    EXPECT_EQ(names.monsSpIdList, ColumnOf(Tables::ConfigMspLockerMgr.ConfigList, &IModel::ID));
    EXPECT_EQ(ColumnOf(names.monsTarConfigList, &MonsTarConfig::monsTar), Zones());
    EXPECT_THAT((std::array{names.monsGiftList_Cn, names.monsGiftList_En}), Each(SizeIs(6)));
    EXPECT_THAT(names.monsRaceList, AllOf(SizeIs(Races().size()), AreDistinct()));
    // The name lists say what the tables say, in both languages.
    const auto& races = Tables::ConfigMonsterLockerMgr.ConfigList;
    const auto& personalities = Tables::ConfigMspLockerMgr.ConfigList;
    EXPECT_EQ(names.monsRaceNameList_En, ColumnOf(races, &MonsterLockerConfig::raceName_en));
    EXPECT_EQ(names.monsSpNameList_Cn, ColumnOf(personalities, &MspLockerConfig::sizeName_cns));
    EXPECT_EQ(names.monsSpNameList_En, ColumnOf(personalities, &MspLockerConfig::sizeName_en));
    const auto& zones = Tables::ConfigTarkingdomMgr.ConfigList;
    // Asserted because the loop below uses one index for both lists.
    ASSERT_EQ(names.monsTarConfigList.size(), zones.size());
    for (size_t index = 0; index < zones.size(); ++index) {
        const MonsTarConfig& entry = names.monsTarConfigList[index];
        const TatkingdomConfig& zone = zones[index];
        EXPECT_EQ(entry.monsTarId, zone.ID);
        EXPECT_EQ(std::tie(entry.monsTarName_Cn, entry.monsTarName_En, entry.monsTarDefName_Cn, entry.monsTarDefVis_Cn),
                  std::tie(zone.name_cns, zone.name_en, zone.defMracesName, zone.defMraceVisable));
        // The tables hold no English text to compare these with, so the check is that there is one
        // for each defence and that none is blank.
        EXPECT_THAT(entry.monsTarDefVis_En, AllOf(SizeIs(zone.defMraceVisable.size()), Each(Not(IsEmpty()))));
        EXPECT_NE(entry.monsTarDefName_En, "");
    }

    std::vector<std::string> pictureIds;
    ForEachRow(Tables::ConfigMonsterLockerMgr, [&](const MonsterLockerConfig& race) {
        EXPECT_NE(Tables::monsterRaceConfig.GetDescriptionByRace(names.RaceFolder(race.ID)), "");
        const bool hasSix = std::ranges::count(Texts{Tr("野兽种"), Tr("不死族"), Tr("恶魔种")}, race.NickName) > 0;
        // Builds the expected IDs from race and picture number: race 3 with picture 2 gives "32".
        // The three races named above have six pictures, the others five.
        for (int picture = 1; picture <= (hasSix ? 6 : 5); ++picture) {
            pictureIds.push_back(std::to_string(race.ID * 10 + picture));
        }
    });
    const auto& monsters = Tables::monsterStoryConfig.MinMaxScrollViewTable;
    // The stories must cover these IDs in this very order, with none missing, doubled or left
    // over.
    ASSERT_EQ(ColumnOf(monsters, &MonsterCustomClass::id), pictureIds);
    for (const MonsterCustomClass& monster : monsters) {
        // Dividing by 10 drops the picture number and gives the race back: 32 / 10 is 3. This
        // works as long as a race has fewer than ten pictures.
        EXPECT_EQ(monster.race, names.RaceFolder(ParseInt(monster.id).value() / 10)) << monster.id;
    }
    for (int artNumber : kArtNumbers) {
        EXPECT_THAT(Tables::summStoryConfig.GetDescriptionById(artNumber), Not(AnyOf("", Tr("我是大魔王！"))))
            << artNumber;
    }
}

MATCHER(IsPicture, "") {
    const Sprite sprite = Resources::TrySprite(arg);
    // A name has to be known to the resources, and the file it points to must exist in the shipped
    // folder. The first test also keeps `Data()` from being called on a missing sprite.
    return sprite && Files::Exists(Files::ShippedFolder() / sprite.Data()->file);
}

/// `path` is a format whose one argument is the row's ID.
void ExpectPictureForEachRow(const auto& table, std::string_view path) {
    // The path is known only when the check runs, so the format has to be marked as a runtime one;
    // a wrong format throws here instead of failing to compile.
    ForEachRow(table, [&](const IModel& row) { EXPECT_THAT(fmt::format(fmt::runtime(path), row.ID), IsPicture()); });
}

void CheckMonsterPictures(const MonsterCustomClass& monster) {
    const int number = ParseInt(monster.id).value() % 10;
    // The race appears twice, as folder and as start of the file name: race X with picture 2 gives
    // "MonsterTexture/X/X2".
    EXPECT_EQ(monster.Icon, fmt::format("MonsterTexture/{0}/{0}{1}", monster.race, number));
    EXPECT_THAT(monster.Icon, IsPicture());
    ForEachRow(Tables::ConfigMonsEffectLevelMgr, [&](const IModel& level) {
        // Every effect level has a folder of its own with a back and a front layer, so a new level
        // needs new pictures for each monster.
        const std::string folder =
            fmt::format("Grimorbit/{0}/Monster{1}/Materials/Monster{1}_{2}/", monster.race, number, level.ID);
        EXPECT_THAT((Texts{folder + "back", folder + "front"}), Each(IsPicture()));
    });
}

void CheckPictures() {
    platform::ShippedFolder files;
    // The engine is given the address of `files`, which is declared first and therefore destroyed
    // last. It must stay alive to the end of the function, since the picture lookups below go
    // through it.
    const Engine engine{{.files = &files}};

    ExpectPictureForEachRow(Tables::ConfigMonsterLockerMgr, "Icons/MRace/{}");
    ExpectPictureForEachRow(Tables::ConfigStrengthenMgr, "Icons/MStrengthen/{}");
    ExpectPictureForEachRow(Tables::ConfigTarkingdomMgr, "Map/zone{}");
    ExpectPictureForEachRow(Tables::ConfigWEncounterMgr, "Figures/hero{}");
    ExpectPictureForEachRow(Tables::ConfigOtherPlayerMgr, "Figures/rival{}");
    // A look needs three still pictures as well as the two sets of animation clips checked after
    // this loop.
    for (const char* path : {"SummonerTexture/su_{}", "SummonerTexture/sh_{}", "SummonerTexture/summ{}"}) {
        ExpectPictureForEachRow(Tables::ConfigSummDescMgr, path);
    }
    ForEachRow(Tables::ConfigSummDescMgr, [](const IModel& look) {
        for (const char* folder : {"Animations/Summoner/", "Animations/Leader/"}) {
            EXPECT_TRUE(Resources::TryClips(folder + std::to_string(look.ID))) << folder;
        }
    });
    ForEachRow(Tables::ConfigTotemMgr, [](const IModel& totem) {
        EXPECT_THAT(fmt::format("Icons/Totem/{}", totem.ID), IsPicture());
        // This second set of icons counts from 0 while the rows count from 1: totem 1 uses "t_0".
        EXPECT_THAT(fmt::format("Icons/Totem/t_{}", totem.ID - 1), IsPicture());
    });
    ForEachRow(Tables::ConfigMspLockerMgr, [](const MspLockerConfig& row) {
        EXPECT_THAT((Texts{"Icons/Msp/" + NameOf(row.level), "Icons/Msp/Level/" + NameOf(row.level)}),
                    Each(IsPicture()));
    });

    EXPECT_THAT(ColumnOf(Tables::summStoryConfig.MinMaxScrollViewTable, &SomeCustomClass::Icon), Each(IsPicture()));
    EXPECT_THAT(ColumnOf(Tables::monsterRaceConfig.MinMaxScrollViewTable, &MonsterRaceCustomClass::Icon),
                Each(IsPicture()));
    std::ranges::for_each(Tables::monsterStoryConfig.MinMaxScrollViewTable, CheckMonsterPictures);
}

struct Topic {
    const char* name;
    void (*check)();
};

// A check runs only if it is listed here. The name appears in the trace of its failures.
constexpr Topic kTopics[] = {
    {"Files", CheckFiles},
    {"Zones", CheckZones},
    {"Races", CheckRaces},
    {"Personalities", CheckPersonalities},
    {"Plans", CheckPlans},
    {"NewGame", CheckNewGame},
    {"Candidates", CheckCandidates},
    {"DemonLords", CheckDemonLords},
    {"Descriptions", CheckDescriptions},
    {"Skills", CheckSkills},
    {"Stores", CheckStores},
    {"Events", CheckEvents},
    {"VerdictsAndEndings", CheckVerdictsAndEndings},
    {"Awards", CheckAwards},
    {"Lore", CheckLore},
    {"Pictures", CheckPictures},
};

/// The code finds rows by translated names, so each set is held against the dictionaries of its own language.
void TranslateInto(Language language) {
    std::map<std::string, std::string> entries;
    for (const char* name : {"ScriptDictionary.xml", "DataDictionary.xml"}) {
        // A missing dictionary makes `value()` throw, so the test can't go on with untranslated
        // names.
        const std::string xml = Files::Read(Files::ShippedFolder() / "Localization" / NameOf(language) / name).value();
        // `insert` keeps an entry that is already there, so where both files have the same key,
        // the script dictionary wins.
        for (const auto& entry : ReadDictionaryXml(xml, language)) entries.insert(entry);
    }
    // The translator outlives this function, so it holds its own copy of the entries; a reference
    // would dangle.
    SetTranslator([entries](std::string_view source) {
        // The entries are keyed by the MD5 of the source text in hex, not by the text itself. A
        // text without an entry is returned unchanged.
        const auto entry = entries.find(platform::Md5Hex(source));
        return entry == entries.end() ? std::string(source) : entry->second;
    });
}

class ShippedData : public ShippedTablesTest, public testing::WithParamInterface<Language> {
    void SetUp() override {
        // Translator and language must be set before the base class does its part, as both affect
        // what the tables hold after loading. The base `SetUp` has to be called by hand, because
        // this override replaces it.
        TranslateInto(GetParam());
        Tables::languageType = GetParam() == Language::ChineseTraditional ? LanguageType::Cnt : LanguageType::Cn;
        ShippedTablesTest::SetUp();
    }
};

// All topics share one set of loaded tables. A failed assertion leaves its topic and the next one
// still runs, but an exception ends the test for this language.
TEST_P(ShippedData, IsWhatTheGameExpects) {
    for (const Topic& topic : kTopics) {
        SCOPED_TRACE(topic.name);
        topic.check();
    }
}

// The language's name becomes the last part of the test's name, so it must be made of characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(, ShippedData, testing::Values(Language::ChineseSimplified, Language::ChineseTraditional),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace fc
