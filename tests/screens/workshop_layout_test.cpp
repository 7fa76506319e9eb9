/*
 * Brings the title, the story, the workshop's own panels, the tutorial's lessons and the dialogs
 * on screen for the layout check. Each Show function takes a fresh fixture, changes the save if it
 * needs to, starts the game and then calls the screen's functions or taps its way there. The table
 * near the end names the object to check for each. The last test goes through the guide's lines by
 * itself and checks only that their texts fit.
 */
#include "engine/scene/scene.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/staff/sorcerer_controller.h"
#include "game/staff/summoner.h"
#include "screens/common/skill_texts.h"
#include "screens/main/backdrop/c_root.h"
#include "screens/main/hud/bottom_win.h"
#include "screens/main/imp/ads_demon.h"
#include "screens/main/tutorial/guide_lines.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/window_layout.h"
#include "support/making_steps.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr std::string_view kBubble = "GuidWindow/btnDialog";

void ShowTitle(WorkshopTest& game) {
    game.StartOnTitle();
    game.Play().Step(2);
}

void ShowStory(WorkshopTest& game) {
    game.StartOnTitle();
    game.Play().Tap("btnStart");
    game.Play().Step(12);
}

void ShowLateGame(WorkshopTest& game) {
    // Long numbers and a two-digit month's date are what the top bar must find room for. The save
    // is replaced as a whole, and fields not named here take their defaults.
    game.save = {.coin = 999'999, .prestige = 99'999, .diamond = 9999, .date = {120, 10, 3}, .staff = 7};
    game.StartInWorkshop();
}

void ShowFullPanel(WorkshopTest& game) {
    game.save.staff = 3;
    game.StartInWorkshop();
    game.StartMaking();
    Making::mouldMain = Making::intellMain = true;

    const Summoner& leader = *SorcererController::Staff().front();
    // A copy is filled with the long values and shown, so the running making keeps its own.
    MonstereakInfo making = Making::monstereakInfo;
    making.tar = ConfigController::GetTarByTarkingdomId(9);
    making.hp = making.spd = 9999;
    making.skillInfo_A = leader.skill_A;
    Ui().SetAttributesInfo(making, true);
    Ui().SetMainImg(leader.imgHead, 1);
    Ui().HatchSliderSet(0.76f);
    // The fire is taken through both stages in turn, 25 and then 50.
    for (int percent : {25, 50}) Ui().Backdrop().FireBurn(percent);
    Ui().ShowAdsDemon();
    game.Play().Step(2.4);
}

void ShowCardsDuringAMaking(WorkshopTest& game) {
    // Both monsters are saved before the start, so the game begins with them; the cards are asked
    // for only once a making is under way.
    SaveMonsterInField(game);
    SaveMonsterInField(game, "二毛");
    game.StartInWorkshop();
    game.StartMaking();
    Ui().CreateObjDoScrollTo();
    game.Play().Step(1.5);
}

void ShowSkill(WorkshopTest& game) {
    game.StartInWorkshop();
    ShowSkillPopup(SorcererController::Staff().front()->skill_A, 1);
    game.Play().Step(0.1);
}

// Two taps pass the opening lines and leave the name field waiting, which is also where the lesson
// below goes on from.
void ShowNaming(WorkshopTest& game) {
    game.StartAsNewPlayer();
    game.TapWhenReady(kBubble);
    game.TapWhenReady(kBubble);
}

void ShowCreateLesson(WorkshopTest& game) {
    ShowNaming(game);
    game.Play().Type("大王");
    game.TapWhenReady("btnName");
    // Stops on the line at kCreateButton, as a further tap would leave the lesson that is to be
    // checked.
    for (int line = guide_line::kNamed; line < guide_line::kCreateButton; ++line) game.TapWhenReady(kBubble);
}

void ShowMenuLesson(WorkshopTest& game) {
    // In this state the menu opens for the lesson on research, with btnResearch free to tap.
    game.save.tutorial = GuidState::AfterHire;
    game.StartInWorkshop();
    game.TapWhenReady("btnMenu");
}

/// The guide's longest line, on the way to the end of the tutorial.
void ShowClosingLines(WorkshopTest& game) {
    game.save.tutorial = GuidState::AfterResearch;
    game.StartInWorkshop();
    game.TapWhenReady(kBubble);
}

