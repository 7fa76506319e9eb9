// The records window, the leaderboards and the reminder, played by taps from prepared saves.
#include "engine/graphics/image.h"
#include "game/leaderboard/server.h"
#include "support/environment_variable.h"
#include "support/staff_steps.h"
#include "support/store_steps.h"

namespace fc {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr Vec2 kListMiddle{270, 560};

using RecordsPlay = WorkshopTest;

TEST_F(RecordsPlay, TheJournalHasItsNewestLineOnTopAndOneDateAWeek) {
    // The rows are stored oldest first, and the second week holds two records. They must be in
    // place before the game starts from the save.
    Rows("RecordConfig.json") = nlohmann::json::parse(R"([
        {"ID": 1, "NickName": "8611", "year": 86, "month": 1, "week": 1, "records": ["甲"]},
        {"ID": 2, "NickName": "8612", "year": 86, "month": 1, "week": 2, "records": ["乙", "丙"]}])");
    StartInWorkshop();
    OpenFromMenu(*this, "btnRecord");
    // Both orders are reversed: week 2 comes before week 1, and within week 2 丙 comes before 乙.
    // The date of week 2 stands once, ahead of both its records.
    EXPECT_EQ(driver->TextOf("RecContent"), "86年1月2周 丙 乙 86年1月1周 甲");
}

TEST_F(RecordsPlay, AThousandBattleRecordsScrollWithAScreenfulOfRows) {
    GiveBattleRecords(*this, 1000);
    StartInWorkshop();
    OpenFromMenu(*this, "btnRecord");
    TapWhenReady("ToggleMBRec");
    const auto shown = [&] { return driver->TextOf("MBRecContent"); };
    EXPECT_THAT(shown(), StartsWith("怪兽1000 86年10月1周-87年11月3周  破坏指数：1000 怪兽999 "));

    // Dragging upwards moves the list towards older records, so the newest one has to leave the
    // built rows.
    driver->Drag({270, 800}, {270, 300});
    EXPECT_THAT(shown(), Not(HasSubstr("怪兽1000 ")));
    // The oldest record has the index 1. The colon belongs to the ending, so an index such as 11
    // does not stop the loop early. The limit of 300 turns keeps a list that no longer moves from
    // looping forever.
    for (int turns = 0; !shown().ends_with("破坏指数：1"); ++turns) {
        ASSERT_LT(turns, 300);
        driver->Wheel(kListMiddle, {0, -5});
        // Checked after every turn: between 8 and 15 rows may exist at a time, although there are
        // 1000 records.
        ASSERT_THAT(driver->Find("MBRecContent/Scroll/Viewport/Content").ChildCount(),
                    testing::AllOf(testing::Gt(7), testing::Lt(16)));
    }
    // The loop turned down by at most 300 x 5 = 1500, so this turn is far larger than needed and
    // the list has to stop at its top.
    driver->Wheel(kListMiddle, {0, 5000});
    EXPECT_THAT(shown(), StartsWith("怪兽1000 "));
}

TEST_F(RecordsPlay, OnlyUnlockedPicturesOpenAndCloseTakesOneLayerAtATime) {
    save.settings = {{"SummArt111", 1}};
    Rows("PlyaerInfoConfig.json")[0].update({{"monsPicId1", {2}}, {"monsPicId2", {23}}});
    StartInWorkshop();
    OpenFromMenu(*this, "btnRecord");
    TapInTurn(*this, {"ToggleArt", "btnMonsArt", "Cell8"});
    // A tap on a locked cell must not open the picture view; the next cell is unlocked and does.
    EXPECT_FALSE(driver->IsShowing("View"));
    TapWhenReady("Cell9");
    EXPECT_EQ(driver->Find("ImgArt/Art/Body").Get<Image>().sprite.Path(), "MonsterTexture/Undead/Undead3");
    EXPECT_FALSE(driver->IsShowing("ImgArt/Art/Back"));

    TapInTurn(*this, {"View/btnConfirm", "MonsArt/btnClose", "btnSummArt", "Cell18"});
    EXPECT_EQ(driver->TextOf("vocation"), "炼狱魔王");
    // The layers are listed from the top down and the same button is tapped each time. Checking
    // that a layer is still showing before its tap proves that the tap before it closed no more
    // than one.
    for (const char* layer : {"View", "SummArt", "RecAndArtWindow"}) {
        EXPECT_TRUE(driver->IsShowing(layer)) << layer;
        TapWhenReady("RecAndArtWindow/btnClose");
        EXPECT_FALSE(driver->IsShowing(layer)) << layer;
    }
}

class BoardsPlay : public WorkshopTest {
protected:
    void OpenBoards() {
        StartInWorkshop();
        OpenFromMenu(*this, "btnRank");
    }

    void WaitForList(std::string_view panel) {
        // The text of a panel stays empty until its list has been filled in, so this waits for the
        // reply and its display together.
        ASSERT_TRUE(driver->StepUntil([&] { return !driver->TextOf(panel).empty(); }, 120));
    }

