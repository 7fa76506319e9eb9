/*
 * Runs one encounter from the hero's draw to the wound it leaves. Enabling the window stops the
 * clock, clears the last encounter and draws a hero; the player then picks a move or runs. A move
 * leads through the clash to a win, a draw or a loss, which pays prestige or changes the region's
 * defence at once. Lost hit points are only noted in hpEndv, and reach the monster and its save
 * when the window closes.
 */
#include "screens/main/incursion/encounter_win.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/field/monstereak.h"
#include "game/field/tarkingdom_controller.h"
#include "game/game_controller.h"
#include "game/ports/scene_parts.h"
#include "game/ports/tutorial.h"
#include "game/sound/audio_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr std::pair<Move, std::string_view> kMoveButtons[] = {
    {Move::Rock, "Choices/btnSt"}, {Move::Scissors, "Choices/btnJd"}, {Move::Paper, "Choices/btnBu"}};

constexpr float kClashStartScale = 0.3f;
constexpr float kClashGrowSeconds = 0.5f;
constexpr float kClashShrinkSeconds = 0.6f;

/// Ranges hold both their ends. Wounds are in percent of the full hit points.
constexpr std::pair kWinPrestige{25, 35};
constexpr int kDrawPrestige = 5;
constexpr std::pair kDrawWound{10, 15};
constexpr std::pair kLossWound{20, 50};
constexpr float kDefenceChange = 20;
constexpr float kMonthSeconds = GameDate::kWeeksPerMonth * TimeController::weekTime;

// Range leaves out its upper end, so {10, 15} asks for 10 to 16 and yields 10 to 15.
int DrawIn(std::pair<int, int> range) { return Random::Range(range.first, range.second + 1); }

Sprite IconOf(Move move) {
    constexpr std::array kPaths{"Icons/Move/rock", "Icons/Move/scissors", "Icons/Move/paper"};
    return Resources::GetSprite(kPaths.at(static_cast<size_t>(move)));
}

// The change is a float, but fmt writes 20 without decimals.
std::string ForAMonth(const std::string& change) {
    return fmt::format("{}{}{}", change, kDefenceChange, Tr("%一个月"));
}

}  // namespace

// Has to come before the window is enabled, because OnEnable fills in the texts only if there is a
// monster.
void EncounterWin::GetMonster(Monstereak& met) { monstereak = met; }

void EncounterWin::OnCreate() {
    for (const auto& [move, path] : kMoveButtons) WhenClicked(path, [this, move = move] { ChooseMove(move); });
    WhenClicked("Choices/btnEsp", [this] { RunAway(); });
    WhenClicked("resTipPanel/btnConfirm", [this] {
        Ui().isEncounter = false;
        Close();
    });
}

void EncounterWin::OnEnable() {
    TimeController::isStop = true;
    Ui().isEncounter = true;
    hasOnClicked = false;
    // A value left from the last encounter would be applied to this monster in Close.
    hpEndv.reset();
    Find("Choices").Show();
    Find<Button>("Choices/btnEsp").interactable = true;
    Find("resTipPanel").Hide();
    if (!monstereak) return;

    // The names go in the order of Move, by which NameOf finds them. The move itself falls back to
    // rock until the player chooses.
    monster = {monstereak->name, {monstereak->GetShiTou(), monstereak->GetJianDao(), monstereak->GetBuu()}};
    DrawHero();
    InitOrUpdateText();
}

void EncounterWin::DrawHero() {
    // Drawn first: the name, the three moves, the picture and the bonus to the escape are all
    // looked up by this kind.
    warriorKind = ConfigController::GetWEncounter_WarriorNickName();
    warrior.name = warriorKind + ConfigController::GetWEncounter_WarriorName(warriorKind);
    warrior.moveNames = {ConfigController::GetWEncounterName_ShiTou(warriorKind),
                         ConfigController::GetWEcounterName_JianDao(warriorKind),
                         ConfigController::GetWEcounterName_Buu(warriorKind)};
    warrior.move = kMoves.at(Random::Range(0, static_cast<int>(kMoves.size())));
}

void EncounterWin::InitOrUpdateText() const {
    Find<Text>("Field/monsterName").Set(monster.name);
    Find<Text>("Field/warriorName").Set(warrior.name);
    Find<Image>("Field/imgMonster").sprite = monstereak->mhsprite;
    const int heroRow = ConfigController::GetWEncounter_WarriorID(warriorKind);
    // Without a picture for this row, the image keeps the one it has.
    if (const Sprite picture = Resources::TrySprite(fmt::format("Figures/hero{}", heroRow))) {
        Find<Image>("Field/imgWarrior").sprite = picture;
    }
    Find<Text>("Choices/desc")
        .Set(Tr("魔神大人！入侵过程中您的怪兽") + "\n" + monster.name + Tr("遭遇了") + "\n" + warrior.name +
             Tr("的抵御！"));
    for (const auto& [move, path] : kMoveButtons) Find(path).Find<Text>("Text").Set(monster.NameOf(move));
}

