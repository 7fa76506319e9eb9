/// One-shot and looping timers on a clock of their own, which is paused as a whole and ignores the time scale. A timer
/// runs while its object is hidden and ends with its owner. Components start them with After and Every.
#pragma once

#include "engine/base/handle.h"

namespace fc {

struct TimerState;

/// Refers to a timer, or to none. Dropping it does not stop the timer.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<TimerState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    float SecondsLeft() const;
    void Cancel();

private:
    std::weak_ptr<TimerState> state;
};

class Timers {
public:
    static Timer After(const Tracked& owner, float seconds, Action action);
    /// Fires first after `seconds`, and several times in a frame that is longer than that.
    static Timer Every(const Tracked& owner, float seconds, Action action);

    static void SetPaused(bool paused);
    static bool IsPaused();

    /// For the engine.
    static void Advance(float seconds);
    static void Reset();
};

}  // namespace fc
