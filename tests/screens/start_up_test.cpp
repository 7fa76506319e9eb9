// The boot and the saved files as the player meets them in the whole game.
#include <fmt/core.h>

#include "driver/reach.h"
#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "game/game_controller.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/files.h"
#include "screens/management/goods.h"
#include "support/workshop_test.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using testing::HasSubstr;

using StartUp = InBothLanguages<WorkshopTest>;
INSTANTIATE_IN_BOTH_LANGUAGES(StartUp);

TEST_P(StartUp, TheSplashCoversTheTitleUntilItGivesWay) {
    const auto inFront = [] {
        const Object* taker = Reach().TakerAt(Screen::Size() / 2.0f);
        return taker ? taker->Path() : "";
    };
    folder.Write("settings.json", R"({"makeAnappointment2": "makeAnappointment2"})");
    Start().Step(1);
    EXPECT_THAT(inFront(), testing::StartsWith("Framework/Splash/"));
    driver->Step(2.9);
    EXPECT_FALSE(driver->CanTap("btnStart"));
    driver->Step(0.2);
    EXPECT_TRUE(driver->CanTap("btnStart"));
    EXPECT_THAT(inFront(), testing::Not(testing::StartsWith("Framework/")));
}

TEST_P(StartUp, ThePlayerIsToldWhichDamagedFileWasSetAside) {
    folder.Write("RecordConfig.json", "damaged");
    StartInWorkshop();
    ASSERT_TRUE(driver->StepUntil([&] { return driver->CanTap("TipsWindow/Buttons/btnConfirm"); }, 5));
    EXPECT_THAT(driver->TextOf("UIRoot/TipsWindow"), HasSubstr("RecordConfig.json.damaged"));
    ExpectTextsFit();
}

// The tables load under the title and the story, which must not hide the notice, nor may the guide that comes in over
// the workshop as the story ends and waits for a name.
TEST_P(StartUp, ANewPlayerSeesTheNoticeOfADamagedFileOverTheGuide) {
    folder.Write("RecordConfig.json", "damaged");
    StartAsNewPlayer();
    ASSERT_TRUE(driver->StepUntil([&] { return driver->CanTap("TipsWindow/Buttons/btnConfirm"); }, 5));
    EXPECT_THAT(driver->TextOf("UIRoot/TipsWindow"), HasSubstr("RecordConfig.json.damaged"));
    EXPECT_FALSE(driver->CanTap("GuidWindow/btnDialog"));
    TapWhenReady("TipsWindow/Buttons/btnConfirm");
    EXPECT_TRUE(driver->CanTap("GuidWindow/btnDialog"));
}

class SavedFiles : public WorkshopTest {
protected:
    /// The notices of a failed write in the tip that is open.
    long NoticesShown() {
        const auto isNotice = [](std::string_view line) { return Contains(line, "无法写入存档文件"); };
        return IsOpen(WindowType::TipsWindow)
                   ? std::ranges::count_if(Split(driver->TextOf("UIRoot/TipsWindow"), '\n'), isNotice)
                   : 0;
    }
    bool ShowsNoticeWithin(double seconds) {
        return driver->StepUntil([&] { return NoticesShown() > 0; }, seconds);
    }
    /// Passes the new game's opening: it tells of a failed write once, and not again after the player has read it.
    void ExpectToldOnceInTheNewGame() {
        PassOpening();
        ASSERT_TRUE(ShowsNoticeWithin(10));
        EXPECT_EQ(NoticesShown(), 1);
        TapWhenReady("TipsWindow/Buttons/btnConfirm");
        EXPECT_FALSE(ShowsNoticeWithin(25));
    }
};

