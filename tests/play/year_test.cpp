// What the calendar brings: pay days, the award ceremony, bankruptcy and a new cycle.
#include "engine/widgets/button.h"
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "support/staff_steps.h"

namespace fc {
namespace {

using testing::HasSubstr;

constexpr std::string_view kPay = "SalaryTableWin/Frame/btnConfirm";
constexpr std::string_view kAttend = "YearRewordTip/Frame/btnOk";
// The longest wait for an event. The saved dates lie shortly before the event, so it has to come
// up within this time.
constexpr double kWeek = 21;
constexpr int kHalfYearsWage = 750;
constexpr int kCeremonyTaps = 10;

class Year : public WorkshopTest {
protected:
    // Starts the game itself, so other changes to save or its rows must be made before the call.
    void GoBankrupt() {
        save.coin = -7000;
        StartInWorkshop();
        PlayUntil(*this, "btnResumeWin", kWeek);
    }

    /// Passes the opening of the reloaded scene and the guide's greeting.
    void ExpectFreshStart(GuidState greeting) {
        // Checked before the bubble is tapped, because that tap moves the guide on to Accomplished
        // and the greeting could no longer be told.
        EXPECT_EQ(Tutorial::State(), greeting);
        PassOpening();
        TapWhenReady(kGuideBubble);
        EXPECT_EQ(Tutorial::State(), GuidState::Accomplished);
        EXPECT_EQ(GameController::curCoin, 5000);
        EXPECT_EQ(driver->Table("PlyaerInfoConfig.json")[0]["NickName"], "大魔王");
        // Tests that use this start with two employees, so a single row shows that the staff was
        // reset too.
        EXPECT_EQ(driver->Table("PlayerSummConfig.json").size(), 1);
    }
};

TEST_F(Year, TheMidYearWagesAreAskedForUntilTheyArePaid) {
    save.date = {86, 5, 3};
    StartInWorkshop();
    PlayUntil(*this, kPay, kWeek);
    // Restarts with the pay window open and unpaid, so the demand must come back from the save.
    driver->Restart();
    PassOpening();
    // Read after the restart, so that only the payment itself lies between the two balances.
    const int coin = GameController::curCoin;
    TapWhenReady(kPay);
    EXPECT_EQ(GameController::curCoin, coin - kHalfYearsWage);

    driver->Restart();
    PassOpening();
    EXPECT_FALSE(IsOpen(WindowType::SalaryTableWin));
}

TEST_F(Year, ADeclinedCeremonyLetsTheYearGoOnToItsLastPayDay) {
    save.date = {86, 11, 3};
    StartInWorkshop();
    PlayUntil(*this, kAttend, kWeek);
    TapWhenReady("YearRewordTip/Frame/btnNo");
    // The second wait starts from the refusal: the calendar must move on by itself and reach the
    // pay day.
    PlayUntil(*this, kPay, kWeek);
    const int coin = GameController::curCoin;
    TapWhenReady(kPay);
    EXPECT_EQ(GameController::curCoin, coin - kHalfYearsWage);
}

TEST_F(Year, TheCeremonyPaysOnceForEachAwardWonAndTheCupsAreKept) {
    save.date = {86, 11, 3};
    StartInWorkshop();
    // The first two entries have a name but no figures and must win nothing. The other two have
    // kills, and those are the two awards paid below.
    MonstereakController::mostSumInfo = MonstereakController::mostChrInfo = {.monsName = "平平"};
    MonstereakController::mostKillLowInfo = {.monsName = "小弱", .killNum = 3};
    MonstereakController::mostKillTopInfo = {.monsName = "大强", .killNum = 900000};
    PlayUntil(*this, kAttend, kWeek);
    // Read once the invitation is up, so that whatever the week itself changed is not taken for
    // prize money.
    const int coin = GameController::curCoin;
    const int prestige = GameController::curPrestige;

    TapWhenReady(kAttend);
    ListenToHost(*this, 8);
    driver->Step(1);
    EXPECT_EQ(driver->TextOf("Nominee/Names"), "魔神 大魔王 怪兽 大强");
    EXPECT_TRUE(driver->IsShowing("imgCupMstz"));
    ListenToHost(*this, 1);
    driver->Tap("WordsPanel");
    // A second press in the same frame as the tap. The prizes must still be paid once: 1000 + 5000
    // = 6000 coins, not 12000.
    driver->Find("WordsPanel").Get<Button>().Click();
    EXPECT_EQ(driver->TextOf("TipsWindow/textTips"),
              "你获得了“弱不禁风”，奖励1000金币\n你获得了“灭世天灾”，奖励5000金币和200威望\n");
    EXPECT_EQ(GameController::curCoin, coin + 6000);
    EXPECT_EQ(GameController::curPrestige, prestige + 200);

    driver->Restart();
    PassOpening();
    EXPECT_EQ(GameController::count_mrjs, 0);
    EXPECT_EQ(GameController::count_mstz, 1);
    // The years' best figures outlast the restart, with 0 for the two awards that had no figures.
    EXPECT_THAT(GameController::yrTopData, testing::ElementsAre(0, 0, 3, 900000));
    Open(WindowType::RecAndArtWindow);
    TapWhenReady("ToggleCup");
    EXPECT_THAT(driver->TextOf("Cup1"), HasSubstr("获奖次数:1 最多击杀:900000"));
    EXPECT_THAT(driver->TextOf("Cup2"), HasSubstr("虚位以待"));
}

TEST_F(Year, ACeremonyWithoutAnEntryPaysNothingAndCanBeHeldAgain) {
    StartInWorkshop();
    for (int year = 0; year < 2; ++year) {
        Open(WindowType::YearRewordTip);
        TapWhenReady(kAttend);
        ListenToHost(*this, kCeremonyTaps);
        EXPECT_FALSE(driver->IsShowing("YearReword"));
        // Tapping a workshop button shows that the ceremony has let go of the screen, which the
        // second pass relies on.
        EXPECT_TRUE(driver->CanTap("btnSumm"));
    }
    EXPECT_EQ(GameController::curCoin, save.coin);
}

TEST_F(Year, VideosEarnTheDiamondsThatWipeADebt) {
    save.diamond = 100;
    GoBankrupt();
    // The first confirmation fails, as 100 diamonds are too few. After two videos the second one
    // goes through, uses up all the diamonds and turns the debt into 5000 coins.
    TapInTurn(*this, {"btnResumeWin", "btnResumeOk", "btnResumeAds", "btnResumeAds", "btnResumeOk"});
    EXPECT_EQ(GameController::curCoin, 5000);
    EXPECT_EQ(GameController::curDiamond, 0);
    EXPECT_FALSE(IsOpen(WindowType::BankruptWindow));
}

TEST_F(Year, EachBankruptcyOffersTheResumeAfresh) {
    save.diamond = 0;
    GoBankrupt();
    TapInTurn(*this, {"btnResumeWin", "btnResumeOk"});
    // Hidden by hand with the debt unpaid, so the game runs on and must declare bankruptcy again
    // within the week.
    driver->Find("BankruptWindow").Hide();
    GameController::AddDiamond(200);
    PlayUntil(*this, "btnResumeWin", kWeek);
    TapInTurn(*this, {"btnResumeWin", "btnResumeOk"});
    EXPECT_EQ(GameController::curCoin, 5000);
}

TEST_F(Year, ARestartKeepsOnlyTheNameAndForgetsARunningRecruitment) {
    save.staff = 2;
    save.settings["NGPS"] = 2;
    // Puts a recruitment under way in the save. If it outlived the restart, the new one at the end
    // of the test could not begin.
    Rows("PlyaerInfoConfig.json").front()["curHirePlace"] = 3;
    GoBankrupt();
    // Declines the question once and asks again, to show that saying no leaves the choice open.
    TapInTurn(*this, {"btnRestartWin", "btnRestartNo", "btnRestartWin", "btnRestartOk"});
    ExpectFreshStart(GuidState::ComeBack);
    EXPECT_TRUE(driver->Setting("NGPS").is_null());

    OpenRecruitment(*this, "btnRecruit1");
    TapWhenReady("btnWildLand");
    EXPECT_TRUE(IsOpen(WindowType::GoToSelectBar));
}

TEST_F(Year, AConqueredWorldOffersANewCycle) {
    save.staff = 2;
    // Only the last zone is emptied, and the offer must follow within a week.
    Rows("TarkingdomConfig.json").back()["population"] = 0;
    StartInWorkshop();
    ASSERT_TRUE(WaitFor(WindowType::TipsWindow, kWeek));
    EXPECT_THAT(driver->TextOf("TipsWindow/textTips"), HasSubstr("新的周目"));
    TapWhenReady("TipsWindow/Buttons/btnConfirm");
    ExpectFreshStart(GuidState::NewGamePlus);
    EXPECT_EQ(driver->Setting("NGPS"), 1);
    // The new cycle has to fill the zone again, or the world would count as conquered from the
    // start.
    EXPECT_GT(driver->Table("TarkingdomConfig.json").back()["population"], 0);
}

}  // namespace
}  // namespace fc
