// Research, played by taps from prepared saves.
#include "engine/graphics/image.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/ports/screen_state.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/research/research_goods.h"
#include "screens/management/research/totem_goods.h"
#include "support/staff_steps.h"
#include "support/store_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using testing::HasSubstr;

constexpr const char* kNewsOk = "ResearchDoneTip(Clone)/Frame/btnOk";

class ResearchPlay : public WorkshopTest {
protected:
    // Looks the entry up by its name on each call, because opening the window can deal the rows to
    // other entries. It needs the window to be open.
    std::string ButtonOf(std::string_view name) { return EntryNamed(*this, "ResearchWindow", name) + "/btnResearch"; }

    // The entry may lie outside the visible part of the list, where it could not be tapped, so it
    // is scrolled into view first.
    void Begin(const std::string& button) {
        driver->ScrollTo(button);
        TapInTurn(*this, {button, "ResearchStartTip/Frame/btnOk"});
    }

    void CloseResearch() { TapWhenReady("ResearchPanel/btnClose"); }

    void Restart() {
        driver->Restart();
        PassOpening();
    }

    /// Confirms the news that comes within that time, which must come alone, and gives its title.
    std::string TakeNews(double atMostSeconds) {
        // News that came with it would share its path and leave no button to tap, so the news is counted either way.
        const bool isUp = ComesUp(*this, kNewsOk, atMostSeconds);
        EXPECT_EQ(ScreenState::resWindows.size(), isUp ? 1u : 0u);
        // Fatal assertions cannot be used in a function that returns a value, so an exception ends
        // the test here.
        if (!isUp) throw std::runtime_error("No news came up in time");
        // Has to be read before the tap, which closes the news.
        const std::string title = driver->TextOf("ResearchDoneTip(Clone)/Frame/textTitle");
        TapWhenReady(kNewsOk);
        return title;
    }

    void ExpectNoNews(double seconds) {
        EXPECT_FALSE(ComesUp(*this, kNewsOk, seconds));
        // News that comes together shares one path, so none of it can be tapped: it is counted as well.
        EXPECT_EQ(ScreenState::resWindows.size(), 0u);
    }
};

TEST_F(ResearchPlay, ARaceAndAPersonalityEachFinishOnceAcrossARestart) {
    // Row numbers count from 1 and table indices from 0, so row 6 here is index 5 in the checks
    // below.
    OpenForResearch(*this, kPersonalityTable, {6});
    StartInWorkshop();
    OpenFromMenu(*this, "btnResearch");
    Begin(ButtonOf("不死族"));
    CloseResearch();
    // The gap keeps the two ends apart, as TakeNews accepts just one piece of news at a time.
    driver->Step(5);
    OpenFromMenu(*this, "btnResearch");
    Begin(ButtonOf("好奇"));
    EXPECT_EQ(driver->TextOf(ButtonOf("不死族")), "剩余1周");
    EXPECT_FALSE(driver->CanTap(ButtonOf("好奇")));
    // The race costs 200 and the personality 80, both taken when the research starts.
    EXPECT_EQ(GameController::curPrestige, save.prestige - 200 - 80);

    Restart();
    EXPECT_FALSE(IsOpen(WindowType::ResearchWindow));
    EXPECT_EQ(TakeNews(15), "大魔神！不死族研究完毕");
    // The personality must still be locked here: the end of one research may not finish the other.
    EXPECT_EQ(driver->Table(kPersonalityTable)[5]["isUnlocked"], false);
    EXPECT_EQ(TakeNews(8), "大魔神！好奇研究完毕");
    EXPECT_EQ(driver->Table(kRaceTable)[1]["isUnlocked"], true);
    EXPECT_EQ(driver->Table(kPersonalityTable)[5]["isUnlocked"], true);
    // A timer that was set up twice by the restart would bring its news again within this time.
    ExpectNoNews(25);
}

