/*
 * Plays the tutorial as a player would, by tapping the guide's bubble, typing a name and pressing
 * buttons, and reads back the texts, the settings and the game's static counters. A test begins
 * either as a new player or from a tutorial state put into the save before the start.
 */
#include "engine/base/strings.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "screens/main/tutorial/guide_lines.h"
#include "support/workshop_test.h"

namespace fc {
namespace {

using testing::HasSubstr;

constexpr std::string_view kBubble = "GuidWindow/btnDialog";

class TutorialTest : public WorkshopTest {
protected:
    std::string Words() const { return driver->TextOf("textWords"); }

    void StartIn(GuidState state) {
        // The state has to be in the save before the start. A test may call this again to begin a
        // new game from another state.
        save.tutorial = state;
        StartInWorkshop();
    }

    /// Passes the opening of a restart, quits, and passes it again.
    void QuitAtTheGreeting() {
        PassOpening();
        driver->Restart();
        PassOpening();
    }
};

TEST_F(TutorialTest, NamesTheLordGrantsCoinAndLeadsToTheCreateButton) {
    StartAsNewPlayer();
    EXPECT_EQ(driver->Setting("fst"), 1);
    TapWhenReady(kBubble);
    TapWhenReady(kBubble);

    TapWhenReady("btnName");
    EXPECT_EQ(Words(), "您的名字？魔神大人？");
    // Spaces alone, of either script, are no name either.
    constexpr std::string_view kSpaces = " \u3000 ";
    driver->Type(kSpaces);
    TapWhenReady("btnName");
    driver->Step(0.5);
    EXPECT_EQ(Words(), "您的名字？魔神大人？");
    EXPECT_TRUE(driver->CanTap("btnName"));
    // One Backspace takes away one character, not one byte: the three spaces are five bytes in
    // UTF-8 but need three presses.
    for (size_t left = DecodeUtf8(kSpaces).size(); left > 0; --left) driver->PressKey(Key::Backspace);
    driver->Type("一二三四五六七八");
    TapWhenReady("btnName");
    EXPECT_THAT(Words(), HasSubstr("这么长的名字"));
    // Eight characters are refused but stay in the field, so one Backspace leaves the seven that
    // are accepted, this time by Enter instead of the button.
    driver->PressKey(Key::Backspace);
    driver->PressKey(Key::Enter);
    driver->Step(0.5);
    EXPECT_THAT(Words(), HasSubstr("一二三四五六七大人"));
    EXPECT_EQ(driver->Table("PlyaerInfoConfig.json")[0]["NickName"], "一二三四五六七");

    // Taps once for each line before kCreateButton, whose own line must stay up for the checks
    // below.
    for (int line = guide_line::kNamed; line < guide_line::kCreateButton; ++line) TapWhenReady(kBubble);
    EXPECT_EQ(driver->TextOf("textMoney"), "15000");
    EXPECT_THAT(driver->Controls(), testing::ElementsAre(testing::Field(&ControlInfo::label, "制造")));
}

TEST_F(TutorialTest, TheButtonsOpenAsItGoesOn) {
    StartIn(GuidState::Incursion);
    EXPECT_TRUE(driver->CanTap("btnCreate"));
    // Neither button may be free yet, so the check fails if even one of them can be tapped.
    EXPECT_FALSE(driver->CanTap("btnSumm") || driver->CanTap("btnMenu"));

    // A start after the first incursion takes up the lesson on hiring.
    StartIn(GuidState::AfterIncursion);
    EXPECT_FALSE(driver->CanTap("btnSumm"));
    TapWhenReady(kBubble);
    EXPECT_TRUE(driver->CanTap("btnSumm"));
}

TEST_F(TutorialTest, AWaitingLineRunsItsActionOnceAndLetsTimeRun) {
    StartIn(GuidState::Incursion);
    int runs = 0;
    Tutorial::ShowLine(guide_line::kSpiritBalls, [&] { ++runs; });
    driver->Step(1);
    EXPECT_TRUE(TimeController::isStop);

    driver->Tap(kBubble);
    EXPECT_FALSE(driver->CanTap(kBubble));
    // The count is read only after more time has passed, so an action that ran again on a later
    // frame would show as 2.
    driver->Step(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(TimeController::isStop);
}

TEST_F(TutorialTest, NoButtonCutsTheClosingLinesShortAndTheMenuIsFreeAfterThem) {
    StartIn(GuidState::AfterHire);
    TapWhenReady("btnMenu");
    EXPECT_TRUE(driver->CanTap("btnResearch"));
    EXPECT_FALSE(driver->CanTap("btnSet"));
    TapWhenReady("btnMenu");

    Tutorial::ShowLine(guide_line::kResearchDone);
    Tutorial::SetTheGuidState(GuidState::AfterResearch);
    // Each button is tapped while the closing lines are up; if a tap ended them early, the grants
    // checked below would be missing.
    for (const char* button : {"btnMenu", "btnCreate", "btnSumm"}) TapWhenReady(button);
    while (driver->CanTap(kBubble)) driver->Tap(kBubble);
    EXPECT_EQ(driver->Setting("fst"), 0);
    // The save still holds the values from before the start, so the differences are exactly what
    // the tutorial granted.
    EXPECT_EQ(GameController::curPrestige, save.prestige + 250);
    EXPECT_EQ(GameController::curDiamond, save.diamond + 150);

    TapWhenReady("btnMenu");
    TapWhenReady("btnSet");
    EXPECT_TRUE(IsOpen(WindowType::SettingWindow));
}

TEST_F(TutorialTest, EachRestartIsGreetedWithItsGrantEvenAfterAQuit) {
    StartInWorkshop();
    GameController::RestartAfterBankruptcy();
    QuitAtTheGreeting();
    // Read before the greeting is tapped away, this is the base for both restarts: the first adds
    // nothing to it, the second 150.
    const int shippedPrestige = GameController::curPrestige;
    // A tap on another button must leave the greeting and its words in place.
    TapWhenReady("btnCreate");
    EXPECT_EQ(Words(), "欢迎回来，魔神大人~");
    TapWhenReady(kBubble);
    EXPECT_EQ(std::tuple(GameController::curCoin, GameController::curPrestige, GameController::curDiamond),
              std::tuple(5000, shippedPrestige, 0));

    Open(WindowType::SettingWindow);
    driver->Tap("btnNgp");
    QuitAtTheGreeting();
    TapWhenReady(kBubble);
    EXPECT_EQ(std::tuple(GameController::curCoin, GameController::curPrestige, GameController::curDiamond),
              std::tuple(5000, shippedPrestige + 150, 150));
    EXPECT_EQ(driver->Setting("fst"), 0);
    EXPECT_EQ(driver->Table("PlyaerInfoConfig.json")[0]["NickName"], "大魔王");
}

TEST_F(TutorialTest, TheStoryTellsItselfAndATapSkipsOneLineForANewPlayer) {
    StartOnTitle();
    driver->Tap("btnStart");
    // Long enough for the story's first line to be on screen, which is then compared with the line
    // after the tap.
    driver->Step(12);
    const std::string first = driver->TextOf("connectText");
    driver->Tap("ConnectWindow/btnDialog");
    driver->Step(5);
    EXPECT_THAT(driver->TextOf("connectText"), testing::AllOf(testing::Ne(first), testing::Ne("")));
    // No further taps are made: the rest of the story has to reach the game by itself.
    EXPECT_TRUE(driver->StepUntil([] { return GameController::gameStart; }, 60));
}

}  // namespace
}  // namespace fc
