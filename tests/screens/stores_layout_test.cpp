/*
 * Brings the research, store, record and ranking windows on screen and hands each to the layout
 * check in window_layout.h. Tapping, News and Board do nothing to a game themselves: each returns
 * a Step, which the check runs later on its own fixture. Most Steps begin with the same late game,
 * whose save and tables are filled in before the start; windows are opened and tapped only
 * afterwards. The macro calls at the end pair a case name and the object to check with such a
 * Step.
 */
#include "screens/main/windows/ui_controller.h"
#include "screens/management/research/research_tips.h"
#include "screens/window_layout.h"
#include "support/store_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

using Step = std::function<void(WorkshopTest&)>;

/// A late game: long prices, plenty to research, and something in each gallery and on the cup shelf.
void StartLateGame(WorkshopTest& game) {
    // This replaces the whole save, so the settings have to follow it; set earlier, they would be
    // wiped.
    game.save = {.coin = 9'999'999, .totemId = 5};
    game.save.settings = {{"SummArt2", 1}, {"SummArt7", 1},    {"SummArt111", 1},
                          {"mysKey2", 1},  {"count_mstz", 12}, {"yrTopData_3", 98'765'432}};
    OpenForResearch(game, kRaceTable, {3, 8});
    OpenForResearch(game, kPersonalityTable, {6, 12, 15, 19, 20});
    game.Rows(kRaceTable)[0]["imgIdCurLevel"] = {0, 1, 2, 3, 4, 0};
    // The update writes these two keys and leaves the other fields of the row as they were.
    game.Rows("PlyaerInfoConfig.json")[0].update(
        {{"monsPicId1", {1, 2, 4}}, {"monsPicId2", {11, 12, 13, 15, 22, 26, 41}}});
    // The table is replaced, not extended: two records remain, one with a single short entry and
    // one with three, among them a very long sentence.
    game.Rows("RecordConfig.json") = nlohmann::json::parse(R"([
        {"ID": 1, "NickName": "8611", "year": 86, "month": 1, "week": 1, "records": ["招募阿骨"]},
        {"ID": 2, "NickName": "120123", "year": 120, "month": 12, "week": 3, "records": [
            "开始制造怪兽", "怪兽在麦穗村吃光了全村的麦子，又顺路拆掉了村长家刚修好的屋顶，村民们决定搬家", "该季度结算工资1200金"]}])");
    GiveBattleRecords(game, 12);
    game.StartInWorkshop();
}

// The paths are tapped in order, so a later one may name a control that appears only through an
// earlier tap: "Item7/btnBuy" brings up the window that holds "GoodsDetailsWindow/btnConfirm".
// Without paths the window is just opened. The captures are copies because the Step runs long
// after this call has returned.
Step Tapping(WindowType window, std::vector<std::string> taps = {}) {
    return [=](WorkshopTest& game) {
        StartLateGame(game);
        game.Open(window);
        for (const std::string& path : taps) {
            game.Play().ScrollTo(path);
            game.TapWhenReady(path);
        }
        game.Play().Step(1.5);
    };
}

// The queue is asked for only when the Step runs, after the late game has started, and fill
// decides which kind of news is shown.
Step News(std::function<void(ResearchDoneTip&)> fill) {
    return [=](WorkshopTest& game) {
        StartLateGame(game);
        fill(ResearchDoneTip::Queue());
        game.Play().Step(1);
    };
}

Step Board(const char* tab) {
    return [=](WorkshopTest& game) {
        // The server lives only until the Step returns, so whatever the board needs from it must
        // have arrived by then; hence the wait for the label below.
        const BoardServer server(game);
        game.StartInWorkshop();
        game.Open(WindowType::RankWindow);
        game.TapWhenReady(tab);
        game.Play().StepUntil([&] { return game.Play().IsShowing("RankWindow/textLabel"); }, 60);
        game.Play().Step(0.1);
    };
}

void ShowReminder(WorkshopTest& game) {
    // The store page is given before the start, since the reminder comes up by itself, without a
    // window being opened.
    GiveStorePage(game);
    game.Start().StepUntil([&] { return game.Play().CanTap("Appointment/TipsWindow/btnClose"); }, 10);
    game.Play().Step(1);
}

void ShowEmptyJournal(WorkshopTest& game) {
    // StartLateGame is left out here, so the window opens on the fixture's own save and tables.
    game.StartInWorkshop();
    game.Open(WindowType::RecAndArtWindow);
}

