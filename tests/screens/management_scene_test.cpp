// What the code of the management windows takes for granted in the main scene's layouts.
#include <fmt/core.h>

#include "engine/graphics/canvas.h"
#include "screens/main/windows/ui_controller.h"
#include "support/staff_steps.h"

namespace fc {
namespace {

using enum WindowType;

class ManagementScene : public WorkshopTest {
protected:
    void SetUp() override { StartInWorkshop(); }

    static int ChildrenNamed(const Object& parent, std::string_view prefix) {
        int count = 0;
        for (const Handle<Object>& child : parent.Children()) count += child->name.starts_with(prefix);
        return count;
    }
};

TEST_F(ManagementScene, HasThePartsThatTheWindowsLookFor) {
    const Object& root = Ui().Root();
    // The result bars stay up when the recruitment windows close.
    for (const char* bar : {"GoToSelectBar", "DiaGoToSelectBar"}) {
        EXPECT_TRUE(root.TryFind(bar)) << bar;
    }

    const Object& research = *Ui().GetWindow(ResearchWindow);
    for (const char* list : {"Races", "Personalities"}) {
        const Object& row = research.Find(fmt::format("ResearchPanel/Scroll/Viewport/Content/{}/Row", list));
        EXPECT_EQ(ChildrenNamed(row, "Item"), 2) << list;
        EXPECT_TRUE(row.TryFind("textMonster")) << list;
    }
    // Directly under the root, the flash outlives the closing of the research window.
    EXPECT_TRUE(root.TryFind("imgScreenBlink"));

    EXPECT_EQ(ChildrenNamed(Ui().GetWindow(NormalStoreWindow)->Find("MaterialStore"), "Item"), 8);
    EXPECT_EQ(ChildrenNamed(Ui().GetWindow(MysteryStoreWindow)->Find("Shelf"), "Item"), 6);

    const Object& galleries = Ui().GetWindow(RecAndArtWindow)->Find("Galleries");
    EXPECT_EQ(ChildrenNamed(galleries.Find("SummArt/Scroll/Viewport/Content"), "Cell"), 20);
    const int races = ChildrenNamed(galleries.Find("MonsArt/Scroll/Viewport/Content/Sheet/Races"), "Race");
    EXPECT_EQ(ChildrenNamed(galleries.Find("MonsArt/Scroll/Viewport/Content/Sheet/Cells"), "Cell"), 6 * races);
}

TEST_F(ManagementScene, TheAwardStageRestsBesideTheScreenBeforeAndAfterACeremony) {
    const Object& stage = Ui().Root().Find("YearReword");
    const auto isBeside = [&] {
        return std::abs(stage.LocalPosition().x) - stage.Size().x / 2 >= stage.Parent()->Size().x / 2;
    };
    EXPECT_TRUE(isBeside());
    Open(YearRewordTip);
    TapWhenReady("YearRewordTip/Frame/btnOk");
    driver->Step(2);
    EXPECT_FALSE(isBeside());

    // With no monster of the player's in the running, the host names the rivals' and closes.
    constexpr int kCeremonyTaps = 10;
    ListenToHost(*this, kCeremonyTaps);
    driver->Step(2);
    EXPECT_FALSE(stage.IsActive());
    EXPECT_TRUE(isBeside());
}

// The stage is drawn to bleed past the reference shape; its crown and its floor lie inside that shape.
TEST_F(ManagementScene, TheWholeAwardStageShowsOnEveryShapeWithNoBareEdge) {
    Open(YearRewordTip);
    TapWhenReady("YearRewordTip/Frame/btnOk");
    driver->Step(2);
    const Object& stage = Ui().Root().Find("YearReword");
    constexpr float kRounding = 1;
    for (const platform::PixelSize shape : kScreenShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << 'x' << shape.y);
        driver->Resize(shape);
        driver->Step(Driver::kFrame);
        const Rect screen{Vec2(0), Vec2(shape.x, shape.y)};
        const Rect reference = ToScreen(stage).Bounds(Rect::Around(Vec2(0), Screen::kReferenceSize));
        EXPECT_EQ(reference.Intersection(screen.Grown(Vec2(kRounding))), reference);
        EXPECT_EQ(ScreenRect(stage).Grown(Vec2(kRounding)).Intersection(screen), screen);
    }
}

/// A tap beside the window's frame, over the bottom bar, must not get through to the workshop.
TEST_F(ManagementScene, EveryWindowTakesTheTouchesAroundIt) {
    constexpr Vec2 kOverTheBottomBar{12, 950};
    for (const WindowType window :
         {SummonerWindow, PreHireWindow, DiaPreHireWindow, GoToSelectBar, SalaryTableWin, CommTip, YearRewordTip,
          ResearchWindow, ResearchStartTip, NormalStoreWindow, MysteryStoreWindow, ExchangeTip, BigPackageWindow,
          IAPWindow, RecAndArtWindow, RankWindow, BankruptWindow}) {
        Open(window);
        const std::string path(Ui().GetWindow(window)->Path());
        const std::optional<std::string> taker = driver->TapAt(kOverTheBottomBar);
        ASSERT_TRUE(taker) << path;
        EXPECT_TRUE(taker->starts_with(path)) << path << " let " << *taker << " have the touch";
        Ui().CloseAllWindow();
        driver->Step(1);
    }
}

}  // namespace
}  // namespace fc
