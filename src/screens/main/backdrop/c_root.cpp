/*
 * Turns a making's progress into candle flames, cauldron stages and sounds, and runs the scenery
 * around them. FireBurn looks the percentage up in kCandles; whether a flame burns is read from
 * its scene object and stored nowhere else. The award panel works as a pair of slides: showing it
 * sets TimeController::isStop and hides the seats and the hatching animation, and hiding it undoes
 * this once the slide out has ended.
 */
#include "screens/main/backdrop/c_root.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/motion/how_it_show_up.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

// One band of progress. It starts at fromPercent and ends where the row before it in kCandles
// starts, so the rows must run from high to low: 80 fails the row of 90 and stops at 75, candle 3.
struct Candle {
    int number;
    int fromPercent;
    void (CauldronStages::*startStage)();
    // Keeps the candle unlit while Making::isCollection is set; a later call can still light it.
    bool waitsForBallGame;
};

/// The last first.
constexpr std::array kCandles{
    Candle{4, 90, &CauldronStages::TrainingEnd, false},
    Candle{3, 75, &CauldronStages::TrainingStart, false},
    Candle{2, 50, &CauldronStages::InitiationStart, true},
    Candle{1, 25, &CauldronStages::SpiritAttachStart, true},
};

constexpr float kAwardSlideSeconds = 0.5f;
constexpr float kAwardShakeSeconds = 1;

}  // namespace

void CRoot::DeclareFields(Fields& fields) {
    fields("btnMysteryStore", btnMysteryStore);
    fields("coldCauldron", coldCauldron);
    fields("yearReword", yearReword);
    fields("imgSrceenMask", imgSrceenMask);
    fields("mask", mask);
}

void CRoot::OnCreate() {
    // Saved before the first slide, since HideYearReword needs the way back.
    if (yearReword) yrOrgPos = yearReword->LocalPosition();
    WhenClicked(*btnMysteryStore, [] {
        LogInfo("神秘商店");
        AudioController::PlayUISoundEffect(AudioSound::UI_Mystery_Store);
        Ui().OpenWindow(WindowType::MysteryStoreWindow);
    });
}

// Compared every frame, so whoever shows or hides HatchAnim need not tell this class. An empty
// handle counts as hidden.
void CRoot::OnLateFrame() {
    const Handle<Object> cauldron = GameController::instance->HatchAnim;
    coldCauldron->SetActive(!cauldron || !cauldron->IsActive());
}

Object& CRoot::Fire(int candle) const { return Find(fmt::format("Room/Bkg/candy{}/fire", candle)); }

// Lights only the band's own candle: a jump from 20 to 80 lights candle 3 and leaves 1 and 2 as
// they are.
void CRoot::FireBurn(int percent) {
    const auto candle = std::ranges::find_if(kCandles, [&](const Candle& one) { return percent >= one.fromPercent; });
    // Below 25 no band matches. A flame that already burns ends the call, so repeated calls within
    // a band start the stage and the sound once.
    if (candle == kCandles.end() || Fire(candle->number).IsActive()) return;
    if (candle->waitsForBallGame && Making::isCollection) return;

    Fire(candle->number).Show();
    if (const auto cauldron = FindCauldron()) std::invoke(candle->startStage, *cauldron);
    if (GameController::gameStart) AudioController::PlayUISoundEffect(AudioSound::UIFireburn);
}

void CRoot::FireDown() {
    for (const Candle& candle : kCandles) Fire(candle.number).Hide();
}

void CRoot::ShowTarMap() {
    LogInfo("打开地图");
    SorcererController::instance->HideSeats();
    Find("Room/Bkg/TarMap").Show();
}

void CRoot::HideTarMap() {
    SorcererController::instance->ShowSeats();
    Find("Room/Bkg/TarMap").Hide();
}

void CRoot::ShowOrHideMysteryStore(bool isShow) { btnMysteryStore->Self().SetActive(isShow); }

Image& CRoot::GetMagicTotemSprite() const { return Find<Image>("Room/Bkg/MiddleBkg/magicTotem"); }

void CRoot::ShowYearReword() {
    if (!yearReword) return;
    TimeController::isStop = true;
    // Each layer moves to the end of its siblings in turn, so yearReword has to come last to stand
    // in front of the masks.
    for (const Handle<Object>& layer : {imgSrceenMask, mask, yearReword}) {
        if (!layer) continue;
        layer->Show();
        layer->SetAsLastSibling();
    }
    SorcererController::instance->HideSeats();
    GameController::instance->SetHatchAnimState(false);
    Animate().LocalMoveX(*yearReword, 0, kAwardSlideSeconds).OnComplete([this] {
        Animate().ShakeRotation(*yearReword, kAwardShakeSeconds);
    });
}

void CRoot::HideYearReword() {
    if (!yearReword) return;
    if (imgSrceenMask) imgSrceenMask->Hide();
    if (mask) mask->Hide();
    Animate().LocalMove(*yearReword, yrOrgPos, kAwardSlideSeconds).OnComplete([this] {
        yearReword->Hide();
        TimeController::isStop = false;
        SorcererController::instance->ShowSeats();
        if (SorcererController::isHatching) GameController::instance->SetHatchAnimState(true);
    });
}

void CRoot::EathShake(Action then) {
    Object& room = Find("Room/Bkg");
    Object& edge = Find("Room/Edge");
    HowItShowUp::ShakeUp(room, room.anchoredPosition);
    // Only the second shake carries the callback, so it is handed on once.
    HowItShowUp::ShakeUp(edge, edge.anchoredPosition, std::move(then));
}

}  // namespace fc