using enum WindowType;
// A clone is named after its source with "(Clone)" behind it, and the check has to look at the
// clone.
constexpr const char* kNewsCopy = "ResearchDoneTip(Clone)";

// Each case runs once in each script, so these seven make fourteen tests. Three of them reach the
// same ResearchStartTip from different rows.
CHECK_WINDOW_LAYOUTS(Research, WindowCase{"Research", "ResearchWindow", Tapping(ResearchWindow)},
                     WindowCase{"AskRace", "ResearchStartTip",
                                Tapping(ResearchWindow, {"Races/Row/Item1/btnResearch"})},
                     WindowCase{"AskPersonality", "ResearchStartTip",
                                Tapping(ResearchWindow, {"Personalities/Row/Item1/btnResearch"})},
                     WindowCase{"AskTotem", "ResearchStartTip", Tapping(ResearchWindow, {"Totem/Item/btnResearch"})},
                     WindowCase{"RaceNews", kNewsCopy,
                                News([](auto& tip) { tip.InitOrUpdate(ConfigController::GetMonsterRaceByIdx(2)); })},
                     WindowCase{"PersonalityNews", kNewsCopy, News([](auto& tip) { tip.InitOrUpdateMsp(1); })},
                     WindowCase{"TotemNews", kNewsCopy, News([](auto& tip) { tip.InitOrUpdateTotem(4); })});

// IAPWindow is checked twice, opened directly and by the button of a store that is already open.
CHECK_WINDOW_LAYOUTS(Stores, WindowCase{"Store", "NormalStoreWindow", Tapping(NormalStoreWindow)},
                     WindowCase{"MysteryStore", "MysteryStoreWindow", Tapping(MysteryStoreWindow)},
                     WindowCase{"Exchange", "ExchangeTip", Tapping(NormalStoreWindow, {"btnB"})},
                     WindowCase{"GoodsDetails", "GoodsDetailsWindow", Tapping(NormalStoreWindow, {"Item7/btnBuy"})},
                     WindowCase{"Package", "BigPackageWindow",
                                Tapping(NormalStoreWindow, {"Item7/btnBuy", "GoodsDetailsWindow/btnConfirm"})},
                     WindowCase{"DiamondPacks", "IAPWindow", Tapping(IAPWindow)},
                     WindowCase{"DiamondPacksOverStore", "IAPWindow", Tapping(NormalStoreWindow, {"btnIAPStore"})},
                     WindowCase{"Reminder", "Appointment", ShowReminder});

// SummonerStory shows the longest way in: the art tab, the summoners, cell 18, then its story.
// OfflineBoard opens the ranking without a BoardServer.
CHECK_WINDOW_LAYOUTS(Records, WindowCase{"Journal", "RecAndArtWindow", Tapping(RecAndArtWindow)},
                     WindowCase{"EmptyJournal", "RecAndArtWindow", ShowEmptyJournal},
                     WindowCase{"Doors", "RecAndArtWindow", Tapping(RecAndArtWindow, {"ToggleArt"})},
                     WindowCase{"Cups", "RecAndArtWindow", Tapping(RecAndArtWindow, {"ToggleCup"})},
                     WindowCase{"Battles", "RecAndArtWindow", Tapping(RecAndArtWindow, {"ToggleMBRec"})},
                     WindowCase{"Summoners", "SummArt", Tapping(RecAndArtWindow, {"ToggleArt", "btnSummArt"})},
                     WindowCase{"SummonerStory", "SummArt/View",
                                Tapping(RecAndArtWindow, {"ToggleArt", "btnSummArt", "Cell18", "btnStory"})},
                     WindowCase{"SummonerFigure", "SummArt/View",
                                Tapping(RecAndArtWindow, {"ToggleArt", "btnSummArt", "Cell2", "btnChara"})},
                     WindowCase{"Monsters", "MonsArt", Tapping(RecAndArtWindow, {"ToggleArt", "btnMonsArt"})},
                     WindowCase{"Monster", "MonsArt/View",
                                Tapping(RecAndArtWindow, {"ToggleArt", "btnMonsArt", "Cell5"})},
                     WindowCase{"OutputBoard", "RankWindow", Board("toggleHatch")},
                     WindowCase{"MonsterBoard", "RankWindow", Board("toggleMonsterAbt")},
                     WindowCase{"SummonerBoard", "RankWindow", Board("toggleSummonerAbt")},
                     WindowCase{"OfflineBoard", "RankWindow", Tapping(RankWindow)});

}  // namespace
}  // namespace fc
