/*
 * Drives the monster-making plan through its windows in a running workshop. Most tests adjust the
 * saved tables first, start the game, open the window and tap controls by path, then compare the
 * texts shown with the static state of Making, GameController and ConfigController. Edits to save
 * and Rows come before the workshop starts, while unlocks are made on the live game. Two tests
 * leave that window aside: one builds a bare row of toggles, the other uses the selection window.
 */
#include "engine/graphics/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/plan/hatch_win.h"
#include "screens/main/plan/incursion_win.h"
#include "screens/main/plan/plan_options.h"
#include "screens/main/plan/ratio_points.h"
#include "screens/main/plan/tar_map.h"
#include "screens/main/windows/ui_controller.h"
#include "support/making_steps.h"
#include "support/staff_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds the steps that the plan tests share to the workshop fixture. Save edits belong before
// OpenPlan, since that call starts the game.
class PlanTest : public WorkshopTest {
protected:
    void OpenPlan() {
        StartInWorkshop();
        Open(WindowType::IncursionWindow);
    }
    void Tap(std::initializer_list<std::string_view> paths) { TapInTurn(*this, paths); }
    std::string Total() const { return driver->TextOf("textConsume/Number"); }
    // Reads the tip and then confirms it, so that it no longer covers the controls the test taps
    // next.
    void ExpectTip(const std::string& words) {
        EXPECT_THAT(driver->TextOf("UIRoot/TipsWindow"), HasSubstr(words));
        TapWhenReady("TipsWindow/Buttons/btnConfirm");
    }
};

// The price builds up as choices are made: 900 for the zone and race, then 700 more for the trait
// and the method.
TEST_F(PlanTest, PaysTheTotalAndKeepsThePlanForNextTime) {
    OpenPlan();
    Tap({"zone1", "btnNextStep", "btnRace1"});
    EXPECT_EQ(Total(), "900");
    // The method is tapped twice on purpose. The total must still be 1600, and the method recorded
    // after payment must be 2.
    Tap({"btnNextStep", "btnSp1", "btnNextStep", "btnStrengthen2", "btnStrengthen2", "btnNextStep"});
    EXPECT_EQ(Total(), "1600");
    EXPECT_EQ(SorcererController::contributeTime, 1) << "choosing a method must not apply it";

    // Coins, the recorded method, contributeTime and randomEventV1 are checked only from here on,
    // because authorizing is what pays and applies the plan.
    AuthorizePlan(*this);
    EXPECT_EQ(GameController::curCoin, save.coin - 1600);
    EXPECT_EQ(Making::monstereakInfo.strengthenId, 2);
    EXPECT_LT(SorcererController::contributeTime, 1);
    EXPECT_GT(Making::randomEventV1, 45);

    // Opening the window a second time must show the same total with the button ready, without a
    // single choice made again.
    Open(WindowType::IncursionWindow);
    EXPECT_EQ(driver->TextOf("hatchNumb"), "NO.0001");
    EXPECT_EQ(Total(), "1600");
    EXPECT_TRUE(driver->CanTap("Image/Anufacture"));
}

// A label cut by the map's edge reads as a fault; one wholly out of view invites a drag. So it is where the map opens,
// and where a drag past either end leaves it once it has glided to rest.
TEST_F(PlanTest, NoZoneLabelIsCutByTheMapsEdgeWhereItOpensOrAtEitherEndOfADrag) {
    OpenPlan();
    const Object& map = driver->Find("IncursionWindow/Map");
    // Counts the labels that lie wholly in the viewport and fails on one that is partly inside. It
    // measures the screen as it stands, so the caller must let the map come to rest first.
    const auto wholeLabels = [&](std::string_view where) {
        const Rect view = ScreenRect(map.Find("Viewport"));
        int whole = 0;
        for (const Handle<BtnTarAttributes>& zone : map.AllInChildren<BtnTarAttributes>()) {
            const Rect label = ScreenRect(zone->Find("Plate"));
            const Rect shown = label.Intersection(view);
            // A label out of view has an empty intersection, which would fail the size comparison
            // below although it is allowed.
            if (shown.IsEmpty()) continue;
            EXPECT_EQ(shown.Size(), label.Size())
                << zone->Self().name << ' ' << where << " at " << Screen::Width() << 'x' << Screen::Height();
            ++whole;
        }
        return whole;
    };
    // The opening position is measured for all the shapes before the first drag, because a drag
    // moves the map away from it.
    for (const platform::PixelSize shape : kScreenShapes) {
        driver->Resize(shape);
        driver->Step(Driver::kFrame);
        EXPECT_GE(wholeLabels("where it opens"), 7) << "the first two rows show";
    }

    for (const platform::PixelSize shape : kScreenShapes) {
        driver->Resize(shape);
        // The controls are listed again for each shape, since the strokes are placed by the map's
        // rectangle on the resized screen.
        const std::vector<ControlInfo> controls = driver->Controls();
        const auto control = std::ranges::find_if(
            controls, [](const ControlInfo& control) { return control.path.ends_with("IncursionWindow/Map"); });
        ASSERT_NE(control, controls.end());
        // Three strokes of nearly the view's height each carry the map well past its end.
        const Vec2 high = control->rect.At({0.5f, 0.05f});
        // Dragging from high to low pulls the map down and ends at its top; the opposite stroke
        // ends at its foot.
        const Vec2 low = control->rect.At({0.5f, 0.95f});
        for (const auto& [from, to, end] :
             {std::tuple{high, low, "at the top"}, std::tuple{low, high, "at the foot"}}) {
            for (int stroke = 0; stroke < 3; ++stroke) driver->Drag(from, to);
            // Two seconds let the glide run out. Labels may be cut while the map still moves.
            driver->Step(2);
            EXPECT_GE(wholeLabels(end), 3) << "a row shows " << end;
        }
    }
}

