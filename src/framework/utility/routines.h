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

using WaitFor = UsualWaits;

}  // namespace Utility
}  // namespace fc::framework
