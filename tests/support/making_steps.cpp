/*
 * Adds monster rows to a save that is still in memory, then drives the plan and the making with
 * taps. The row functions must run before the start, because that is when the tables are written.
 * The rest needs a running game. The plan is filled first and authorized next, after which a
 * polling loop runs the game and confirms what interrupts it.
 */
#include "support/making_steps.h"

#include "game/field/monstereak_controller.h"

namespace fc {
namespace {

// `PlayUntil` taps the first of these that a touch gets to, so the order decides when several show
// at once.
constexpr std::string_view kConfirmButtons[] = {
    "TipsWindow/Buttons/btnConfirm", "TarMapTip/Buttons/btnConfirm",  "BragAboutTip/Buttons/btnConfirm",
    "MspTip/Buttons/btnConfirm",     "MraceTip/Buttons/btnConfirm",   "MskillTip/Buttons/btnConfirm",
    "Tip/Image/btnConfirm",          "SkillTimeWindow/btnConfirm",    "BallCollectionEndWin/btnConfirm",
    "GiveMakeWindow/btnNext",        "HatchDoneWindow/btnConfirm",    "Choices/btnSt",
    "resTipPanel/btnConfirm",        "IncursionDoneWindow/btnConfirm"};

}  // namespace

nlohmann::json& SaveMonsterInField(WorkshopTest& game, const std::string& name) {
    // Keys come from the first row of the table in the chosen language, so `options.language` must
    // be set before this.
    const auto firstKey = [&](const std::string& file) { return game.Rows(file).front()["NickName"]; };
    nlohmann::json& rows = game.Rows("PlayerMonsterConfig.json");
    nlohmann::json row{{"ID", rows.size() + 1},
                       {"NickName", name},
                       {"race", firstKey("MonsterLockerConfig.json")},
                       {"sp", firstKey("MspLockerConfig.json")},
                       {"tar", firstKey("TarkingdomConfig.json")},
                       {"imgIdx", 3},
                       {"curHp", 50},
                       {"birth", "生于86年1月1周"}};
    for (const char* attribute : {"hp", "atk", "def", "intell", "spd", "chr"}) row[attribute] = 50;
    rows.push_back(row);
    // A later `push_back` on this table can move its rows, so finish adjusting one monster before
    // saving the next.
    return rows.back();
}

nlohmann::json& SaveMaking(WorkshopTest& game, float progress) {
    // A making is a monster row with no name yet, whose "curHp" holds the progress instead of 50.
    nlohmann::json& row = SaveMonsterInField(game, "");
    row.update({{"isOnHatch", true}, {"curHp", progress}});
    return row;
}

void FillPlan(WorkshopTest& game, int method) {
    for (const std::string& choice :
         std::vector<std::string>{"zone1", "btnRace1", "btnSp1", "btnStrengthen" + std::to_string(method)}) {
        game.TapWhenReady(choice);
        game.TapWhenReady("btnNextStep");
    }
}

void AuthorizePlan(WorkshopTest& game) {
    game.TapWhenReady("btnNextStep");
    game.TapWhenReady("Image/Anufacture");
    game.Play().StepUntil([&] { return !game.IsOpen(WindowType::IncursionWindow); }, 5);
    game.Play().Step(0.5);
}

// Works in rounds of half a second, so 200 seconds allow 400. A button is tapped only after a
// round in which `isDone` stayed false, and at most one a round, so nothing is confirmed once the
// goal is reached.
bool PlayUntil(WorkshopTest& game, const std::function<bool()>& isDone, double atMostSeconds) {
    constexpr double kPause = 0.5;
    Driver& driver = game.Play();
    for (double waited = 0; waited < atMostSeconds; waited += kPause) {
        if (isDone() || driver.StepUntil(isDone, kPause)) return true;
        const auto* button = std::ranges::find_if(kConfirmButtons, [&](auto path) { return driver.CanTap(path); });
        if (button != std::end(kConfirmButtons)) driver.Tap(*button);
    }
    return false;
}

bool PlayUntilOpen(WorkshopTest& game, WindowType window) {
    const bool hasOpened = PlayUntil(game, [&] { return game.IsOpen(window); });
    game.Play().Step(1);
    return hasOpened;
}

// New monsters are taken to be at the end of the list, which must not be empty.
Monstereak& NewestMonster() { return *MonstereakController::monsList.at(MonstereakController::monsList.size() - 1); }

}  // namespace fc