TEST_F(ResearchPlay, ReshuffledAndNewEntriesNeitherLoseNorAddATimer) {
    OpenForResearch(*this, kRaceTable, {4});
    StartInWorkshop();
    OpenFromMenu(*this, "btnResearch");
    // The path stands for the entry itself, whatever race it shows later.
    const std::string button = ButtonOf("不死族");
    Begin(button);
    CloseResearch();
    driver->Step(3);
    // More rows get built, and the entry that started the first research is dealt another race.
    for (int row = 5; row <= 8; ++row) ConfigController::AvaliableMraceByIdx(row);
    int tries = 0;
    // Each opening deals the races anew, so the window is opened until the second race lands on
    // the entry that started the first. After 99 openings without luck the test fails.
    do {
        ASSERT_LT(++tries, 100);
        Ui().OpenWindow(WindowType::ResearchWindow);
    } while (ButtonOf("软泥族") != button);
    // The entry starts a second research while its first is still running; neither may replace the
    // other.
    Begin(button);
    CloseResearch();

    EXPECT_THAT(TakeNews(20), HasSubstr("不死族"));
    EXPECT_THAT(TakeNews(5), HasSubstr("软泥族"));
    ExpectNoNews(25);
}

TEST_F(ResearchPlay, ARowTakenUpByHandOnEveryEntryFinishesOnceInTheTimeItHasLeft) {
    OpenForResearch(*this, kPersonalityTable, {6, 7});
    // Four races open, to fill a second row of race entries, and the restore takes up the research of one.
    OpenForResearch(*this, kRaceTable, {5, 6});
    Rows(kRaceTable)[3].update({{"isAvResearch", true}, {"isResearching", true}, {"reSec", 40}});
    StartInWorkshop();
    // Marks row 6 as under research before the window opens, without a tap or a payment.
    ConfigController::DoResearchMsp(6);
    Open(WindowType::ResearchWindow);
    // Every entry of a grid is asked for the row under research, one of them twice and once more for a row that is
    // only open for research.
    const auto personalities = driver->Find("Personalities").AllInChildren<MspGoods>(true);
    const auto races = driver->Find("Races").AllInChildren<MRaceGoods>(true);
    // With fewer entries in a grid, too few of them would compete for the same row to make the
    // test meaningful.
    ASSERT_GE(personalities.size(), 4u);
    ASSERT_GE(races.size(), 4u);
    for (const auto& entry : personalities) entry->BeginMspResearchFromSave(6);
    // Row 6 is repeated on an entry that already took it up. Row 7 was never started, so the
    // request must have no effect, which the last check confirms.
    for (const int row : {6, 7}) personalities[0]->BeginMspResearchFromSave(row);
    // A race entry takes its row from GetIdx, so each is pointed to row 4 before it is asked to
    // resume.
    for (const auto& entry : races) {
        entry->GetIdx(4);
        entry->BeginResearchFromSave();
    }
    races[0]->BeginResearchFromSave();
    CloseResearch();

    // Together with the next line this pins the end to within two seconds of a full week. Several
    // timers on one row would shorten it, or bring the news more than once.
    ExpectNoNews(TimeController::weekTime - 2);
    EXPECT_EQ(TakeNews(4), "大魔神！好奇研究完毕");
    EXPECT_EQ(TakeNews(20), "大魔神！软泥族研究完毕");
    EXPECT_EQ(driver->Table(kRaceTable)[3]["isUnlocked"], true);
    EXPECT_EQ(driver->Table(kPersonalityTable)[5]["isUnlocked"], true);
    ExpectNoNews(25);
    EXPECT_EQ(driver->Table(kPersonalityTable)[6]["isUnlocked"], false);
}

TEST_F(ResearchPlay, NewsThatComesTogetherHoldsTheClockUntilAllIsConfirmed) {
    // These are table indices, so rows 2 and 4 are meant. Equal values make both researches end
    // together.
    for (const int row : {1, 3})
        Rows(kRaceTable)[row].update({{"isAvResearch", true}, {"isResearching", true}, {"reSec", 15}});
    StartInWorkshop();
    ASSERT_TRUE(driver->StepUntil([] { return ScreenState::resWindows.size() == 2; }, 15));
    for (int left = 2; left > 0; --left) {
        // Runs once with two pieces of news open and once with one. The week must stay at 1 both
        // times, so confirming the first may not start the clock again.
        driver->Step(30);
        EXPECT_EQ(ConfigController::GetTimeWW(), 1);
        driver->Tap(ScreenState::resWindows.back()->Path() + "/Frame/btnOk");
    }
    // A short step lets the game act on the last confirmation before the clock is checked.
    driver->Step(0.1);
    EXPECT_FALSE(TimeController::isStop);
}

