// The draws and lookups over the tables that the player does not change.
#include <gmock/gmock.h>

#include <set>

#include "platform/storage/stored_settings.h"
#include "support/shipped_tables.h"
#include "tables/random_draws.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Tables = ConfigController;

using Lookups = ShippedTablesTest;

/// The different results of many draws.
auto Outcomes(auto draw) {
    // A set drops repeats and sorts, so the expected values can be listed in ascending order. The
    // result type needs an ordering; an empty optional comes before any value.
    std::set<decltype(draw())> outcomes;
    // Enough draws to make a miss practically impossible: with three equally likely results, the
    // chance that one of them stays away 400 times is about 3 * (2/3)^400, or 10^-70.
    for (int i = 0; i < 400; ++i) outcomes.insert(draw());
    return outcomes;
}

TEST_F(Lookups, DrawsCoverTheirRangesAndNoMore) {
    // The arguments are the first number, how many numbers the range has and how many are wanted.
    // Nine are wanted from 3 to 6, and the four there are come back once each, without repeats.
    EXPECT_THAT(GetRandomNums::GetRandomNumArray(3, 4, 9), UnorderedElementsAre(3, 4, 5, 6));
    EXPECT_THAT(GetRandomNums::GetRandomNumArray(1, 5, 0), IsEmpty());
    // A range of negative size gives an empty list, just as a wish for no numbers does above.
    EXPECT_THAT(GetRandomNums::GetRandomNumArray(1, -1, 2), IsEmpty());
    // Looks at the second number drawn: it can be any of the three, so the list is not in
    // ascending order from the start of the range. The call to at() would throw if fewer than two
    // came back.
    EXPECT_THAT(Outcomes([] { return GetRandomNums::GetRandomNumArray(1, 3, 2).at(1); }), ElementsAre(1, 2, 3));
    EXPECT_THAT(Outcomes([] { return DrawWhole({3, 5}); }), ElementsAre(3, 4, 5));
    // An entry of weight 0 between two others is passed over, so index 1 does not occur.
    EXPECT_THAT(Outcomes([] { return DrawWeighted({1, 0, 3}); }), ElementsAre(0, 2));
    // Two weights of a half are not an even chance: the first index is the only outcome, so
    // weights are meant to be given in larger numbers.
    EXPECT_THAT(Outcomes([] { return DrawWeighted({0.5f, 0.5f}); }), ElementsAre(0));
    EXPECT_EQ(DrawWeighted({}), std::nullopt);
}

