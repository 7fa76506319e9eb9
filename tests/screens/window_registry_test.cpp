/*
 * Checks how the windows share the screen: which of them close others, which lies in front, which
 * action a tip runs and when the game's time stands still. Each test begins in a started workshop
 * and works the windows through Ui() or by taps. Much of what is checked lies in static members,
 * which are read directly.
 */
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/screen_state.h"
#include "screens/main/motion/how_it_show_up.h"
#include "screens/main/windows/ui_controller.h"
#include "support/workshop_test.h"

namespace fc {
namespace {

using enum WindowType;

/// A notch at the top of the screen for as long as it lives. The screen outlives a game, so the next test must find
/// none.
struct Notch {
    explicit Notch(float inset) { Screen::SetTopInset(inset); }
    ~Notch() { Screen::SetTopInset(0); }
};

class WindowRegistry : public WorkshopTest {
protected:
    void SetUp() override { StartInWorkshop(); }

    // A higher sibling index lies further in front. The comparison means something only for
    // windows under the same parent.
    static bool IsOver(WindowType front, WindowType back) {
        return Ui().GetWindow(front)->SiblingIndex() > Ui().GetWindow(back)->SiblingIndex();
    }
};

TEST_F(WindowRegistry, OverlaysCloseNothingAndOtherWindowsCloseAllButTheKept) {
    Open(SettingWindow);
    Ui().ShowMraceTips("race");
    EXPECT_TRUE(IsOpen(SettingWindow));
    EXPECT_TRUE(IsOver(MraceTip, SettingWindow));
    EXPECT_TRUE(IsOver(TopWindow, MraceTip));

    Ui().ShowBragAboutTips("fame");
    EXPECT_FALSE(IsOpen(SettingWindow));
    EXPECT_TRUE(IsOpen(MraceTip));

    // The handle is kept to show that a second call reuses the window that is already open and
    // changes only its text.
    const Handle<Object> copy = Ui().GetWindow(BragAboutTip);
    Ui().ShowBragAboutTips("more fame");
    EXPECT_EQ(Ui().GetWindow(BragAboutTip), copy);
    EXPECT_EQ(driver->TextOf("BragAboutTip/textTips"), "more fame");
}

TEST_F(WindowRegistry, ATipRunsOnlyItsOwnActionOnce) {
    std::string ran;
    const auto ask = [&] {
        // Each action adds its own word to ran, so the string shows which ran, how often and in
        // what order.
        Ui().ShowTips(
            "wipe?", true, [&] { ran += "yes "; }, [&] { ran += "no "; });
    };

    ask();
    TapWhenReady("TipsWindow/Buttons/btnClose");
    Ui().ShowTips("news");
    EXPECT_FALSE(driver->IsShowing("TipsWindow/Buttons/btnClose"));
    TapWhenReady("TipsWindow/Buttons/btnConfirm");
    // Confirming the news adds nothing: the actions of the answered question are gone, and only
    // the earlier "no " remains.
    EXPECT_EQ(ran, "no ");

    // A question that is replaced unanswered leaves nothing behind either.
    ask();
    Ui().ShowTips("news");
    TapWhenReady("TipsWindow/Buttons/btnConfirm");
    EXPECT_EQ(ran, "no ");

    // An action may ask the next question.
    Ui().ShowTips("sure?", true, ask, {});
    TapWhenReady("TipsWindow/Buttons/btnConfirm");
    TapWhenReady("TipsWindow/Buttons/btnConfirm");
    EXPECT_EQ(ran, "no yes ");
}

TEST_F(WindowRegistry, TheGameStandsStillFromTheStartOfAShadowToTheEndOfTheNext) {
    Ui().OpenBehindShadow(SettingWindow);
    driver->Step(0.1);
    // Shortly after the call the shadow is still closing, so the window is not open yet although
    // time already stands still.
    EXPECT_FALSE(IsOpen(SettingWindow));
    EXPECT_TRUE(TimeController::isStop);

    TapWhenReady("SettingWindow/btnClose");
    EXPECT_FALSE(IsOpen(SettingWindow));
    EXPECT_FALSE(TimeController::isStop);
}

TEST_F(WindowRegistry, AQueuedResearchNotePausesUntilItIsConfirmed) {
    // The note is a clone put into the queue by hand, so confirming it may destroy it without
    // harming the window it came from. Its handle then turns false.
    const Handle<Object> note = Ui().GetWindow(SmallTip)->Clone(Ui().Root());
    ScreenState::resWindows.push_back(note);
    EXPECT_TRUE(Ui().AnyFontableObjActive());

    TapWhenReady("SmallTip(Clone)/Button");
    EXPECT_FALSE(note);
    EXPECT_FALSE(TimeController::isStop);
}

TEST_F(WindowRegistry, ARestartForgetsWhatWasUnderWay) {
    // Leaves a panel halfway through showing up and sets the flags of an unfinished making and
    // encounter, so that the restart has something to clear.
    HowItShowUp::ShowUp(*Ui().GetWindow(AdsPanel), 100, Vec2(0));
    Making::isCollection = Making::mouldMain = Ui().isEncounter = true;
    GameController::NewGamePlus();
    PassOpening();
    EXPECT_FALSE(ScreenState::isShowing || Making::isCollection || Making::mouldMain || Ui().isEncounter);
}

TEST_F(WindowRegistry, OnlyARealNotchMovesTheTopBar) {
    // An inset of 99 moves nothing, while 120 moves the top bar by the full 120, not by the part
    // above some limit. The other window stays put in both cases.
    for (const auto& [inset, shift] : {std::pair(99.0f, 0.0f), std::pair(120.0f, -120.0f)}) {
        const Notch notch(inset);
        // The scene is loaded again under each notch, so the offsets come from fresh windows.
        Scene::Load("MainScene");
        driver->Step(0.1);
        EXPECT_FLOAT_EQ(Ui().GetWindow(TopWindow)->OffsetMax().y, shift);
        EXPECT_FLOAT_EQ(Ui().GetWindow(SettingWindow)->OffsetMax().y, 0);
    }
}

}  // namespace
}  // namespace fc