    void WaitForOutput() {
        // Asks the received list itself and not the window, so it also works when another board is
        // shown or the window is gone.
        ASSERT_TRUE(driver->StepUntil([] { return !Server::SortedList(RankType::HatchNum).empty(); }, 120));
    }
};

TEST_F(BoardsPlay, EachBoardListsItsPlayersAndTheOwnPlace) {
    // Has to exist before the window opens and to live until the end of the test, since later tabs
    // need their lists too.
    const BoardServer server(*this);
    OpenBoards();
    WaitForList("Board/Hatch");
    EXPECT_THAT(driver->TextOf("Board/Hatch"),
                StartsWith("<b>魔王</b> 50 深渊大领主2 49 深渊大领主3 48 4 深渊大领主4 47"));
    // The first three places carry no number in the text; numbers begin with 4. The own score of
    // 48 equals that of the third line, so the own bar shows the third medal instead of a number.
    EXPECT_EQ(driver->TextOf("rankBarSelf"), "大魔王 48");
    EXPECT_EQ(driver->Find("rankBarSelf/imgRank").Get<Image>().sprite.Path(), "Icons/Medal/3");

    TapWhenReady("toggleMonsterAbt");
    WaitForList("Board/MonsterAbt");
    // Place 10 is beyond the medals, so here the number is part of the text.
    EXPECT_EQ(driver->TextOf("rankBarSelf"), "10 大魔王 41000 1 2 3 4 5");

    TapWhenReady("toggleSummonerAbt");
    WaitForList("Board/SummonerAbt");
    EXPECT_THAT(driver->TextOf("Board/SummonerAbt"), StartsWith("<b>魔王</b> 500 6 7 8 "));
    EXPECT_EQ(driver->TextOf("textOutBar"), "大魔神，有点遗憾，您暂时未出现在榜上！");

    TapWhenReady("RankWindow/btnClose");
    OpenFromMenu(*this, "btnRank");
    // The window was closed on another tab, yet it must open on the first board again.
    EXPECT_TRUE(driver->IsShowing("Board/Hatch"));
}

TEST_F(BoardsPlay, OfflineEachBoardSaysSo) {
    OpenBoards();
    // No board server is set up in this test. The first board comes last, so it is also reached by
    // switching back to it.
    for (const char* tab : {"toggleMonsterAbt", "toggleSummonerAbt", "toggleHatch"}) {
        TapWhenReady(tab);
        EXPECT_TRUE(driver->IsShowing("datanNull")) << tab;
        EXPECT_EQ(driver->TextOf("textOutBar"), "暂无数据") << tab;
    }
}

TEST_F(BoardsPlay, ALateReplyLeavesTheShownBoardAlone) {
    BoardServer server(*this);
    // Set before the window opens, so that the reply for the first board cannot arrive before the
    // tab is changed.
    server.holdsOutputBoard = true;
    OpenBoards();
    TapWhenReady("toggleMonsterAbt");
    WaitForList("Board/MonsterAbt");
    // Takes the text of the whole window, so a late change in the own bar counts as well as one in
    // the list.
    const std::string before = driver->TextOf("RankWindow");
    server.holdsOutputBoard = false;
    // Without this wait the comparison could run before the late reply arrived and would prove
    // nothing.
    WaitForOutput();
    EXPECT_EQ(driver->TextOf("RankWindow"), before);
}

TEST_F(BoardsPlay, AReplyForADestroyedWindowIsDropped) {
    BoardServer server(*this);
    server.holdsOutputBoard = true;
    OpenBoards();
    // The window goes while its reply is still held back. Once the reply is let through, the
    // handler must get by without the window; running to the end without a crash is the actual
    // check here.
    driver->Find("RankWindow").Destroy();
    server.holdsOutputBoard = false;
    WaitForOutput();
}

using ReminderPlay = WorkshopTest;

TEST_F(ReminderPlay, WaitsForAStorePageAndThenShowsUntilEitherButtonHasAnsweredIt) {
    // With no opener on the path, the confirm starts no browser.
    const EnvironmentVariable path("PATH", folder.Path().c_str());
    Start().Step(5);
    EXPECT_TRUE(driver->CanTap("btnStart"));
    // Without a store page no reminder is shown, and it must not be recorded as answered either,
    // or it would be missing once a page exists.
    EXPECT_TRUE(driver->Setting("makeAnappointment2").is_null());
    driver->Quit();

    GiveStorePage(*this);
    for (const std::string button : {"btnClose", "btnConfirm"}) {
        // Written anew for each button; otherwise the answer of the first round would keep the
        // reminder from showing in the second.
        folder.Write("settings.json", R"({"makeAnappointment2": ""})");
        Start().Step(5);
        driver->Tap("Appointment/TipsWindow/" + button);
        EXPECT_TRUE(driver->CanTap("btnStart"));
        // This start keeps the settings left by the tap, so a reachable title button means that
        // the answer was remembered.
        Start().Step(5);
        EXPECT_TRUE(driver->CanTap("btnStart"));
        driver->Quit();
    }
}

}  // namespace
}  // namespace fc