// Walks one plan through the refusals in turn: no zone, a conquered zone, a locked zone, and
// missing attributes. The plan is kept between the steps, so their order matters.
TEST_F(PlanTest, RefusesAnUnfinishedPlanAndAConqueredZone) {
    auto& zones = Rows("TarkingdomConfig.json");
    // A population of 0 is what makes zone1 count as conquered. The second row is unlocked to give
    // the last step a zone that can be chosen.
    zones[0].update({{"population", 0}, {"unlockedProcess", 100}});
    zones[1]["isUnlocked"] = true;
    OpenPlan();
    EXPECT_TRUE(driver->IsShowing("zone1/dflag"));
    Tap({"StrengthenPanel", "btnStrengthen1", "btnNextStep", "btnNextStep", "Image/Anufacture"});
    ExpectTip("请选择怪兽入侵的地点");

    // The conquered zone can be picked, but the next step does not leave the map. Going round it
    // through the ratio panel only puts the refusal off until the making button.
    Tap({"MapPanel", "zone1", "btnNextStep"});
    EXPECT_TRUE(driver->IsShowing("IncursionWindow/Map"));
    Tap({"RatioPanel", "btnNextStep", "Image/Anufacture"});
    ExpectTip("麦穗村已被您攻破");

    // A locked zone shows its notice and leaves the earlier choice in place, so the plan still
    // names zone1.
    Tap({"MapPanel", "zone3"});
    EXPECT_THAT(driver->TextOf("TarInfoWindow"), HasSubstr("尚未解锁"));
    Tap({"TarInfoWindow/btnConfirm"});
    EXPECT_EQ(PlanWindow().Planned().tar, "麦穗村");

    // With a valid zone at last, the refusal moves on to the race and trait, which were never
    // chosen.
    Tap({"zone2", "RatioPanel", "btnNextStep", "Image/Anufacture"});
    ExpectTip("必要属性不能为空");
    EXPECT_FALSE(Making::isOnHatch);
}

// One coin short is the nearest case to the limit. The refusal must leave the coins, the weekly
// records, the event text and the making state untouched.
TEST_F(PlanTest, APlanThatCannotBePaidLeavesNoTrace) {
    save.coin = kFirstPlanPrice - 1;
    OpenPlan();
    FillPlan(*this);
    AuthorizePlan(*this);
    ExpectTip("金币余额不足");
    EXPECT_FALSE(Making::isOnHatch);
    EXPECT_EQ(GameController::curCoin, save.coin);
    for (const RecordConfig& week : ConfigController::ConfigRecordMgr.ConfigList) {
        EXPECT_THAT(week.records, testing::Not(testing::Contains(HasSubstr("怪兽制造"))));
    }
    EXPECT_FALSE(driver->IsShowing("textEvent"));
}

// Cancels the window and opens it again with the tutorial at Hatch. A mask over the map would take
// the tap meant for zone2.
TEST_F(PlanTest, HasNoTutorialMaskAfterTheFirstMaking) {
    save.tutorial = GuidState::Hatch;
    OpenPlan();
    Tap({"btnCancel"});
    Open(WindowType::IncursionWindow);
    EXPECT_TRUE(driver->CanTap("zone2"));
}