// Until the clash is over, the player may still change the move.
void EncounterWin::ChooseMove(Move move) {
    monster.move = move;
    // exchange hands back the old value. The first tap gets false and starts the clash; a later
    // one has already stored its move above and stops here, so the battle is settled once.
    if (std::exchange(hasOnClicked, true)) return;
    // Once a move is made, running away is barred, or both ways could settle the same encounter.
    Find<Button>("Choices/btnEsp").interactable = false;
    AudioController::PlayUISoundEffect(AudioSound::UI_Drum);

    Object& clash = Find("Field/imgBattle");
    clash.scale = Vec2(kClashStartScale);
    clash.Show();
    Animate().Scale(clash, 1, kClashGrowSeconds).OnComplete([this, &clash] {
        Animate().Scale(clash, 0, kClashShrinkSeconds).OnComplete([&clash] { clash.Hide(); });
        // Runs when the clash has grown, 0.5 seconds after the first tap, and this is the moment
        // the choice becomes final. The shrinking goes on beside it.
        BattleStart();
    });
}

void EncounterWin::BattleStart() {
    if (!monstereak) return Close();
    // In the tutorial's incursion the player wins with any move. The hero's move is replaced
    // before the story is told, so that the text, the icons and the outcome agree.
    if (Tutorial::State() == GuidState::Incursion) warrior.move = BeatenBy(monster.move);
    Find<Text>("resTipPanel/titleTip").Set(NarrateDuel(monster, warrior));
    // Equal moves draw. Otherwise the monster wins if the hero holds the move after its own, with
    // paper wrapping round: (2 + 1) % 3 is 0, so paper beats rock.
    if (warrior.move == monster.move) {
        BattleDraw();
    } else if (warrior.move == BeatenBy(monster.move)) {
        BattleWin();
    } else {
        BattleLose();
    }
}

// Leaves hpEndv empty, so a win costs no hit points.
void EncounterWin::BattleWin() {
    const int prestige = DrawIn(kWinPrestige);
    GameController::AddPrestige(prestige);
    TarkingdomController::ReduceDefValue(monstereak->tar, kDefenceChange, kMonthSeconds);
    ShowResult("Won", ForAMonth(Tr("地区防御下降")), prestige);
}

void EncounterWin::BattleDraw() {
    GameController::AddPrestige(kDrawPrestige);
    ShowResult("Drawn", Wound(DrawIn(kDrawWound)), kDrawPrestige);
}

void EncounterWin::BattleLose() {
    TarkingdomController::AddDefValue(monstereak->tar, kDefenceChange, kMonthSeconds);
    ShowResult("Lost", Wound(DrawIn(kLossWound)) + ForAMonth(Tr("，地区防御上升")), 0);
}

std::string EncounterWin::Wound(int percent) {
    // The share is of the full hit points, not the present ones: with 120 of 200 left, 30 percent
    // takes 60 and leaves 60. With 40 left it would give -20, which the card's bar shows as empty.
    hpEndv = monstereak->fhp - monstereak->fmhp * static_cast<float>(percent) / 100;
    return Tr("怪兽扣减") + std::to_string(percent) + Tr("%血量");
}

void EncounterWin::ShowResult(std::string_view verdict, const std::string& outcome, int prestige) const {
    Find("Choices").Hide();
    Find("resTipPanel").Show();
    Find<Text>("resTipPanel/textRes").Set(outcome);
    Find("resTipPanel/textReword").SetActive(verdict == "Won");
    Find<Text>("resTipPanel/textReword/textP").Set(prestige);
    for (const Handle<Object>& banner : Find("resTipPanel/Verdicts").Children()) {
        // Shows one banner and hides the others, so the children of Verdicts have to be named
        // exactly as the callers' verdicts: Won, Drawn and Lost.
        banner->SetActive(banner->name == verdict);
    }
    Find<Image>("resTipPanel/monsterMove").sprite = IconOf(monster.move);
    Find<Image>("resTipPanel/warriorMove").sprite = IconOf(warrior.move);
}

void EncounterWin::RunAway() {
    if (!monstereak) return Close();
    const float chance = ConfigController::GetMEcounterName_EspRate(monstereak->kind) +
                         ConfigController::GetWEcounterName_Espex(warriorKind);
    // The rates of the monster's kind and the hero's kind add up to a percentage. The roll starts
    // at 1, so a sum of 1 or less never succeeds, while one above 100 always does.
    const bool hasEscaped = Random::Range(1.0f, 100.0f) < chance;
    // A failed escape costs the monster all its hit points.
    if (!hasEscaped) hpEndv = 0;
    Ui().ShowTips(hasEscaped ? NarrateEscape(monster, warrior)
                             : NarrateFailedEscape(monster, warrior, monstereak->kind));
    Close();
}

void EncounterWin::Close() {
    // Asks whether a value is present, not whether it is above zero, so the 0 of a failed escape
    // counts.
    if (hpEndv && monstereak) {
        // Needs the old hit points as the start of the movement, so it comes before they are
        // overwritten. Without a card the wound still takes effect.
        if (const auto card = monstereak->Card()) card->HpChangeTween(monstereak->fhp, *hpEndv, false);
        // At once rather than when the bar has moved: the ticks meanwhile wear from the wounded value, and the
        // save holds the wound even if the game ends before the bar arrives.
        monstereak->fhp = *hpEndv;
        monstereak->Save();
    }
    Ui().CloseWindow(WindowType::EncounterWindow);
}

}  // namespace fc