TEST_F(SavedFiles, ThePlayerIsToldOnceThatSavingFailsAndPlayGoesOn) {
    StartInWorkshop();
    platform::Files::writeGate = [](const auto&) { return false; };
    // Nothing changes before the first week ends, when the date is saved.
    ASSERT_TRUE(WaitFor(WindowType::TipsWindow, 25));
    EXPECT_EQ(ConfigController::GetTimeWW(), 2);
    EXPECT_THAT(driver->TextOf("UIRoot/TipsWindow"), HasSubstr("无法写入存档文件"));
    TapWhenReady("TipsWindow/Buttons/btnConfirm");

    EXPECT_FALSE(WaitFor(WindowType::TipsWindow, 25));
    EXPECT_EQ(ConfigController::GetTimeWW(), 3);

    driver->Quit();
    platform::Files::writeGate = {};
    driver->Restart();
    EXPECT_EQ(driver->Table("PlyaerInfoConfig.json")[0]["week"], 1);
}

// A restart writes as its old scene goes, before the new one has its tables; and a notice that waits for a window to
// close is held by the old scene. Either way the new game tells of the failed write, once, whether the disk is full
// for that one write or stays full.
TEST_F(SavedFiles, AWriteThatFailsAsARestartBeginsIsToldOnceInTheNewGame) {
    for (const bool isBehindWindow : {false, true}) {
        for (const bool staysFull : {false, true}) {
            SCOPED_TRACE(fmt::format("behind a window: {}, stays full: {}", isBehindWindow, staysFull));
            StartInWorkshop();
            platform::Files::writeGate = [staysFull, hasFailed = false](const auto&) mutable {
                return !staysFull && std::exchange(hasFailed, true);
            };
            if (isBehindWindow) {
                Open(WindowType::SettingWindow);
                TapWhenReady("btnMusicReduce");
                TapWhenReady("btnNgp");
            } else {
                GameController::NewGamePlus();
            }
            ExpectToldOnceInTheNewGame();
            platform::Files::writeGate = {};
        }
    }
}

// The old game's notice of a full disk is not the new game's: a write of the restart that fails is told there, though
// the disk has room again by the time the new game has its tables.
TEST_F(SavedFiles, ARestartTellsOfItsFailedWriteThoughTheOldGameHadToldOfAnother) {
    StartInWorkshop();
    platform::Files::writeGate = [](const auto&) { return false; };
    ASSERT_TRUE(ShowsNoticeWithin(25));
    TapWhenReady("TipsWindow/Buttons/btnConfirm");

    platform::Files::writeGate = [hasFailed = false](const auto&) mutable { return std::exchange(hasFailed, true); };
    GameController::NewGamePlus();
    ExpectToldOnceInTheNewGame();
    platform::Files::writeGate = {};
}

// A restart whose new scene cannot load the tables still tells of the write that failed as the old scene went, with
// the reason that the load failed.
TEST_F(SavedFiles, ARestartWhoseTablesFailToLoadStillTellsOfItsFailedWrite) {
    StartInWorkshop();
    platform::Files::writeGate = [hasFailed = false](const auto&) mutable { return std::exchange(hasFailed, true); };
    platform::BuildSettings::Overlay(R"({"TableKey": "short"})");
    GameController::NewGamePlus();
    PassOpening();
    ASSERT_TRUE(ShowsNoticeWithin(10));
    EXPECT_EQ(NoticesShown(), 1);
    EXPECT_THAT(driver->TextOf("UIRoot/TipsWindow"), HasSubstr("存档密钥设置有误"));
    platform::Files::writeGate = {};
    // The load that failed is a fault by design.
    EXPECT_THAT(driver->Faults(), testing::ElementsAre(HasSubstr("TableKey")));
    Faults::Clear();
}

using ShippedGoods = WorkshopTest;

TEST_F(ShippedGoods, EachHasItsPicture) {
    StartInWorkshop();
    for (int row = 1; row <= ConfigController::GetMatrialDataCount(); ++row) EXPECT_TRUE(MaterialIcon(row)) << row;
    for (int row = 1; row <= ConfigController::GetSkillBookDataCount(); ++row) EXPECT_TRUE(SkillBookIcon(row)) << row;
}

}  // namespace
}  // namespace fc
