/*
 * Checks how game weeks follow running seconds and what falls due as the calendar advances: pay
 * days, the yearly award, random events, bankruptcy and the offer of a new cycle. The tests move
 * time with Run and PassWeeks, then read the date, the coin and the windows and tips that the
 * interface recorded. Launch acts as a restart, so what holds after it has to come from the save.
 */
#include "engine/time/clock.h"
#include "game/ports/screen_state.h"
#include "game/rules_fixture.h"

namespace fc {
namespace {

using namespace testing;
using Clock = RulesTest;

GameDate Today() { return TimeController::instance->Date(); }

TEST_F(Clock, AWeekIsTwentyUnpausedSecondsAndNoneIsLost) {
    Run(19.5f);
    Ui().isPausing = true;
    Run(30);
    EXPECT_EQ(Time::Scale(), 0);
    Ui().isPausing = false;

    // The tip starts hidden. Standing in resWindows gets it shown and stops the clock too, so the
    // 30 seconds add nothing to the date.
    Object& researchTip = Object::Create("tip");
    researchTip.Hide();
    ScreenState::resWindows.push_back(researchTip);
    Run(30);
    EXPECT_TRUE(researchTip.IsActive() && Timers::IsPaused());
    EXPECT_EQ(Today().week, 1);

    ScreenState::resWindows.clear();
    // 19.5 seconds before the pauses and 0.6 after them make 20.1, just past a week, so the part
    // of a week before a pause has to be kept.
    Run(0.6f);
    EXPECT_EQ(Today().week, 2);
}

TEST_F(Clock, AYearBringsTwoPayDaysAndTheAward) {
    StoredSettings::SetInt("TotemTime", 3);
    // Twelve months of three weeks make 36. The windows come in date order: pay in 6/1, the award
    // in 12/1, pay again in 12/2.
    PassWeeks(36);
    EXPECT_EQ(Today(), (GameDate{87, 1, 1}));
    EXPECT_FALSE(TimeController::isFirstYear);
    EXPECT_THAT(Ui().opened,
                ElementsAre(WindowType::SalaryTableWin, WindowType::YearRewordTip, WindowType::SalaryTableWin));
    EXPECT_THAT(Ui().tips, ElementsAre(HasSubstr("发工资"), HasSubstr("发工资")));
    EXPECT_EQ(StoredSettings::GetInt("TotemTime", -1), 0);

    Staff().FireSummoner(Employee());
    PassWeeks(36);
    EXPECT_EQ(Ui().opened.size(), 4u);
    EXPECT_EQ(Ui().opened.back(), WindowType::YearRewordTip) << "nobody to pay, but the award all the same";
    EXPECT_EQ(Ui().tips.size(), 2u);
}

TEST_F(Clock, AnyTimeEventsComeOnlyAfterTheTutorial) {
    Tutorial::SetTheGuidState(GuidState::AfterHire);
    PassWeeks(90);
    EXPECT_EQ(Ui().anyTimeEvents, 0);
    Tutorial::SetTheGuidState(GuidState::Accomplished);
    PassWeeks(300);
    EXPECT_THAT(Ui().anyTimeEvents, AllOf(Gt(8), Lt(35)));
}

TEST_F(Clock, WagesAreAskedUntilPaidAndChargedOnce) {
    // Fifteen weeks lead from 1/1 to 6/1, the first pay day. Launch empties the recorded windows,
    // so the table found after it was opened again because the wages are still owed.
    PassWeeks(15);
    Launch();
    EXPECT_THAT(Ui().opened, ElementsAre(WindowType::SalaryTableWin));

    GameController::ReduceSalary();
    EXPECT_EQ(GameController::curCoin, -6 * Employee().wage);
    PassWeeks(1);
    EXPECT_EQ(Ui().opened.back(), WindowType::BankruptWindow);
    Launch();
    EXPECT_EQ(Today(), (GameDate{86, 6, 2}));
    EXPECT_THAT(Ui().opened, IsEmpty());
}

TEST_F(Clock, OnlyADebtAfterTheTutorialWhileTheLastZoneStandsIsBankruptcy) {
    const struct {
        int coin;
        GuidState tutorial;
        bool isLastZoneStanding;
        bool isBankrupt;
    } cases[] = {
        {-1, GuidState::Accomplished, true, true},
        {0, GuidState::Accomplished, true, false},
        {-1, GuidState::AfterHire, true, false},
        {-1, GuidState::Accomplished, false, false},
    };
    // The rows share one game and a conquest is not undone between them, so the row with the
    // fallen zone has to stay last.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.coin);
        GameController::SetCoin(each.coin);
        Tutorial::SetTheGuidState(each.tutorial);
        if (!each.isLastZoneStanding) Conquer(13);
        Ui().opened.clear();
        PassWeeks(1);
        EXPECT_EQ(std::ranges::count(Ui().opened, WindowType::BankruptWindow), each.isBankrupt ? 1 : 0);
    }
    EXPECT_THAT(Ui().tips.back(), HasSubstr("新的周目"));
}

TEST_F(Clock, AMonsterOrAMakingStavesOffBankruptcy) {
    GameController::SetCoin(-1);
    SendOut();
    PassWeeks(1);
    // With the monster gone, the making alone has to hold off bankruptcy in the second week.
    MonstereakController::DestroyMonstereak(Monster());
    Making::Start(Plan(), 0);
    PassWeeks(1);
    EXPECT_THAT(Ui().opened, IsEmpty());
}

TEST_F(Clock, AConqueredWorldPaysItsLastMonsterAndOffersANewCycle) {
    MonstereakInfo plan = Plan();
    plan.tar = Zone(13);
    SendOut(plan);
    Conquer(13);
    PassWeeks(1);
    EXPECT_THAT(MonstereakController::monsList, IsEmpty());

    PassWeeks(1);
    EXPECT_THAT(Ui().tips.back(), HasSubstr("新的周目"));
    Ui().confirm();
    EXPECT_EQ(Tutorial::State(), GuidState::NewGamePlus);
}

}  // namespace
}  // namespace fc