TEST_F(Lookups, AMissingRowIsLoggedAndGivesTheGuardedResult) {
    std::vector<std::string> lines;
    SetLogEnabled(true);
    // The sink refers to the local list, so it must be taken out again before the list goes out of
    // scope, as the last line of the test does. The view is copied into a string because its text
    // need not outlive the call.
    SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The lookup runs as the argument is evaluated, before this body, so its line is already in
    // the list here.
    const auto expectLogged = [&](const auto& result, const auto& expected, const std::string& line) {
        EXPECT_EQ(result, expected) << line;
        // Empties the list as it checks it, so a line from one lookup cannot satisfy the check of
        // the next. Contains lets a lookup log further lines too.
        EXPECT_THAT(std::exchange(lines, {}), testing::Contains(line));
    };

    // The guarded value depends on the lookup: several give -2 past the end of the table, while
    // prices and zones give -1, and others an empty text or a default enumerator. Callers that
    // test for one of these numbers rely on it.
    expectLogged(Tables::GetOneRandomAbtMouldByIdx(0), -1, "表索引不能为非正整数！！！");
    expectLogged(Tables::GetOneVocaionLevelByIdx(999), -2, "表索引溢出！！！");
    expectLogged(Tables::GetOneSummonerTypeByIdx(999), SummonerType::DEFUALT, "表索引溢出！！！");
    expectLogged(Tables::GetMaterialPriceByIdx(999), -1, "GetMaterialPriceByIdx idx溢出！");
    expectLogged(Tables::GetTarZonePopulationByTarkingdomId(14), -1, "地区id错误：14");
    expectLogged(Tables::GetTarZonePopStartByTarkingdomName(""), 0, "地区可能没有设置好 ！");
    expectLogged(Tables::GetPlayerMaterialNameByIdx(1), "", "GetPlayerMaterialTypeByIdx idx不能小于2");
    expectLogged(Tables::GetMonsWinDesc("", DeathAndWinType::HolyPunished), "", "DeathAndWinType Wrong");
    expectLogged(Tables::GetTotemSeatsCountByIdx(7), -2, "TotemConfig.json has no row 7.");
    expectLogged(Tables::GetMGifts("nobody").size(), 0u, "MonsterLockerConfig.json has no row \"nobody\".");
    expectLogged(Tables::GetMonsterImgCurLevel("野兽种", 7), -2, "The race \"野兽种\" has no picture 7.");
    expectLogged(Tables::GetOneSkillInfo(SkillLevel::B, 99, true).has_value(), false,
                 "BSkillConfig.json has no row 99.");
    expectLogged(Tables::GetMsizeUnlockedByIdx(0), Msize::Default, "GetMsizeUnlockedByIdx idx 不能小于1");
    // Indices start at 1, so the count itself is the last good one and count + 1 is the first past
    // the end.
    expectLogged(Tables::GetMsizeUnlockedByIdx(Tables::GetMsizeUnlockedCount() + 1), Msize::Default,
                 "GetMsizeUnlockedByIdx idx 溢出！");
    expectLogged(Tables::GetMarkWordByIdx(0), "", "GetMarkWordByIdx idx必须大于0");
    expectLogged(Tables::GetRandomSkillInfoByIdx(99).has_value(), false, "GetSkillInfoByIdx idx溢出！");
    expectLogged(Tables::GetTarZonePopulationByTarkingdomName(""), -1, "地区可能没有设置好 请检查对应Button！");
    expectLogged(Tables::GetDiabloSkillLevelByIdx(0, 1), SkillLevel::Default, "表索引不能为非正整数！！！");

    // These answer without a row and say nothing.
    EXPECT_EQ(Tables::GetMonsterIdByRace(""), 1);
    EXPECT_EQ(Tables::GetMonsterIdByRace("nobody"), 1);
    EXPECT_EQ(Tables::GetAttributesUpZoneByIdx(1, 5), FloatPair());
    EXPECT_EQ(Tables::GetMsizeNameByMsize(Msize::Default), Tr("无"));
    EXPECT_EQ(Tables::WhichCombo("nobody", "", 5), -1);
    // The last logged check emptied the list, so anything in it now would come from the five
    // silent lookups above.
    EXPECT_THAT(lines, IsEmpty());
    SetLogSink({});
}

TEST_F(Lookups, DrawsEndWithNothingWhenTheTablesAreEmpty) {
    // Leaves the tables without rows, so a draw has nothing to choose from. What one draw returns
    // is passed straight to the next lookup below, which has to cope with an empty name or an id
    // that stands for nobody.
    for (TableFile* table : Tables::AllTables()) table->Unload();
    EXPECT_EQ(Tables::GetOneRandomSummInfo(1).name, "");
    EXPECT_EQ(Tables::GetOneDiabloSummInfo(Tables::GetOneRandomDiabloId()).name, "");
    EXPECT_EQ(Tables::GetMarkWordByScore(50), "");
    EXPECT_EQ(Tables::GetRandomMonName(Tables::GetMonsterRandomMrace()), "");
    EXPECT_EQ(Tables::GetWEncounter_WarriorName(Tables::GetWEncounter_WarriorNickName()), "");
    EXPECT_EQ(Tables::GetMonsDeathDesc("", DeathAndWinType::None), "");
    // The three texts are joined, so one comparison shows that all of them are empty.
    EXPECT_EQ(Tables::GetKillTopOtherPlayer().name + Tables::GetYrStartWord() + Tables::GetBfYearRewordByIdx(1), "");
    EXPECT_EQ(Tables::GetOneDesc(1, {}), "我是度姆");
    EXPECT_FALSE(Tables::GetOneEventInfo(RandomEventType::GlobalPhase));
    EXPECT_FALSE(Tables::GetOneSkillInfoFromBook(1, 1));
    EXPECT_FALSE(Tables::GetAllMspDoResearchId());
}