TEST_F(PlanTest, OffersWhatResearchHasUnlocked) {
    OpenPlan();
    // The race panel is shown once and left before the unlock, so the new button has to join a
    // panel that already exists. The traits panel further down is the opposite case.
    Tap({"RacePanel", "MapPanel"});
    ConfigController::UnlockMRaceByIdx(4);
    PlanWindow().mrace->AddRaceBtn(4);
    EXPECT_TRUE(driver->IsShowing("RacePanel/tip"));

    Tap({"RacePanel", "btnRace4"});
    EXPECT_FALSE(driver->IsShowing("RacePanel/tip"));
    EXPECT_EQ(PlanWindow().Planned().kind, "软泥族");
    EXPECT_EQ(driver->Find("Race/List/Viewport/Content").Children().size(), 8u) << "it takes a vacant slot's place";

    ConfigController::UnlockMspByIdx(9);
    PlanWindow().msp->AddMspBtn(9);
    Tap({"TraitsPanel", "btnSp9"});
    EXPECT_EQ(PlanWindow().Planned().sp, "记仇") << "a panel that had never shown finds it too";
}

// Free points and bars add up to 20 after each move. The moves share one state, so each row starts
// from the result of the row before.
TEST_F(PlanTest, RatioBarsNeitherMakeNorLosePoints) {
    Rows("PlyaerInfoConfig.json")[0].update(
        {{"ratioPoint", 15}, {"ratioPointLimt", 20}, {"ratioPointBars", {5, 0, 0, 0, 0, 0}}});
    OpenPlan();
    Tap({"RatioPanel"});
    const struct {
        const char* bar;
        float pulledTo;
        float restsAt;
        // Pulling bar1 down to 2 is refused while 15 points are free, yet allowed in the last row,
        // when none are. Pulling bar4 to 7 with 3 points free stops at 3 and leaves 0.
        int free;
    } kMoves[] = {{"bar1", 2, 5, 15}, {"bar2", 7, 7, 8}, {"bar3", 5, 5, 3},
                  {"bar4", 7, 3, 0},  {"bar5", 1, 0, 0}, {"bar1", 2, 2, 3}};
    for (const auto& move : kMoves) {
        auto& bar = driver->Find(move.bar).Get<Slider>();
        bar.SetValue(move.pulledTo);
        EXPECT_EQ(bar.Value(), move.restsAt) << move.bar;
        EXPECT_EQ(driver->TextOf("ratioPoint"), std::to_string(move.free)) << move.bar;
    }
    EXPECT_THAT(ConfigController::GetBarPoints(), ElementsAre(2, 7, 5, 3, 0, 0));
}

// Only the number of lit toggles counts, not which one was pressed. With three lit, switching off
// the first leaves the first two lit and the last dark.
TEST_F(PlanTest, TheToggleRowFillsFromTheLeft) {
    StartInWorkshop();
    Object& row = Object::Create("Row");
    const auto addToggle = [&] { return Handle(Object::Create("Toggle", &row).Add<Toggle>()); };
    const std::array toggles{addToggle(), addToggle(), addToggle()};
    row.Add<TogglePoint>();

    for (int i : {0, 2, 1}) toggles[i]->SetOn(true);
    toggles[0]->SetOn(false);
    EXPECT_TRUE(toggles[0]->IsOn() && toggles[1]->IsOn() && !toggles[2]->IsOn());
    EXPECT_EQ(GameController::curRatioPoint, 5);
    // Switching one more off gives its point back, from 5 to 6.
    toggles[1]->SetOn(false);
    EXPECT_EQ(GameController::curRatioPoint, 6);
}

// Confirming stores the options in the window's own monstereakInfo and shows the size on its
// button, but no making begins.
TEST_F(PlanTest, TheSelectionWindowRecordsChoicesAndStartsNothing) {
    StartInWorkshop();
    Open(WindowType::HatchWindow);
    Tap({"btnMonsterSize", "btnOption3", "btnMonsterSp", "btnOption2", "HatchWindow/btnConfirm"});
    const MonstereakInfo& plan = WindowOf<HatchWin>(WindowType::HatchWindow).monstereakInfo;
    EXPECT_EQ(plan.size, Msize::Small);
    EXPECT_EQ(plan.sp, "贪吃");
    EXPECT_EQ(driver->TextOf("btnMonsterSize/Text"), "小型");
    EXPECT_FALSE(Making::isOnHatch);
}

}  // namespace
}  // namespace fc
