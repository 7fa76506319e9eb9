/*
 * Brings the windows of a making, from the plan to the end of the incursion, into chosen states
 * and hands each state to the layout check as a named case. Where a step needs special tables or a
 * special save, it edits them before StartInWorkshop, and only then opens a window or plays on
 * until the game opens it. Some steps continue others: the duel goes on from the encounter, and
 * the leader at work from the leader choice.
 */
#include "game/field/monstereak.h"
#include "game/making/making.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/main/windows/window_roles.h"
#include "screens/window_layout.h"
#include "support/making_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

// Eight characters, as the text itself says. It fills the name labels in the encounter, duel and
// incursion result cases.
constexpr const char* kLongestName = "八个字的长长名字";

void UnlockEverything(WorkshopTest& game) {
    for (const char* file : {"MonsterLockerConfig.json", "MspLockerConfig.json", "TarkingdomConfig.json"}) {
        for (auto& row : game.Rows(file)) row["isUnlocked"] = true;
    }
}

/// A filled plan, late in the game, on the page that this button leads to.
auto ShowPlanPage(const std::string& button) {
    // The button is captured by value: the cases pass a literal, so the string is a temporary that
    // is gone before the lambda runs.
    return [button](WorkshopTest& game) {
        UnlockEverything(game);
        // Taken by reference, so the edits land in the table itself. The flag lists of row 11 keep
        // their lengths and only turn true throughout.
        auto& zones = game.Rows("TarkingdomConfig.json");
        zones[1].update({{"population", 0}, {"unlockedProcess", 100}});
        for (const char* flags : {"defMraceUnlocks", "weaknessUnlocks"}) {
            zones[11][flags] = std::vector(zones[11][flags].size(), true);
        }
        game.StartInWorkshop();
        game.Open(WindowType::IncursionWindow);
        FillPlan(game, 5);
        game.TapWhenReady("bar2");
        game.TapWhenReady("MapPanel");
        // The list is scrolled first, so that zone12 is in view for the tap.
        game.Play().ScrollTo("zone12");
        // The wanted page comes last, after the zone and the ratio page. For the PlanRatio case
        // this means that RatioPanel is tapped twice.
        for (const std::string& tap : {std::string("zone12"), std::string("RatioPanel"), button})
            game.TapWhenReady(tap);
    };
}

void ShowZoneInfo(WorkshopTest& game) {
    game.StartInWorkshop();
    game.Open(WindowType::IncursionWindow);
    game.TapWhenReady("zone2");
}

void ShowSelection(WorkshopTest& game) {
    UnlockEverything(game);
    game.StartInWorkshop();
    game.Open(WindowType::HatchWindow);
    game.TapWhenReady("btnMonsterKinds");
    game.TapWhenReady("btnOption2");
}

// A progress of 0.19 lies shortly before a leader pick, so little play is needed until the game
// opens the window by itself.
void ShowLeaders(WorkshopTest& game) {
    game.save.staff = 3;
    SaveMaking(game, 0.19f);
    game.StartInWorkshop();
    PlayUntilOpen(game, WindowType::SkillTimeWindow);
}

void ShowLeaderAtWork(WorkshopTest& game) {
    ShowLeaders(game);
    game.TapWhenReady("SkillTimeWindow/btnConfirm");
    // The button cannot be tapped while the leader performs, so its return marks the end of the
    // performance.
    game.Play().StepUntil([&] { return game.Play().CanTap("SkillTimeWindow/btnConfirm"); }, 30);
    game.Play().Step(2);
}

void ShowBallBonus(WorkshopTest& game) {
    game.StartInWorkshop();
    game.Open(WindowType::BallCollectionEndWin);
}

void ShowMarks(WorkshopTest& game) {
    game.StartInWorkshop();
    // The four marks cover one, two and three digits, and are set before the window opens to show
    // them.
    FindScreen<MarksScreen>()->GetScores({9, 48, 77, 100});
    game.Open(WindowType::GiveMakeWindow);
    game.Play().Step(4);
}

// Gives back the row it was handed, so a caller can chain further edits to it, as ShowMakingResult
// does with the strengthenId.
nlohmann::json& WithLateGameNumbers(nlohmann::json& monster) {
    for (const char* attribute : {"hp", "atk", "def", "intell", "spd", "chr"}) monster[attribute] = 12345;
    monster.update({{"skillLevel_A", 5}, {"skillTableId_A", 3}, {"skillLevel_B", 2}, {"skillTableId_B", 4}});
    return monster;
}