TEST_F(Lookups, ACandidateComesFromTheFirstThreeRowsOfItsLevel) {
    // Of the male rows, the one without a second part does not produce a bare "Mr": the outcomes
    // below hold just "MrX". The female list has no second part at all, and there "Ms" is accepted
    // alone.
    Tables::ConfigSummNameMgr.ConfigList = {{{1}, "Mr", ""}, {{2}, "Mr", "X"}};
    Tables::ConfigSummonerNameFemaleMgr.ConfigList = {{{1}, "Ms", ""}};
    for (SummAttributesModel& row : Tables::ConfigSummAttributesMgr.ConfigList) {
        // Naming the vocation after the row makes a candidate tell which row it was drawn from.
        row.vocationName = std::to_string(row.ID);
        row.abtTraining = {8, 9};
        row.wage = {{10, 10}, {99, 99}};
        // Default stands for no skill, so equal rates give a candidate either a skill of grade A
        // or none.
        row.skillLevel_1 = {SkillLevel::Default, SkillLevel::A};
        row.rate_1 = {50, 50};
        // With a rate but no grade to go with it, the draw has no grade to take, and the second
        // skill stays empty.
        row.skillLevel_2 = {};
        row.rate_2 = {100};
    }
    // Each call makes its own 400 candidates and keeps one trait of each. Sex and name are joined
    // into one trait below because they have to be checked as a pair.
    const auto seen = [](auto trait) { return Outcomes([&] { return trait(Tables::GetOneRandomSummInfo(2)); }); };

    // A level has four rows, so level 2 begins at row (2 - 1) * 4 + 1 = 5. Rows 5 to 7 turn up,
    // and the fourth, row 8, does not.
    EXPECT_THAT(seen([](auto s) { return s.vocationName; }), ElementsAre("5", "6", "7"));
    EXPECT_THAT(seen([](auto s) { return std::to_string(s.sex) + s.name; }), ElementsAre("0Ms", "1MrX"));
    EXPECT_THAT(seen([](auto s) { return s.abtTraining; }), ElementsAre(8, 9));
    // The wage comes from the first range, 10 to 10, and the book wage is twelve times that. The
    // second range would have given 1188.
    EXPECT_THAT(seen([](auto s) { return s.bookWage; }), ElementsAre(120));
    EXPECT_THAT(seen([](auto s) { return s.skill_A ? NameOf(s.skill_A->skillLevel) : "none"; }),
                ElementsAre("A", "none"));
    EXPECT_THAT(seen([](auto s) { return s.skill_B.has_value(); }), ElementsAre(false));

    // A level past the table's end gives a candidate of the guarded values, not of blanks.
    const SummonerInfo beyond = Tables::GetOneRandomSummInfo(99);
    EXPECT_EQ(beyond.vocationName, "");
    EXPECT_EQ(beyond.vocationLevel, -2);
    EXPECT_EQ(beyond.abtMould, -2);
    EXPECT_EQ(beyond.wage, -2);
    EXPECT_EQ(beyond.summLevel, 1);
}

TEST_F(Lookups, SkillsAreDrawnAmongThoseAllowedAtThePosition) {
    auto& skills = Tables::ConfigSkillAMgr.ConfigList;
    skills.resize(3);
    // The limits become 0, 1 and 2 for the rows 1, 2 and 3. A limit of 0 allows any position and
    // another one just its own, so position 1 has rows 1 and 2 to choose from, and position 2 has
    // rows 1 and 3.
    for (GradedSkillConfig& row : skills) row.posLimt = row.ID - 1;
    EXPECT_THAT(Outcomes([] { return Tables::GetOneSkillID(SkillLevel::A, 1); }), ElementsAre(1, 2));
    EXPECT_THAT(Outcomes([] { return Tables::GetOneSkillID(SkillLevel::A, 2); }), ElementsAre(1, 3));
    EXPECT_EQ(Tables::GetOneSkillInfo(SkillLevel::A, 3, true)->skillName, skills[2].skillName);
    EXPECT_FALSE(Tables::GetOneSkillInfo(SkillLevel::A, -3, true));
    EXPECT_FALSE(Tables::GetOneSkillInfo(SkillLevel::Default, 1, false));

    // With no weight at all, every draw equals the sum.
    for (GradedSkillConfig& row : skills) row.rate = 0;
    // The draw then ends at the last of the allowed rows, which is row 2 for position 1.
    EXPECT_EQ(Tables::GetOneSkillID(SkillLevel::A, 1), 2);

    SkillConfig& book = Tables::ConfigSkillMgr.ConfigList[0];
    book.skillLevels = {SkillLevel::B, SkillLevel::S};
    // Both grades are expected although S has rate 0. A book's rates thus do not shut out a last
    // grade of rate 0, whereas DrawWeighted passes over the zero in {1, 0, 3}.
    book.rateList = {100, 0};
    EXPECT_THAT(Outcomes([] { return Tables::GetOneSkillInfoFromBook(1, 2)->skillLevel; }),
                ElementsAre(SkillLevel::B, SkillLevel::S));
}