void ShowGreeting(WorkshopTest& game) {
    game.save.tutorial = GuidState::NewGamePlus;
    // The greeting comes up from the saved state alone, so no tap is needed here.
    game.StartInWorkshop();
    game.Play().Step(1);
}

/// The news that an incursion's end may bring, all at once, as the copies of the dialog lie over each other.
void ShowNews(WorkshopTest& game) {
    game.StartInWorkshop();
    // The texts go through Tr when the Step runs, after the case's language has been set, so each
    // script shows its own words.
    Ui().ShowMspTips(Tr("魔神大人！有新的怪兽个性可以研究啦！"));
    Ui().ShowMraceTips(ConfigController::GetMonsterRaceByIdx(2) + Tr("可以研究啦"));
    Ui().ShowTarMapTips(ConfigController::GetTarByTarkingdomId(2) + Tr("已解锁"));
}

void ShowRevival(WorkshopTest& game) {
    game.StartInWorkshop();
    Ui().ShowMskillTips("小毛" + Tr("发动复活技能"), {});
}

void ShowQuestion(WorkshopTest& game) {
    game.StartInWorkshop();
    Ui().ShowTips(Tr("恭喜大魔神！您已消灭当前所有的地区，要开启新的周目吗？新的周目中，所有地区的防御都将提升"), true,
                  {}, {});
}

void ShowFame(WorkshopTest& game) {
    game.StartInWorkshop();
    // The region's process is set to 100 before the boast about that same region is shown.
    ConfigController::SetTarZoneUnlockedProcessById(1, 100);
    Ui().BragAboutPlayer(ConfigController::GetTarByTarkingdomId(1));
}

void ShowOffer(WorkshopTest& game) {
    game.StartInWorkshop();
    Scene::FindComponent<AdsDemon>()->ShowDemon();
    // The path is asked of the object itself, so the tap finds the demon wherever it hangs in the
    // scene.
    game.TapWhenReady(Scene::FindComponent<AdsDemon>()->Self().Path());
}

auto Opening(WindowType window) {
    // The window is captured by value, since the function runs only after Opening has returned.
    return [window](WorkshopTest& game) {
        game.StartInWorkshop();
        game.Open(window);
    };
}

// The second name may be a single button or panel instead of a whole window: three cases share
// ShowLateGame and differ only in the part whose controls are checked. News names TarMapTip, the
// last of the three tips it shows. The texts are checked on the whole screen in every case.
CHECK_WINDOW_LAYOUTS(Workshop, {"Title", "LogoWindow", ShowTitle}, {"Story", "ConnectWindow", ShowStory},
                     {"TopBar", "TopWindow", ShowLateGame}, {"Buttons", "FunctionButtons", ShowLateGame},
                     {"MysteryButton", "CRoot", ShowLateGame}, {"Making", "objCreate", ShowFullPanel},
                     {"Cards", "Cards", ShowCardsDuringAMaking}, {"Skill", "SkillInfoPanel", ShowSkill},
                     {"Naming", "nameField", ShowNaming}, {"CreateLesson", "btnCreate", ShowCreateLesson},
                     {"MenuLesson", "btnResearch", ShowMenuLesson},
                     {"ClosingLines", "GuidWindow/btnDialog", ShowClosingLines},
                     {"Greeting", "GuidWindow/btnDialog", ShowGreeting},
                     {"Menu", "MenuWindow", Opening(WindowType::MenuWindow)},
                     {"Settings", "SettingWindow", Opening(WindowType::SettingWindow)},
                     {"Note", "SmallTip", Opening(WindowType::SmallTip)}, {"Question", "TipsWindow", ShowQuestion},
                     {"Fame", "BragAboutTip", ShowFame}, {"News", "TarMapTip", ShowNews},
                     {"Revival", "MskillTip", ShowRevival}, {"Offer", "AdsPanel", ShowOffer});

using GuideLines = InBothLanguages<WorkshopTest>;
INSTANTIATE_IN_BOTH_LANGUAGES(GuideLines);

TEST_P(GuideLines, AllFitTheBubble) {
    // The loop includes this line, so 21 lines are checked. A line added after it is checked only
    // if this number grows too.
    constexpr int kLastLine = 20;
    StartAsNewPlayer();
    for (int line = 0; line <= kLastLine; ++line) {
        // Lines are called up directly, without playing the steps between them, and get a moment
        // to appear before they are measured.
        Tutorial::ShowLine(line);
        driver->Step(0.6);
        ExpectTextsFit();
    }
}

}  // namespace
}  // namespace fc
