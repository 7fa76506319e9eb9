/// The framework's aids for work that is spread over time.
#pragma once

#include "common/behaviour_singleton.h"
#include "common/delays.h"

namespace fc::framework {

/// Makes every later tween run on unscaled time, so that windows keep moving while the game is paused.
class TweenSetup : public Component {
public:
    int StepOrder() const override { return kBeforeAnyTween; }

private:
    static constexpr int kBeforeAnyTween = std::numeric_limits<int>::min();

    void OnCreate() override { Tweens::SetUnscaledByDefault(true); }
};

namespace Utility {

/// Runs the routines of code that has no component of its own.
class RoutineRunner : public BehaviourSingleton<RoutineRunner>, public FrameDelays {};

/// The usual waits, in scaled time.
struct WaitFor {
    /// Routines resume after the per-frame steps, so this holds until that point of the next frame.
    static Wait EndOfFrame() { return NextFrame(); }
    static Wait Second_0_5() { return WaitSeconds(0.5f); }
    static Wait Second_0_8() { return WaitSeconds(0.8f); }
    static Wait Second_1() { return WaitSeconds(1); }
    static Wait Second_2() { return WaitSeconds(2); }
    static Wait Second_60() { return WaitSeconds(60); }
};

}  // namespace Utility
}  // namespace fc::framework