TEST_F(Lookups, ADemonLordHasTopAbilitiesAndItsOwnSkillWhereItDrawsNoGrade) {
    // Ids start at 1, so index 1 is the lord that is asked for below as 2.
    DiabloConfig& row = Tables::ConfigDiabloMgr.ConfigList[1];
    // A lord gets the upper end of the range instead of a draw, cut to a whole number: 77.9
    // becomes 77.
    row.abtMould = {1, 77.9f};
    row.surperSkillId = 4;
    row.skillLevel_1 = {SkillLevel::A};
    row.skillLevel_2 = {SkillLevel::Default};
    // One weight for one grade makes both draws certain: the first skill is of grade A and the
    // second draws no grade.
    row.rate_1 = row.rate_2 = {1};

    const SummonerInfo lord = Tables::GetOneDiabloSummInfo(2);
    EXPECT_EQ(lord.name, row.NickName);
    EXPECT_EQ(lord.abtMould, 77);
    EXPECT_EQ(lord.skill_A->skillLevel, SkillLevel::A);
    // The lord's own skill fills the place left without a grade. It carries its number negated, 4
    // as -4, which keeps it apart from the rows of the graded skill tables.
    EXPECT_EQ(lord.skill_B->skillTableId, -4);
    EXPECT_EQ(lord.bookWage, 12 * lord.wage);
}

TEST_F(Lookups, OnlyFreeLordsShowUpAndFiringOneOfSeveralKeepsTheFlag) {
    // A fourth row that the draws below must not offer, although nobody has hired it.
    Tables::ConfigDiabloMgr.Append().NickName = "never on offer";
    // A name that belongs to no lord leaves the flag alone, so the call can be made for whichever
    // summoner is hired.
    Tables::TheDiabloBeHired("an ordinary summoner");
    EXPECT_FALSE(tableHost.hasDiablo);

    Tables::TheDiabloBeHired(Tables::GetDiabloName(1));
    EXPECT_THAT(Outcomes(Tables::GetOneRandomDiabloId), ElementsAre(2, 3));
    for (int id : {2, 3}) Tables::TheDiabloBeHired(Tables::GetDiabloName(id));
    // With the three lords hired, the draw gives -1, and the next check treats -1 as hired, so a
    // caller that passes the result on does not take it for a free lord.
    EXPECT_EQ(Tables::GetOneRandomDiabloId(), -1);
    EXPECT_TRUE(Tables::IfTheDiabloHired(-1));

    for (int id : {1, 2, 3}) {
        Tables::TheDiabloBeFired(Tables::GetDiabloName(id));
        // The flag falls with the last lord: after 1 and 2 are fired it still stands, and after 3
        // it is down.
        EXPECT_EQ(tableHost.hasDiablo, id < 3);
    }
}