void ShowMakingResult(WorkshopTest& game) {
    WithLateGameNumbers(SaveMaking(game, 0.95f))["strengthenId"] = 5;
    game.StartInWorkshop();
    PlayUntilOpen(game, WindowType::GiveMakeWindow);
    // This has to fall between the two windows: the monster must exist by now, and the result
    // window must not have shown its picture yet. Picture 6 at level 5 is the pair that brings the
    // large burst.
    NewestMonster().InitSprite(NewestMonster().kind, 6, 5);
    PlayUntilOpen(game, WindowType::HatchDoneWindow);
}

void ShowCard(WorkshopTest& game) {
    auto& zone = game.Rows("TarkingdomConfig.json")[8];
    zone.update({{"population", 9'000'000}, {"populationStart", 9'000'000}});
    // The health left equals the full 12345, so the monster starts unhurt and the play below runs
    // until it has lost over 70 percent.
    WithLateGameNumbers(SaveMonsterInField(game)).update({{"tar", zone["NickName"]}, {"curHp", 12345}});
    game.StartInWorkshop();
    PlayUntil(game, [] { return NewestMonster().fhp < NewestMonster().fmhp * 0.3f; });
}

void ShowEncounter(WorkshopTest& game) {
    SaveMonsterInField(game, kLongestName);
    game.StartInWorkshop();
    NewestMonster().GetEncounter();
    game.Play().Step(1);
}

void ShowDuel(WorkshopTest& game) {
    ShowEncounter(game);
    game.TapWhenReady("btnSt");
    game.Play().Step(1);
}

void ShowEvent(WorkshopTest& game) {
    game.StartInWorkshop();
    Ui().ShowEventTips(*ConfigController::GetOneEventInfo(RandomEventType::GlobalPhase), {}, {});
    game.Play().Step(1);
}

// The monster goes in with 5 health left, so the population decides the outcome: 2000 gives the
// Death case, 30 the Conquest case.
auto ShowIncursionResult(int population) {
    return [population](WorkshopTest& game) {
        game.Rows("TarkingdomConfig.json")[0]["population"] = population;
        SaveMonsterInField(game, kLongestName)["curHp"] = 5;
        game.StartInWorkshop();
        PlayUntilOpen(game, WindowType::IncursionDoneWindow);
        Ui().CloseWindow(WindowType::TarMapTip);
    };
}

// Each case holds its name, the window to check and the step that leads there. Cases on one window
// differ only in state, such as the six pages of IncursionWindow.
CHECK_WINDOW_LAYOUTS(Making, WindowCase{"PlanZone", "IncursionWindow", ShowPlanPage("MapPanel")},
                     WindowCase{"PlanRace", "IncursionWindow", ShowPlanPage("RacePanel")},
                     WindowCase{"PlanPersonality", "IncursionWindow", ShowPlanPage("TraitsPanel")},
                     WindowCase{"PlanMethod", "IncursionWindow", ShowPlanPage("StrengthenPanel")},
                     WindowCase{"PlanRatio", "IncursionWindow", ShowPlanPage("RatioPanel")},
                     WindowCase{"PlanAuthorize", "IncursionWindow", ShowPlanPage("btnNextStep")},
                     WindowCase{"ZoneInfo", "TarInfoWindow", ShowZoneInfo},
                     WindowCase{"Selection", "HatchWindow", ShowSelection},
                     WindowCase{"Leaders", "SkillTimeWindow", ShowLeaders},
                     WindowCase{"LeaderAtWork", "SkillTimeWindow", ShowLeaderAtWork},
                     WindowCase{"BallBonus", "BallCollectionEndWin", ShowBallBonus},
                     WindowCase{"Marks", "GiveMakeWindow", ShowMarks},
                     WindowCase{"MakingResult", "HatchDoneWindow", ShowMakingResult},
                     WindowCase{"Card", "Cards", ShowCard}, WindowCase{"Encounter", "EncounterWindow", ShowEncounter},
                     WindowCase{"Duel", "EncounterWindow", ShowDuel}, WindowCase{"Event", "EventTip", ShowEvent},
                     WindowCase{"Death", "IncursionDoneWindow", ShowIncursionResult(2000)},
                     WindowCase{"Conquest", "IncursionDoneWindow", ShowIncursionResult(30)});

}  // namespace
}  // namespace fc
