/*
 * Counts down a list of shared timer states and runs the action of each that reaches its end.
 * After and Every add to the list, and Advance counts down and then removes what has ended. A
 * Timer sees its state through a weak pointer, and cancelling just sets a flag there.
 */
#include "engine/time/timer.h"

#include <algorithm>
#include <vector>

#include "engine/base/faults.h"
#include "engine/time/clock.h"

namespace fc {

struct TimerState {
    Life owner;
    Action action;
    double secondsLeft = 0;
    /// 0 for a timer that fires once.
    double period = 0;
    bool hasEnded = false;

    bool IsRunning() const { return !hasEnded && owner.IsAlive(); }
};

namespace {

constexpr float kShortestPeriod = 0.001f;

std::vector<std::shared_ptr<TimerState>> timers;
bool arePaused = false;

Timer Start(TimerState state) { return Timer(timers.emplace_back(std::make_shared<TimerState>(std::move(state)))); }

}  // namespace

bool Timer::IsRunning() const {
    const auto timer = state.lock();
    return timer && timer->IsRunning();
}

float Timer::SecondsLeft() const { return IsRunning() ? static_cast<float>(state.lock()->secondsLeft) : 0; }

void Timer::Cancel() {
    if (const auto timer = state.lock()) timer->hasEnded = true;
}

Timer Timers::After(const Tracked& owner, float seconds, Action action) {
    return Start({owner.Lifetime(), std::move(action), seconds});
}

Timer Timers::Every(const Tracked& owner, float seconds, Action action) {
    // A period of 0 would mark a one-shot timer, and a negative one would keep the loop in Advance
    // from ending.
    const float period = std::max(kShortestPeriod, seconds);
    return Start({owner.Lifetime(), std::move(action), period, period});
}

void Timers::SetPaused(bool paused) { arePaused = paused; }

bool Timers::IsPaused() { return arePaused; }

void Timers::Advance(float seconds) {
    // Timers started by these callbacks are appended, and count from the next frame.
    for (size_t i = 0, count = arePaused ? 0 : timers.size(); i < count; ++i) {
        TimerState& timer = *timers[i];
        timer.secondsLeft -= seconds;
        // With a period of 0.5 and 0.5 left, a frame of 1.2 s leaves -0.7; two firings bring it to
        // -0.2 and then 0.3, where the loop stops.
        while (timer.IsRunning() && timer.secondsLeft <= kTimeTolerance) {
            timer.hasEnded = timer.period == 0;
            timer.secondsLeft += timer.period;
            Faults::Contain(timer.action);
        }
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->IsRunning(); });
}

void Timers::Reset() {
    timers.clear();
    arePaused = false;
}

}  // namespace fc