TEST_F(Lookups, AnEventThatIsNotContinualSkipsEverySecondDraw) {
    EventsHatchConfig event;
    event.ID = 1;
    event.pEfTarList = {EffectTar::RewardCoin, EffectTar::MonsterAtk};
    // One range for two targets: the lists are matched by position, and a target without a range
    // of its own gets the value 0. The ranges have equal ends, which makes the drawn values
    // certain.
    event.pEffectZone = {{7, 7}};
    event.effectPecValue = {{0, 0}, {-20, -20}};
    event.nEfTarList = {EffectTar::Exp};
    Tables::ConfigEventsHatchMgr.ConfigList = {event};
    const auto draw = [] { return Tables::GetOneEventInfo(RandomEventType::MakingPhase); };

    EXPECT_TRUE(draw());
    const RandomEventInfo drawn = draw().value();
    // The coin reward takes 7 and 0 from the first entries, and the attack takes 0 and -20, having
    // just a percentage.
    EXPECT_THAT(drawn.pEffect, ElementsAre(testing::FieldsAre(EffectTar::RewardCoin, 7, 0),
                                           testing::FieldsAre(EffectTar::MonsterAtk, 0, -20)));
    // The negative target has neither a range nor a percentage and is still listed as an effect.
    EXPECT_EQ(drawn.nEffect.size(), 1u);

    // The two draws so far came from a continual event and both succeeded. From here on, the event
    // comes, stays away once and comes again.
    Tables::ConfigEventsHatchMgr.ConfigList[0].isContinual = false;
    EXPECT_TRUE(draw());
    EXPECT_FALSE(draw());
    EXPECT_TRUE(draw());
    EXPECT_FALSE(Tables::GetOneEventInfo(static_cast<RandomEventType>(3)));
}

TEST_F(Lookups, MaterialsRollBothEndsOfARangeAndBagsHoldTheirOwnAbility) {
    // Index 0 holds the material that is asked for as 1.
    Tables::ConfigMaterialMgr.ConfigList[0].pEffectZone = {{2, 4}};
    EXPECT_THAT(Outcomes([] { return Tables::GetMaterialInfoByIdx(1)->pEffects[0].effectValue; }),
                ElementsAre(2, 3, 4));
    EXPECT_FALSE(Tables::GetMaterialInfoByIdx(1)->isBag);

    const MaterialInfo bag = Tables::GetMaterialInfoByIdx(15).value();
    EXPECT_TRUE(bag.isBag);
    // The list has the plain materials with the bag's effect and leaves out bags, the asked one
    // included. A blank material, as in the next line, matches none.
    EXPECT_THAT(Tables::GetMaterialNotBagIdxListSameEffect(bag), ElementsAre(4, 5, 6));
    EXPECT_THAT(Tables::GetMaterialNotBagIdxListSameEffect({}), IsEmpty());
}

TEST_F(Lookups, VerdictsRepeatOnlyOnceThoseThatFitAreUsedUp) {
    // The ends of a range count as whole numbers, cut down: 59.9 to 80.2 works as 59 to 80. That
    // makes both "a" and "b" fit a score of 59, lets "a" fit 80 and leaves 81 in a gap.
    Tables::ConfigGiveMarkMgr.ConfigList = {
        {{1}, "a", {59.9f, 80.2f}}, {{2}, "b", {50, 59}}, {{3}, "low", {3, 6}}, {{4}, "top", {100, 100}}};
    const auto twoVerdicts = [] {
        // The verdicts already given are remembered in a static, so it is cleared to start each
        // pair afresh. Without this, "aa" or "bb" could not be told from the leftovers of the pair
        // before.
        Tables::scoreIdx.clear();
        const std::string first = Tables::GetMarkWordByScore(59);
        return first + Tables::GetMarkWordByScore(59);
    };
    EXPECT_THAT(Outcomes(twoVerdicts), ElementsAre("ab", "ba"));
    // "a" was used in the last pair but is the only verdict that fits 80, so it is given again.
    EXPECT_EQ(Tables::GetMarkWordByScore(80), "a");
    EXPECT_EQ(Tables::GetMarkWordByScore(81), "");
    // Scores beyond the scale still get a verdict, the lowest row for -5 and the row of 100 for
    // 130, whereas the gap at 81 gives an empty text.
    EXPECT_EQ(Tables::GetMarkWordByScore(-5), "low");
    EXPECT_EQ(Tables::GetMarkWordByScore(130), "top");
}

