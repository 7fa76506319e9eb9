// What the main scene itself must hold, since no code puts it right: which objects start active, and which windows keep
// touches from what lies behind them.
#include <fmt/format.h>

#include "driver/reach.h"
#include "engine/graphics/canvas.h"
#include "engine/widgets/slider.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/imp/ads_demon.h"
#include "screens/main/plan/ratio_points.h"
#include "screens/main/windows/ui_controller.h"
#include "support/workshop_test.h"

namespace fc {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;
using enum WindowType;

class MainScene : public WorkshopTest {
protected:
    /// The object that a touch there would stop at, by its path.
    static std::string TakerAt(Vec2 point) {
        const Object* taker = Reach().TakerAt(point);
        return taker ? taker->Path() : "nothing";
    }
};

TEST_F(MainScene, OpensOnTheTitleWithOnlyTheHudTheStoryAndTheGuideBehindIt) {
    StartOnTitle();
    std::vector<std::string_view> open;
    for (WindowType type : kWindowTypes) {
        if (IsOpen(type)) open.push_back(NameOf(type));
    }
    // The settings have hidden themselves after reading the stored volumes.
    EXPECT_THAT(open, UnorderedElementsAre("LogoWindow", "TopWindow", "BottomWindow"));
    EXPECT_TRUE(driver->Find("UIRoot/GuidWindow").IsActive());
    EXPECT_TRUE(driver->Find("UIRoot/ConnectWindow").IsActive());
    EXPECT_EQ(driver->Setting("music_v"), 5);

    // One imp of each kind waits off screen.
    EXPECT_EQ(Ui().Root().AllInChildren<AdsDemon>(true).size(), 3);
}

TEST_F(MainScene, EveryWindowButTheHudTakesEveryTouchAroundIt) {
    StartInWorkshop();
    const float edge = 3;
    const std::array corners{Vec2(edge), Vec2(Screen::Width() - edge, edge), Screen::Size() - Vec2(edge),
                             Vec2(edge, Screen::Height() - edge)};
    for (WindowType type : kWindowTypes) {
        // The function buttons stay in front of the menu, so that a second press closes it.
        if (type == TopWindow || type == BottomWindow || type == MenuWindow || !Ui().GetWindow(type)) continue;
        Ui().CloseAllWindow();
        Open(type);
        // The hiring window has no candidates to show in this save, and closes at once.
        if (!IsOpen(type)) continue;
        const std::string window = fmt::format("UIRoot/{}", NameOf(type));
        for (const Vec2 corner : corners) {
            const std::string taker = TakerAt(corner);
            EXPECT_TRUE(taker == window || taker.starts_with(window + "/"))
                << window << " lets a touch at " << corner.x << ", " << corner.y << " through to " << taker;
        }
    }
}

TEST_F(MainScene, HoldsThePromptsThePricesAndTheBarsOfAnUntouchedPlan) {
    StartInWorkshop();
    Open(IncursionWindow);
    // An unchosen zone is known by its prompt.
    EXPECT_THAT(driver->TextOf("MapPanel/Text"), HasSubstr("入侵"));
    for (const char* price : {"RacePanel/textPrice", "TraitsPanel/textPrice", "StrengthenPanel/textPrice"}) {
        EXPECT_EQ(driver->TextOf(price), "0") << price;
    }
    const Object& ratio = Ui().GetWindow(IncursionWindow)->Find("Ratio");
    EXPECT_EQ(ratio.AllInChildren<Slider>(true).size(), 6);
    EXPECT_TRUE(Ui().Root().AllInChildren<TogglePoint>(true).empty());
}

TEST_F(MainScene, KeepsTheBallCollectorOutOfTheSweepAfterABallGame) {
    StartInWorkshop();
    const std::string& collector = SorcererController::instance->ballEnd->name;
    EXPECT_THAT(collector, HasSubstr("ballend"));
    EXPECT_THAT(collector, Not(HasSubstr("SpBall")));
}

}  // namespace
}  // namespace fc
