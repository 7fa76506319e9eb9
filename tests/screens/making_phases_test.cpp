/*
 * Pushes a making forward by hand and checks what its progress sets off: leader picks, candles,
 * the quake, the random event and the completion. The fixture starts a making in the workshop;
 * most tests then call HatchSliderUpdate, whose amount is in percent points, instead of waiting
 * for the clock. The state of Making is static, so a test sets a flag such as isCollection
 * directly and the game code sees it at the next call. Further tests cover the judges' marks, the
 * staff's zeal and fame.
 */
#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/tutorial.h"
#include "game/staff/sorcerer_controller.h"
#include "game/staff/summoner.h"
#include "screens/main/backdrop/c_root.h"
#include "screens/main/windows/judging.h"
#include "screens/main/windows/ui_controller.h"
#include "support/workshop_test.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

TEST(Judging, MarksFollowTheAttributesUpTo100) {
    // Worth does not rise evenly: 99 and 114 both give 3.3, and 130 gives more again.
    const std::pair<int, float> kWorths[] = {{0, 1}, {45, 1.5f}, {99, 3.3f}, {114, 3.3f}, {130, 3.5030303f}};
    for (const auto& [attribute, worth] : kWorths) EXPECT_FLOAT_EQ(JudgedWorth(attribute), worth) << attribute;

    // Marks are drawn at random, hence the 50 rounds. With no attributes at all each mark still
    // lies from 9 to 18.
    for (int round = 0; round < 50; ++round) EXPECT_THAT(DrawMarks({}), Each(AllOf(Ge(9), Le(18))));
    // The largest int in a single attribute must neither overflow nor pass the cap: every mark is
    // exactly 100.
    EXPECT_THAT(DrawMarks({.hp = std::numeric_limits<int>::max()}), Each(100));
}

class MakingPhases : public WorkshopTest {
protected:
    void SetUp() override {
        StartInWorkshop();
        StartMaking();
    }

    // Candles are numbered from 1 and gathered in rising order, so a test can compare the result
    // with a plain list.
    std::vector<int> LitCandles() const {
        std::vector<int> lit;
        for (int candle : {1, 2, 3, 4}) {
            if (driver->IsShowing("candy" + std::to_string(candle) + "/fire")) lit.push_back(candle);
        }
        return lit;
    }
};

TEST_F(MakingPhases, ATickThatJumpsOverBothPicksOpensThemOneByOne) {
    Ui().HatchSliderUpdate(70);
    // The first tick has already passed both picks, yet this one must not open the second while
    // the first window is still up: mouldMain is set, intellMain is not.
    Ui().HatchSliderUpdate(1);
    EXPECT_TRUE(IsOpen(WindowType::SkillTimeWindow));
    EXPECT_EQ(std::pair(Making::mouldMain, Making::intellMain), std::pair(true, false));

    Ui().CloseWindow(WindowType::SkillTimeWindow);
    Ui().HatchSliderUpdate(1);
    EXPECT_TRUE(IsOpen(WindowType::SkillTimeWindow));
    EXPECT_TRUE(Making::intellMain);
    // Outside the tutorial the guide's hints stay unseen.
    EXPECT_FALSE(driver->IsShowing("GuidWindow/btnDialog"));
}

TEST_F(MakingPhases, OnlyTheCandleOfTheBandIsLitAndTheFirstTwoWaitForTheBallGame) {
    Making::isCollection = true;
    for (int percent : {24, 25, 74, 75}) Ui().Backdrop().FireBurn(percent);
    EXPECT_EQ(LitCandles(), std::vector{3});

    // The same making goes on with the flag down. Now 24 and 60 percent leave candle 2 burning
    // too, which stayed dark during the ball game.
    Making::isCollection = false;
    for (int percent : {24, 60}) Ui().Backdrop().FireBurn(percent);
    EXPECT_EQ(LitCandles(), (std::vector{2, 3}));
}

TEST_F(MakingPhases, CompletesOnceHoweverManyTickInThatFrame) {
    // No frame is stepped between the two ticks, so the second meets a making that is already
    // full. It must not add a second monster, and the leader picks that were jumped over no longer
    // open.
    Ui().HatchSliderUpdate(100);
    Ui().HatchSliderUpdate(1);
    EXPECT_EQ(MonstereakController::monsList.size(), 1);
    EXPECT_TRUE(IsOpen(WindowType::GiveMakeWindow));
    EXPECT_FALSE(IsOpen(WindowType::SkillTimeWindow));
    EXPECT_THAT(LitCandles(), testing::IsEmpty());
}

TEST_F(MakingPhases, APickThatIsDueWaitsForTheBallGame) {
    Making::isCollection = true;
    Ui().HatchSliderUpdate(21);
    EXPECT_FALSE(IsOpen(WindowType::SkillTimeWindow));

    // The pick passed at 21 percent is put off, not lost: the next tick after the ball game opens
    // it.
    Making::isCollection = false;
    Ui().HatchSliderUpdate(2);
    EXPECT_TRUE(IsOpen(WindowType::SkillTimeWindow));
}