TEST_F(Lookups, EffectLevelsGoByCountAtFirstAndByScoreInTheEnd) {
    // A row holds its id, a range of scores and a range of counts, and the level is the id less 1.
    // The upper end of a range is outside it: a count of 3 has left the second row, and a score of
    // 60 belongs to the fourth.
    Tables::ConfigMonsEffectLevelMgr.ConfigList = {
        {{1}, {0, 0}, {0, 1}}, {{2}, {0, 0}, {1, 3}}, {{3}, {30, 60}, {3, 10}}, {{4}, {60, 90}, {400, 500}}};
    const struct {
        float score;
        int count, level;
    } cases[] = {{70, 0, 0}, {70, 2, 1}, {30, 3, 2}, {60, 3, 3}, {30, 10, 0}, {90, 3, 0}};
    // The case {60, 3} reaches level 3 though the counts of the fourth row start at 400, so that
    // row is picked by score. Level 0 is also the answer when nothing fits, as for a count of 10
    // or a score of 90.
    for (const auto& [score, count, level] : cases) {
        EXPECT_EQ(Tables::GetMonsEffectLevelByAvgScore(score, count), level) << score << ", " << count;
    }
}

TEST_F(Lookups, EndTextsAreOfTheKindAskedAndNameTheMonster) {
    // A flag before each text tells whether it belongs to a special end. The ordinary ends skip
    // blank texts, so there is one outcome each: the death text of the first row and the win text
    // of the third.
    Tables::ConfigMonsDeathAndWinMgr.ConfigList = {{{1}, false, "_name fell", false, ""},
                                                   {{2}, true, "smitten", true, "_name! _name!"},
                                                   {{3}, false, "", false, "won"}};
    EXPECT_THAT(Outcomes([] { return Tables::GetMonsDeathDesc("Rex", DeathAndWinType::None); }),
                ElementsAre("Rex fell"));
    EXPECT_THAT(Outcomes([] { return Tables::GetMonsWinDesc("Rex", DeathAndWinType::None); }), ElementsAre("won"));
    // All occurrences of _name are replaced, not just the first.
    EXPECT_EQ(Tables::GetMonsWinDesc("Rex", DeathAndWinType::LuckyWin), "Rex! Rex!");
    EXPECT_EQ(Tables::GetMonsDeathDesc("Rex", DeathAndWinType::HolyPunished), "smitten");
}

TEST_F(Lookups, CombinationsMatchAnEntryThatContainsThePersonality) {
    MonsterLockerConfig& race = Tables::ConfigMonsterLockerMgr.ConfigList[0];
    race.bestCombo = {"brave"};
    // One entry may name several personalities, so "greedy" has to be found inside "lazy/greedy".
    race.badCombo = {"shy", "lazy/greedy"};
    EXPECT_EQ(Tables::WhichCombo(race.NickName, "brave", 0), 0);
    EXPECT_EQ(Tables::WhichCombo(race.NickName, "greedy", 4), 4);
    // A match gives back the grade that was asked about, and -1 means no combination. A bad one
    // answers to grade 4 but not to its neighbours 3 and 5, nor to 0, which belongs to the best
    // ones.
    for (int grade : {-1, 0, 3, 5}) EXPECT_EQ(Tables::WhichCombo(race.NickName, "greedy", grade), -1);
}