TEST_F(ResearchPlay, TheLastTotemOutlastsARestartAndAddsASeat) {
    // Totem 5 is followed by the last one, 6, after which the entry has to read 已完成 and refuse
    // taps.
    save.totemId = 5;
    save.prestige = 2200;
    StartInWorkshop();
    OpenFromMenu(*this, "btnResearch");
    Begin("Totem/Item/btnResearch");
    EXPECT_EQ(driver->TextOf("Totem/Item/btnResearch"), "剩余3周");
    CloseResearch();
    // Lets one week pass, so the button goes from three weeks left to two. Reading two after the
    // restart proves that the progress was saved and not begun anew.
    ExpectNoNews(22);

    Restart();
    OpenFromMenu(*this, "btnResearch");
    EXPECT_EQ(driver->TextOf("Totem/Item/btnResearch"), "剩余2周");
    CloseResearch();
    EXPECT_EQ(TakeNews(42), "大魔神！七曜虚空阵研究完毕");
    EXPECT_EQ(SorcererController::instance->seats.size(), 7u);
    EXPECT_EQ(driver->Table("PlyaerInfoConfig.json")[0]["curTotemId"], 6);
    // The stored progress must be gone, or the next start would take the finished research up
    // again.
    EXPECT_EQ(driver->Setting("TotemTime"), nullptr);

    OpenFromMenu(*this, "btnResearch");
    EXPECT_EQ(driver->TextOf("Totem/Item/btnResearch"), "已完成");
    EXPECT_FALSE(driver->CanTap("Totem/Item/btnResearch"));
}

TEST_F(ResearchPlay, ATotemTakenUpAgainAndAgainIsBuiltOnce) {
    // Stored progress is enough for the start to resume the totem research.
    save.settings["TotemTime"] = 1;
    StartInWorkshop();
    // Taken before the totem is built, as the base for the comparison at the end.
    const size_t seats = SorcererController::instance->seats.size();
    Open(WindowType::ResearchWindow);
    // Fetched while the window is open and used after it has closed, so the entry must still exist
    // then.
    const Handle<TotemGoods> totem = driver->Find("ResearchWindow").TryGetInChildren<TotemGoods>();
    CloseResearch();
    // The restore took the research up; it is asked twice more, and once again while its end blinks, before the
    // totem is built.
    totem->GetReSave();
    totem->GetReSave();
    // The screen blinks after the time has run out and before the totem is built. A request in
    // that gap finds the research neither running nor done, which makes it the hardest moment to
    // ignore one.
    const auto isBlinking = [&] { return driver->Find("imgScreenBlink").Get<Image>().color.a > 0; };
    ASSERT_TRUE(driver->StepUntil(isBlinking, TimeController::weekTime + 1));
    totem->GetReSave();

    EXPECT_THAT(TakeNews(5), HasSubstr("研究完毕"));
    // More than a whole further week, so a second timer would have time to end and show itself.
    ExpectNoNews(TimeController::weekTime + 5);
    EXPECT_EQ(driver->Table("PlyaerInfoConfig.json")[0]["curTotemId"], 2);
    // Totem 2 may add just the difference between its seats and those of totem 1. Building twice
    // would add too many or move past totem 2.
    EXPECT_EQ(SorcererController::instance->seats.size(),
              seats + ConfigController::GetTotemSeatsCountByIdx(2) - ConfigController::GetTotemSeatsCountByIdx(1));
    EXPECT_EQ(driver->Setting("TotemTime"), nullptr);
}

TEST_F(ResearchPlay, TooLittlePrestigeChangesNothing) {
    // One less than the 200 that the race costs.
    save.prestige = 199;
    StartInWorkshop();
    OpenFromMenu(*this, "btnResearch");
    Begin(ButtonOf("不死族"));
    // The refusal comes after the start was confirmed, so neither the purse nor the row may have
    // been changed by then.
    EXPECT_EQ(driver->TextOf("UIRoot/TipsWindow/textTips"), "威望不足");
    EXPECT_EQ(GameController::curPrestige, 199);
    EXPECT_EQ(driver->Table(kRaceTable)[1]["isResearching"], false);
}

