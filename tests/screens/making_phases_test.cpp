#include "game/field/monstereak_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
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
    const std::pair<int, float> kWorths[] = {{0, 1}, {45, 1.5f}, {99, 3.3f}, {114, 3.3f}, {130, 3.5030303f}};
    for (const auto& [attribute, worth] : kWorths) EXPECT_FLOAT_EQ(JudgedWorth(attribute), worth) << attribute;

    for (int round = 0; round < 50; ++round) EXPECT_THAT(DrawMarks({}), Each(AllOf(Ge(9), Le(18))));
    EXPECT_THAT(DrawMarks({.hp = std::numeric_limits<int>::max()}), Each(100));
}

class MakingPhases : public WorkshopTest {
protected:
    void SetUp() override {
        StartInWorkshop();
        StartMaking();
    }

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

    Making::isCollection = false;
    for (int percent : {24, 60}) Ui().Backdrop().FireBurn(percent);
    EXPECT_EQ(LitCandles(), (std::vector{2, 3}));
}

TEST_F(MakingPhases, CompletesOnceHoweverManyTickInThatFrame) {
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

    Making::isCollection = false;
    Ui().HatchSliderUpdate(2);
    EXPECT_TRUE(IsOpen(WindowType::SkillTimeWindow));
}

TEST_F(MakingPhases, AQuakeShakesTheRoomBeforeItsEventShowsAndPutsItBack) {
    RandomEventInfo quake = *ConfigController::GetOneEventInfo(RandomEventType::MakingPhase);
    quake.uiEffectType = UIEffectType::ScreenQuake;
    const Object& room = driver->Find("Room/Bkg");
    const Vec2 rest = room.anchoredPosition;

    Ui().ShowEventTips(quake, {}, nullptr);
    driver->Step(0.5);
    EXPECT_NE(room.anchoredPosition, rest);
    EXPECT_FALSE(IsOpen(WindowType::EventTip));

    EXPECT_TRUE(WaitFor(WindowType::EventTip, 1.1));
    EXPECT_EQ(room.anchoredPosition, rest);
}

TEST_F(MakingPhases, FameComesOnceAndOnlyFromItsZones) {
    for (int zone : {1, 1, 2}) {
        ConfigController::SetTarZoneUnlockedProcessById(zone, 100);
        Ui().BragAboutPlayer(ConfigController::GetTarByTarkingdomId(zone));
    }
    EXPECT_EQ(GameController::curPrestige, save.prestige + 200);
}

}  // namespace
}  // namespace fc