TEST_F(Lookups, SummonersDescribeThemselvesAndRemarkOnTheMaking) {
    Tables::ConfigSummDescMgr.ConfigList = {{{113}, {"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"s的r，r！"}}};
    // These fill the last text of the row: s becomes the personality and both places of r become
    // the kind, giving the sentence checked below.
    tableHost.making = {.kind = "野兽种", .sp = "贪吃"};
    // The pieces come in a fixed order after an indent of two wide spaces: A and B, then level,
    // vocation and name, then C to F.
    EXPECT_EQ(Tables::GetOneDesc(113, {.name = "名", .vocationName = "职", .vocationLevel = 3}),
              "\u3000\u3000AB3级职名CDEF");
    // No row has the id 114: the description is then empty, while the remark two lines below falls
    // back on a fixed phrase.
    EXPECT_EQ(Tables::GetOneDesc(114, {}), "");
    EXPECT_EQ(Tables::GetMainPowerWordsA(113), "贪吃的野兽种，野兽种！");
    EXPECT_EQ(Tables::GetMainPowerWordsC(114), "呵呵...");
}

TEST_F(Lookups, EachAwardUsesItsOwnColumnsAndSpeechesAreFilledAfresh) {
    // After the names come four pairs, a monster's name and a speech, one pair for each award.
    // Distinct texts show at once if an award reads another's column.
    Tables::ConfigOtherPlayerMgr.ConfigList = {
        {{1, "Rival"}, "Rival", {"sum"}, {"//d://m"}, {"chr"}, {"2"}, {"low"}, {"3"}, {"top"}, {"4"}}};
    // Equal ends fix the drawn figures, and row n gives n * 10, so a figure tells which row an
    // award used.
    Tables::ConfigYrValueMgr.ConfigList = {{{1}, {10, 10}}, {{2}, {20, 20}}, {{3}, {30, 30}}, {{4}, {40, 40}}};
    const auto summary = [](const OtherPlayerInfo& entry) {
        const MonstereakInfo& monster = entry.monstereakInfo;
        // Prints all three figures, so that an award filling in one that is not its own would show
        // as something other than 0.
        return fmt::format("{} {} {} {} {}", entry.name, monster.monsName, monster.sumAttr, monster.chr,
                           monster.killNum);
    };
    EXPECT_EQ(summary(Tables::GetSumTopOtherPlayer()), "Rival sum 10 0 0");
    EXPECT_EQ(summary(Tables::GetChrTopOtherPlayer()), "Rival chr 0 20 0");
    EXPECT_EQ(summary(Tables::GetKillLowOtherPlayer()), "Rival low 0 0 30");
    EXPECT_EQ(summary(Tables::GetKillTopOtherPlayer()), "Rival top 0 0 40");

    EXPECT_EQ(Tables::GetAfYearRewordByName("Rival", 1, "A", "B"), "A:B");
    // The second call has to find the marks //d and //m still in the table. Had the first filled
    // them in place, this would give "A:B" again.
    EXPECT_EQ(Tables::GetAfYearRewordByName("Rival", 1, "C", "D"), "C:D");
    for (int id : {2, 3, 4}) EXPECT_EQ(Tables::GetAfYearRewordByName("Rival", id, "", ""), std::to_string(id));
    // An award number past the fourth, a stranger and the player's own entry, marked with 你 for
    // "you", all get the same fixed congratulation.
    for (const auto& [name, id] : {std::pair{"Rival", 5}, {"Stranger", 1}, {"魔神（你）", 1}}) {
        EXPECT_EQ(Tables::GetAfYearRewordByName(name, id, "", ""), "恭喜获奖");
    }
}

TEST_F(Lookups, StoriesSkipEntriesWithoutANumber) {
    const SummStoryConfig stories{
        {{"", "blank", "", ""}, {"", "word", "", "x"}, {"", "seven", "mage", "7"}, {"", "eight", "", "8"}}};
    EXPECT_EQ(stories.GetDescriptionVocationById(7), "mage");
    // An entry with a blank or unreadable number must not pass for number 0, or this would return
    // "blank".
    EXPECT_EQ(stories.GetDescriptionById(0), "");
    EXPECT_EQ(stories.GetDescriptionById(101), "我是大魔王！");

    // Marks the picture of 7 as obtained in the stored settings. Entry 8 has no such mark, so the
    // load below must hand over 7 alone.
    platform::StoredSettings::SetInt("SummArt7", 1);
    stories.SummArtLoad();
    EXPECT_THAT(tableHost.summonerPictures, ElementsAre(7));
}

TEST_F(Lookups, NameListsAnswerInChineseAndEnglishOnly) {
    const LanguageConfig& names = Tables::languageConfig;
    const int lastZone = names.GetMonsTarIdByTar("虚空");
    EXPECT_EQ(lastZone, 12);
    EXPECT_EQ(Tables::GetMonsTarByTarName("虚空"), "虚空外域");
    // Goes from the id to the English name and back, which fails if the two directions read
    // different lists.
    EXPECT_EQ(names.GetMonsTarIdByTarName(names.GetMonsTarNameById_En(lastZone), LanguageType::En), lastZone);
    // The same word is found in the Chinese list just above, but Cnt has no list here: searching
    // gives -1, and asking for a name by a good id gives an empty text.
    EXPECT_EQ(names.GetMonsTarIdByTarName("虚空", LanguageType::Cnt), -1);
    EXPECT_EQ(names.GetMonsRaceNameById_Cn(0), "野兽种");
    EXPECT_EQ(names.GetMonsRaceNameById(0, LanguageType::Cnt), "");
    EXPECT_EQ(Tables::GetTarNameByTar("nowhere"), "");
}

}  // namespace
}  // namespace fc
