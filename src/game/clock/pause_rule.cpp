/*
 * Works out the pause afresh from the open windows and carries it to TimeController::isStop, the
 * timers, the time scale and the making. The clock calls it in each frame before it counts time.
 * The queued research tip is shown first, because a tip pauses the game in the frame in which it
 * appears.
 */
#include "game/clock/pause_rule.h"

#include "engine/time/clock.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/screen_state.h"
#include "game/ports/window_screens.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {
namespace {

/// These pause the game but play animations on scaled time.
constexpr WindowType kAnimatedWindows[] = {WindowType::SkillTimeWindow,     WindowType::LogoWindow,
                                           WindowType::HatchDoneWindow,     WindowType::HireWindow,
                                           WindowType::IncursionDoneWindow, WindowType::RecAndArtWindow};

bool IsOpen(WindowType type) {
    const Handle<Object> window = FindWindow(type);
    return window && window->IsActive();
}

bool IsSomethingAnimated() {
    return std::ranges::any_of(kAnimatedWindows, IsOpen) || ScreenState::isStoryShowing || Making::isCollection ||
           !Tutorial::IsAccomplished() || GameController::UIController->IsYearReword();
}

/// True when there is one.
bool ShowQueuedResearchTip() {
    // Empty handles are dropped first, since the last entry is called without a check.
    std::erase(ScreenState::resWindows, Handle<Object>());
    if (ScreenState::resWindows.empty()) return false;
    ScreenState::resWindows.back()->Show();
    return true;
}

// Touches only a making whose isDo disagrees with the pause, so one already in line is left alone
// although this runs every frame.
void PauseOrResumeMaking(bool isPaused) {
    if (!GameController::gameStart || !SorcererController::isHatching) return;
    if (isPaused && SorcererController::isDo) SorcererController::instance->HatchStop();
    if (!isPaused && !SorcererController::isDo) SorcererController::instance->HatchStart();
}

}  // namespace

void ApplyPauseRule() {
    if (!GameController::UIController) return;
    const bool hasResearchTip = ShowQueuedResearchTip();
    const bool isPaused = GameController::UIController->AnyFontableObjActive() || hasResearchTip;
    TimeController::isStop = isPaused;
    Timers::SetPaused(isPaused);
    // The scale is 0 only when the game is paused, has started and shows nothing animated. The
    // timers have their own switch above, so they stand still even when a paused game keeps scale
    // 1.
    Time::SetScale(!isPaused || !GameController::gameStart || IsSomethingAnimated() ? 1 : 0);
    PauseOrResumeMaking(isPaused);
}

}  // namespace fc