TEST_F(ResearchPlay, EntriesWithoutARowAreHidden) {
    Rows(kRaceTable)[1]["isAvResearch"] = false;
    OpenForResearch(*this, kPersonalityTable, {5, 6, 7, 8, 9});
    StartInWorkshop();
    // Counts afresh on each call, since every opening of the window can change which entries are
    // there.
    const auto entries = [&](const char* grid) { return driver->Find(grid).AllInChildren<ResearchGoods>().size(); };
    Open(WindowType::ResearchWindow);
    EXPECT_EQ(entries("Races"), 1u);
    EXPECT_EQ(entries("Personalities"), 6u);

    // With five rows unlocked, fewer are left than there were entries. Those filled at the first
    // opening must be hidden again, so six become four.
    for (int row = 5; row <= 9; ++row) ConfigController::UnlockMspByIdx(row);
    Open(WindowType::ResearchWindow);
    EXPECT_EQ(entries("Personalities"), 4u);
}

class ResearchLesson : public ResearchPlay {
protected:
    // Runs before the body of each test, which can still change the save. With no prestige at the
    // start, whatever appears later was granted by the lesson.
    ResearchLesson() {
        save.tutorial = GuidState::AfterHire;
        save.prestige = 0;
    }
};

TEST_F(ResearchLesson, GrantsThePriceAndFinishesAtOnce) {
    StartInWorkshop();
    OpenFromMenu(*this, "btnResearch");
    driver->Step(1);
    // Exactly the price of the race, so the purse is back at 0 once the research has been paid
    // for.
    EXPECT_EQ(GameController::curPrestige, 200);
    EXPECT_FALSE(driver->CanTap("Totem/Item/btnResearch"));
    Begin(ButtonOf("不死族"));
    // The lesson closes the window by itself, so no CloseResearch is needed before the news, which
    // comes within a second instead of after weeks.
    EXPECT_FALSE(IsOpen(WindowType::ResearchWindow));
    EXPECT_EQ(TakeNews(1), "大魔神！不死族研究完毕");
    EXPECT_EQ(GameController::curPrestige, 0);
    EXPECT_EQ(Tutorial::State(), GuidState::AfterResearch);
}

TEST_F(ResearchLesson, GrantsThePriceOnlyOnceAcrossAQuit) {
    StartInWorkshop();
    // The second round repeats the opening after a restart. A second grant would make 400 out of
    // the 200.
    for (int start = 0; start < 2; ++start) {
        if (start > 0) Restart();
        OpenFromMenu(*this, "btnResearch");
        driver->Step(1);
        EXPECT_EQ(GameController::curPrestige, 200);
    }
}

TEST_F(ResearchLesson, GoesOnAfterAQuitBetweenTheResearchAndItsNews) {
    StartInWorkshop();
    OpenFromMenu(*this, "btnResearch");
    Begin(ButtonOf("不死族"));
    // Quits after the payment but before the news is confirmed, the point where the lesson could
    // get stuck.
    Restart();
    OpenFromMenu(*this, "btnResearch");
    driver->Step(1);
    EXPECT_EQ(Tutorial::State(), GuidState::AfterResearch);
    EXPECT_FALSE(driver->IsShowing("ResearchWindow/Mask"));
    // The price was spent before the quit; opening the window again must not grant it a second
    // time.
    EXPECT_EQ(GameController::curPrestige, 0);
}

TEST_F(ResearchLesson, IsNotTaughtAgainDuringARestartsGreeting) {
    // Replaces the state set by the constructor: the player has come back and is being greeted, so
    // opening the window must neither start the lesson nor grant prestige.
    save.tutorial = GuidState::ComeBack;
    StartInWorkshop();
    const int prestige = GameController::curPrestige;
    Open(WindowType::ResearchWindow);
    EXPECT_FALSE(driver->IsShowing("ResearchWindow/Mask"));
    EXPECT_EQ(GameController::curPrestige, prestige);
    EXPECT_EQ(Tutorial::State(), GuidState::ComeBack);
}

}  // namespace
}  // namespace fc
