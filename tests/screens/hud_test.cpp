/*
 * Checks the workshop's status bar and what hangs on it: the balances, the totals of a making,
 * swiping, the volumes, saving on exit and the imp that offers advertisements. A test edits the
 * save first and then calls StartInWorkshop, which builds the game from it. Making and
 * GameController hold static state, so results are read from them directly as well as from the
 * texts on screen. Animations advance as the driver steps.
 */
#include "game/game_controller.h"
#include "game/making/making.h"
#include "screens/common/money_text.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/imp/ads_demon.h"
#include "screens/main/windows/ui_controller.h"
#include "support/making_steps.h"

namespace fc {
namespace {

using testing::HasSubstr;

TEST(MoneyText, IsCutToOneDecimal) {
    // Digits past the first decimal are dropped, not rounded: 123'456 would round to 123.5K, and
    // 999'999 to 1000.0K. Amounts below 100'000 are written out in full, negative ones included.
    const std::pair<int, const char*> kCases[] = {
        {-350, "-350"},      {99'999, "99999"},   {100'000, "100K"},     {123'456, "123.4K"},
        {999'999, "999.9K"}, {1'000'000, "1.0M"}, {12'345'678, "12.3M"}, {2'147'482'647, "2.1B"},
    };
    for (const auto& [amount, text] : kCases) EXPECT_EQ(FormatMoney(amount), text);
}

using Hud = WorkshopTest;

TEST_F(Hud, ABalanceCountsToItsNewValueAndThenCallsBack) {
    StartInWorkshop();
    bool isCounted = false;
    GameController::AddCoin(100'000, [&] { isCounted = true; });
    driver->Step(0.2);
    // The count runs from 50'000 to 150'000, so 75'000 is a quarter of the way after 0.2 seconds.
    // The tolerance allows for where the frames fall. The callback has to wait for the end of the
    // count.
    EXPECT_NEAR(std::stoi(driver->TextOf("textMoney")), 75'000, 5000);
    EXPECT_FALSE(isCounted);
    driver->Step(0.7);
    EXPECT_EQ(driver->TextOf("textMoney"), "150K");
    EXPECT_TRUE(isCounted);
}

TEST_F(Hud, TheBarStartsTheFirstLessonAtTheFirstWeekWithEmptyPurses) {
    struct Case {
        GuidState tutorial;
        std::array<std::string, 6> shown;
    };
    // The date and balances of the save are the same in the four cases. Before the first lesson
    // the bar must ignore them and show the first week with zeros; from the later states on it
    // shows what was saved.
    const Case kCases[] = {
        {GuidState::Accomplished, {"87年", "5月", "2周", "50000", "2000", "500"}},
        {GuidState::BeforeNamed, {"86年", "1月", "1周", "0", "0", "0"}},
        {GuidState::AfterNamed, {"86年", "1月", "1周", "0", "0", "0"}},
        {GuidState::Hatch, {"87年", "5月", "2周", "50000", "2000", "500"}},
    };
    for (const Case& c : kCases) {
        save.tutorial = c.tutorial;
        save.date = {87, 5, 2};
        StartInWorkshop();
        std::array<std::string, 6> shown;
        std::ranges::transform(std::array{"textYear", "textMonth", "textWeek", "textMoney", "textP", "textDiamond"},
                               shown.begin(), [&](const char* text) { return driver->TextOf(text); });
        EXPECT_EQ(shown, c.shown) << NameOf(c.tutorial);
        // The year must be changed in the player's table too, not just on the bar.
        const nlohmann::json player = driver->Table("PlyaerInfoConfig.json")[0];
        EXPECT_EQ(player["year"], c.shown[0] == "86年" ? 86 : 87) << NameOf(c.tutorial);
    }
}

TEST_F(Hud, CreateRefusesDuringAMakingAndWithNoStaff) {
    StartInWorkshop();
    StartMaking();
    TapWhenReady("btnCreate");
    EXPECT_THAT(driver->TextOf("TipsWindow/textTips"), HasSubstr("正在制造"));

    save.staff = 0;
    StartInWorkshop();
    TapWhenReady("btnCreate");
    EXPECT_THAT(driver->TextOf("TipsWindow/textTips"), HasSubstr("没有员工"));
}

TEST_F(Hud, TotalsReachTheMakingAndNoEventTakesOneToZero) {
    StartInWorkshop();
    StartMaking();
    Ui().ResetAttributesInfo();
    Ui().AttributesInfoUpdate({.hp = 50, .atk = 50, .def = -5});
    // Percentages: 25 % of 50 is 12.5, and 62.5 is cut to 62. A loss of 100 % would take hp to 0,
    // so it is not applied and hp stays at 50.
    Ui().Hud().AttributesTextUpdate(PerAttribute{-100, 25});
    EXPECT_EQ(driver->TextOf("objCreate/Details/atk/textAtk"), "62");
    const MonstereakInfo& making = Making::monstereakInfo;
    EXPECT_EQ(std::tuple(making.hp, making.atk), std::tuple(50, 62));

    // Once the making stands at 100, a late gain of 7 no longer counts. The attributes that ended
    // at or below zero, def at -5 and chr at 0, read 1.
    Ui().Hud().HatchSliderUpdate(100);
    Ui().AttributesInfoUpdate({.hp = 7});
    EXPECT_EQ(std::tuple(making.hp, making.def, making.chr), std::tuple(50, 1, 1));
}

TEST_F(Hud, SwipesBetweenARunningMakingAndTheCards) {
    SaveMonsterInField(*this);
    StartInWorkshop();
    const auto showsMaking = [&] { return driver->CanTap("objCreate/Details/SkillA"); };
    driver->Step(1.5);
    EXPECT_FALSE(showsMaking());

    StartMaking();
    driver->Step(0.5);
    EXPECT_TRUE(showsMaking());
    // A swipe of 100 to the left goes from the making to the cards, and the same distance to the
    // right goes back. The 25 in between is too short to turn the page.
    driver->Drag({400, 700}, {300, 700});
    driver->Step(0.5);
    EXPECT_FALSE(showsMaking());
    // A swipe that is too short springs back.
    driver->Drag({100, 700}, {125, 700});
    driver->Step(0.5);
    EXPECT_FALSE(showsMaking());
    driver->Drag({100, 700}, {200, 700});
    driver->Step(0.5);
    EXPECT_TRUE(showsMaking());
}

TEST_F(Hud, TheVolumesStartAtTheirDefaultsAndStopAtTheEnds) {
    StartInWorkshop();
    EXPECT_EQ(driver->Setting("music_v"), 5);
    EXPECT_EQ(driver->Setting("sound_v"), 3);

    Open(WindowType::SettingWindow);
    // Six presses are more than either scale has left: music goes from 5 up to 10 and stops, and
    // sound from 3 down to 0. The restart shows that the values were stored.
    for (int press = 0; press < 6; ++press) {
        driver->Tap("btnMusicAdd");
        driver->Tap("btnSoundEffectReduce");
    }
    driver->Restart();
    PassOpening();
    EXPECT_EQ(driver->Setting("music_v"), 10);
    EXPECT_EQ(driver->Setting("sound_v"), 0);
}

TEST_F(Hud, ExitSavesTheMaking) {
    StartInWorkshop();
    StartMaking();
    driver->Step(5.5);
    Open(WindowType::SettingWindow);
    // Copied before the exit, as the restart loads the static value anew.
    const float progress = Making::processValue;
    ASSERT_GT(progress, 0);
    driver->Tap("btnExit");
    EXPECT_FALSE(driver->IsRunning());

    driver->Restart();
    PassOpening();
    EXPECT_FLOAT_EQ(Making::processValue, progress);
}

TEST_F(Hud, AnImpLeavesAfterFifteenSecondsOrWhenItHasPaidItsLastOffer) {
    StartInWorkshop();
    auto& imp = driver->Find("AdsDemon2(Clone)").Get<AdsDemon>();
    // The path is kept because it is tapped again after the imp has gone and come back.
    const std::string path = imp.Self().Path();
    imp.ShowDemon();
    driver->Step(15);
    EXPECT_TRUE(driver->CanTap(path));
    driver->Step(1.5);
    EXPECT_FALSE(driver->CanTap(path));

    imp.ShowDemon();
    TapWhenReady(path);
    // Declining does not send the imp away: it can be tapped again, and it leaves once the
    // accepted offer has been paid.
    TapWhenReady("AdsPanel/btnNo");
    TapWhenReady(path);
    EXPECT_EQ(driver->TextOf("textInfo"), "观看广告获得" + std::to_string(imp.Reward()));
    TapWhenReady("AdsPanel/btnOk");
    driver->Step(4);
    EXPECT_EQ(GameController::curDiamond, save.diamond + imp.Reward());
    EXPECT_FALSE(driver->CanTap(path));
}

}  // namespace
}  // namespace fc
