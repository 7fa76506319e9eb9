/*
 * Checks how summoners are drawn, hired, fired, saved and levelled, by calling the staff
 * controller and reading its static dictionaries. summDic holds the candidates of the latest draw,
 * and summHiredDic the hired staff by seat key, counted from 1. A Launch in the middle of a test
 * loads the scene again, so the checks after it see what the restore made of the saved state.
 */
#include "engine/base/strings.h"
#include "game/ports/screen_state.h"
#include "game/rules_fixture.h"

namespace fc {
namespace {

using namespace testing;
using StaffRules = RulesTest;

// Counts the objects under the pool, not the entries of summDic, so a candidate dropped from the
// dictionary but left in the scene still shows up.
int CandidatesInScene() {
    return static_cast<int>(SorcererController::instance->SumPool->AllInChildren<Summoner>(true).size());
}

TEST_F(StaffRules, EveryLookOfTheTablesHasATemplateWithItsOwnPictures) {
    std::set<int> artNumbers;
    const auto create = [&](SummonerType type, int sex) {
        const Handle<Summoner> summoner =
            Staff().CreateSummoner({.summonerType = type, .sex = sex, .vocationLevel = 1}, 3);
        // A failed ASSERT leaves this lambda alone, so the loops below go on to the next look.
        ASSERT_TRUE(summoner) << NameOf(type) << sex;
        EXPECT_EQ(summoner->summLevel, 3);
        artNumbers.insert(summoner->ArtNumber());
    };
    for (const auto& row : ConfigController::ConfigSummAttributesMgr.ConfigList) {
        for (int sex : {SummonerInfo::kFemale, SummonerInfo::kMale}) create(row.summonerType, sex);
    }
    for (const auto& lord : ConfigController::ConfigDiabloMgr.ConfigList)
        create(lord.summonerType, SummonerInfo::kFemale);
    // Looks with the same number count once in the set, so this is how many different pictures the
    // tables reach.
    EXPECT_EQ(artNumbers.size(), 19u);
}

TEST_F(StaffRules, TheSceneGivesSevenBareNumberedSeatsAndNumberedTemplatesThatTakeTheDrawnLevel) {
    std::set<int> artNumbers;
    for (const Handle<Summoner>& look : Staff().Find("Looks").AllInChildren<Summoner>(true)) {
        const std::string& name = look->Self().name;
        EXPECT_NE(look->summLevel, 1) << name;
        EXPECT_GT(NumberIn(name), 0) << name;
        // The insert reports false for a number seen before, which names the second of two
        // templates that share one.
        EXPECT_TRUE(artNumbers.insert(NumberIn(name)).second) << name;
    }
    EXPECT_EQ(artNumbers.size(), 20u);

    Staff().AddSeats(5, 5);
    std::set<int> seatNumbers;
    for (int key = 1; key <= std::ssize(Staff().seats); ++key) {
        // Keys start at 1 and the vector at 0.
        const Object& seat = *Staff().seats[key - 1];
        // A seat has one child when its key is hired, and is bare otherwise.
        EXPECT_EQ(seat.ChildCount(), SorcererController::summHiredDic.contains(key) ? 1 : 0) << seat.name;
        seatNumbers.insert(NumberIn(seat.name));
    }
    EXPECT_THAT(seatNumbers, ElementsAre(1, 2, 3, 4, 5, 6, 7));

    // The pause takes a child of the pool with "SpBall" in its name for a ball that waits to be caught.
    DrawCandidates(3);
    for (const Handle<Object>& child : Staff().SumPool->Children()) {
        EXPECT_THAT(child->name, Not(HasSubstr("SpBall")));
    }
}

TEST_F(StaffRules, APoolHasDifferentLooksWhileItCanAndLeavesNobodyBehind) {
    // Repeated, since a single draw could have three different looks by luck.
    for (int pool = 0; pool < 20; ++pool) {
        DrawCandidates(3);
        std::set<int> looks;
        for (const auto& [key, candidate] : SorcererController::summDic) looks.insert(candidate->ArtNumber());
        EXPECT_EQ(looks.size(), 3u);
    }
    DrawCandidates(12);
    // Exactly 12: the three candidates of the pool before are gone from the scene.
    EXPECT_EQ(CandidatesInScene(), 12);

    int draws = 0;
    // The second draw is the lord, and it ends up alone in the pool under key 1, so one candidate
    // is left where three were asked for.
    Staff().PreHireSummoner(3, [&] { return CandidateDraw{.isDiablo = ++draws == 2, .diabloId = 1}; });
    EXPECT_EQ(CandidatesInScene(), 1);
    GameController::SetCoin(kMaxBalance);
    Staff().HireSummoner(1);
    Launch();
    EXPECT_TRUE(SorcererController::playerHasDiablo);
    EXPECT_THAT(Gallery::unlockSummonerPic, UnorderedElementsAre(1, 111));
}

TEST_F(StaffRules, HiringOnCreditAsksFirstAndFiringFreesTheSeat) {
    DrawCandidates(2);
    const int deposit = SorcererController::summDic.at(2)->bookWage;
    int hires = 0;
    EXPECT_FALSE(Staff().HireSummoner(2));
    EXPECT_FALSE(Staff().HireSummoner(2, [&] { ++hires; }));
    EXPECT_EQ(Ui().tips.size(), 2u);
    EXPECT_EQ(SorcererController::GetAvaSummNum(), 1);

    fc::Action(Ui().confirm)();
    EXPECT_EQ(hires, 1);
    EXPECT_EQ(GameController::curCoin, -deposit);
    // Both seats are taken now, so the refusal is for want of a seat and not of money.
    EXPECT_FALSE(Staff().HireSummoner(1));
    EXPECT_THAT(Ui().tips.back(), HasSubstr("阵眼不足"));

    const std::string hiredName = Employee(2).name;
    Staff().FireSummoner(Employee(1));
    GameController::SetCoin(kMaxBalance);
    // Candidate 2 has been hired already, so neither money nor the free seat brings it back.
    EXPECT_FALSE(Staff().HireSummoner(2));
    EXPECT_TRUE(Staff().HireSummoner(1));
    EXPECT_EQ(Employee(1).Self().Parent(), Staff().seats[0]);
    // The refused attempts leave no entry.
    EXPECT_THAT(Journal(), ElementsAre(StartsWith("雇佣1星"), "解雇度姆(2星暗影牧师)", StartsWith("雇佣1星")));

    Launch();
    // The restore does not keep the old seat numbers: the summoner from seat 2 was hired before
    // the one now in seat 1, and comes back first.
    EXPECT_EQ(Employee(1).name, hiredName);
}

TEST_F(StaffRules, TheRestoreFitsTheSavedStaffToTheTotemAndTheTutorial) {
    Staff().AddSeats(2, 2);
    HireOneMore();
    HireOneMore();

    // Totems out of range are held to the ends: 99 gives the full 7 seats and -4 the lowest 2.
    // With 2 seats one of the three summoners is not seated, yet the saved list still has all
    // three.
    for (const auto& [storedTotem, seats, seated] : {std::tuple(3, 4u, 3u), {99, 7u, 3u}, {-4, 2u, 2u}}) {
        ConfigController::SetCurTotemId(storedTotem);
        Launch();
        EXPECT_EQ(Staff().seats.size(), seats);
        EXPECT_EQ(SorcererController::summHiredDic.size(), seated);
    }
    EXPECT_EQ(ConfigController::GetAllPlayerSummInfo().size(), 3u);

    Tutorial::SetTheGuidState(GuidState::AfterIncursion);
    Launch();
    EXPECT_EQ(ConfigController::GetAllPlayerSummInfo().size(), 1u);
    EXPECT_EQ(Ui().Self().ChildCount(), 1);
    EXPECT_THAT(SorcererController::summDic, IsEmpty());
}

TEST_F(StaffRules, ASkillIsGivenWhenItsRateReachesTheDraw) {
    const struct {
        float rate;
        int draw;
        int fs;
        bool isGiven;
    } cases[] = {{50, 50, 1, true}, {50, 51, 1, false}, {100, 0, 2, true}, {0, 0, 2, false}, {1, 1, 2, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.rate << " " << each.draw);
        SkillInfo skill;
        skill.skillName = "试";
        skill.rate_s = each.rate;
        for (int attempt = 0; attempt < 30; ++attempt) {
            // Emptied for each attempt, so a skill from the last one cannot pass for a new one. An
            // fs of 1 fills slot A and 2 fills slot B.
            Making::monstereakInfo = {};
            Employee().GiveOneSkill(skill, each.fs, each.draw);
            const std::optional<SkillInfo>& given =
                each.fs == 1 ? Making::monstereakInfo.skillInfo_A : Making::monstereakInfo.skillInfo_B;
            ASSERT_EQ(given.has_value(), each.isGiven);
            EXPECT_FALSE(each.fs == 1 ? Making::monstereakInfo.skillInfo_B : Making::monstereakInfo.skillInfo_A);
        }
    }
    Employee().GiveOneSkill(std::nullopt, 1, 1);
    EXPECT_FALSE(Making::monstereakInfo.skillInfo_A);
}

TEST_F(StaffRules, LevelUpsGrowWithinTheCapAndStopAtTen) {
    Employee().abtMould = 100;
    Employee().abtTraining = 2000;
    Employee().wage = 125;
    Employee().LevelUp();
    Launch();
    EXPECT_THAT(Employee().abtMould, AllOf(Ge(130), Le(150)));
    // Training began above the cap, so levelling brings it down from 2000 to 1399.
    EXPECT_EQ(Employee().abtTraining, 1399);
    // 125 times 1.5 is 187.5, and the fraction is dropped.
    EXPECT_EQ(Employee().wage, 187);

    // Twelve calls are more than the way to level 10 needs, so the last ones must change nothing.
    for (int level = 0; level < 12; ++level) Employee().LevelUp();
    EXPECT_EQ(Employee().summLevel, 10);
}

TEST_F(StaffRules, TheBestSummonerIsNeverReplacedByAWorseOne) {
    HireOneMore();
    Employee(2).abtInitiation = 500;
    const int best = Employee(2).SumPower();
    EXPECT_EQ(SorcererController::GetThePowerTopSummonerInfo().Sum, best);
    Staff().FireSummoner(Employee(2));
    // The record outlives the summoner who set it, and the weaker one who stays does not take its
    // place.
    EXPECT_EQ(SorcererController::GetThePowerTopSummonerInfo().AbtInitiation, 500);
}

}  // namespace
}  // namespace fc