TEST_F(MakingPhases, AQuakeShakesTheRoomBeforeItsEventShowsAndPutsItBack) {
    // A copy, so that changing the effect leaves the event in the table as it was.
    RandomEventInfo quake = *ConfigController::GetOneEventInfo(RandomEventType::MakingPhase);
    quake.uiEffectType = UIEffectType::ScreenQuake;
    const Object& room = driver->Find("Room/Bkg");
    // Also a copy, while room is a reference that follows the shaking. The last check is exact,
    // since any offset left over would move the room for good.
    const Vec2 rest = room.anchoredPosition;

    Ui().ShowEventTips(quake, {}, nullptr);
    driver->Step(0.5);
    EXPECT_NE(room.anchoredPosition, rest);
    EXPECT_FALSE(IsOpen(WindowType::EventTip));

    EXPECT_TRUE(WaitFor(WindowType::EventTip, 1.1));
    EXPECT_EQ(room.anchoredPosition, rest);
}

TEST_F(MakingPhases, TheMakingEventComesOnceToATickThatLandsJustPastItsPoint) {
    // Only the first event, which may always happen, is left to draw.
    ConfigController::ConfigEventsHatchMgr.ConfigList.resize(1);
    const std::string news = ConfigController::ConfigEventsHatchMgr.ConfigList[0].eventDesc;
    // The first leader pick counts as done; otherwise it would be due at 49.9 percent and come up
    // during these ticks.
    Making::mouldMain = true;
    Making::randomEventV1 = 50;
    const auto tickFrom = [](float percent, float perAdd) {
        Ui().HatchSliderSet(percent / 100);
        Ui().HatchSliderUpdate(perAdd);
        return Ui().IsOpen(WindowType::EventTip);
    };

    // The event needs a tick that ends past 50 but within half a point of it: 49.9 + 0.1 only
    // reaches 50, 49.9 + 0.7 ends at 50.6, and 49.9 + 0.3 = 50.2 fits.
    EXPECT_FALSE(tickFrom(49.9f, 0.1f)) << "a tick that lands on the point";
    EXPECT_FALSE(tickFrom(49.9f, 0.7f)) << "a tick that jumps over the half point after it";
    Tutorial::SetTheGuidState(GuidState::Hatch);
    EXPECT_FALSE(tickFrom(49.9f, 0.3f)) << "during the tutorial";
    Tutorial::SetTheGuidState(GuidState::Accomplished);
    // The refused ticks must not use up the one event of this making.
    EXPECT_FALSE(Making::eventHatchCalled);

    EXPECT_TRUE(tickFrom(49.9f, 0.3f));
    EXPECT_TRUE(Making::eventHatchCalled);
    EXPECT_EQ(driver->TextOf("textEvent"), news);
    // Hidden so that the next check sees a new opening and not this one.
    Ui().GetWindow(WindowType::EventTip)->Hide();
    EXPECT_FALSE(tickFrom(49.9f, 0.3f)) << "a making has one event at most";
}

TEST_F(MakingPhases, ACombinationSetsTheStaffsZealAndOnlyABadOneGoesUnpraised) {
    SorcererController::instance->HatchComplete();
    const auto& race = ConfigController::ConfigMonsterLockerMgr.ConfigList.at(0);
    struct Grade {
        std::string personality;
        std::string praise;
        int fireRate;
        float mainPowerRate;
    };
    const Grade kGrades[] = {
        {race.bestCombo.at(0), "与个性形成完美组合！员工的工作热情上升了！", 80, 2.0f},
        {race.betterCombo.at(0), "个性形成优秀组合！员工的工作热情上升了！", 60, 1.5f},
        {race.betterLessCombo.at(0), "与个性形成组合，员工的工作热情上升了！", 50, 1.2f},
        {race.baseCombo.at(0), "与个性形成组合，员工的工作热情上升了！", 40, 0.8f},
        {race.badCombo.at(0), "", 10, 0.5f},
    };
    for (const Grade& grade : kGrades) {
        Making::Start({.size = Msize::Mid,
                       .kind = race.NickName,
                       .sp = grade.personality,
                       .tar = ConfigController::GetTarByTarkingdomId(1),
                       .strengthenId = 1},
                      0);
        EXPECT_EQ(Summoner::getFireRate, grade.fireRate) << grade.personality;
        EXPECT_FLOAT_EQ(Making::mainPowerRate, grade.mainPowerRate) << grade.personality;
        EXPECT_EQ(IsOpen(WindowType::TipsWindow), !grade.praise.empty()) << grade.personality;
        if (grade.praise.empty()) continue;
        EXPECT_EQ(driver->TextOf("UIRoot/TipsWindow/textTips"), "魔神大人！" + race.raceName_cns + grade.praise);
        // Without this the tip would still be open in the next round, and the bad combination,
        // which comes last and expects none, would fail.
        Ui().GetWindow(WindowType::TipsWindow)->Hide();
    }
}

TEST_F(MakingPhases, FameComesOnceAndOnlyFromItsZones) {
    // Zone 1 comes twice, so a reward paid on every call would push the sum past the expected 200.
    for (int zone : {1, 1, 2}) {
        ConfigController::SetTarZoneUnlockedProcessById(zone, 100);
        Ui().BragAboutPlayer(ConfigController::GetTarByTarkingdomId(zone));
    }
    EXPECT_EQ(GameController::curPrestige, save.prestige + 200);
}

}  // namespace
}  // namespace fc
