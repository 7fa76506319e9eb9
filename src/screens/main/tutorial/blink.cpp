/*
 * Plays the two eyelid effects and calls back at set moments. Blink drives an Animator and polls
 * its progress on each frame, while BlinkEffect runs a timed sequence on the Eyelids.
 */
#include "screens/main/tutorial/blink.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/effects.h"

namespace fc {

void Blink::Start(bool isShown, float speed, Action action) {
    Get<Animator>().speed = speed;
    Status(isShown);
    // An empty action leaves a callback that is still pending in place.
    if (action) animCallBack = std::move(action);
}

void Blink::OnFrame() {
    constexpr float kNearlyOver = 0.8f;
    // The callback is taken out before it runs, so it may start another flutter with its own.
    if (animCallBack && Get<Animator>().NormalizedTime() > kNearlyOver) std::exchange(animCallBack, {})();
}

void BlinkEffect::Blink(Action onComplete, Action onShut) const {
    constexpr float kShutSeconds = 0.35f;
    constexpr float kDarkSeconds = 0.25f;
    constexpr float kOpenSeconds = 1.1f;

    auto& lids = Get<Eyelids>();
    Animate()
        .Sequence()
        .Append(Animate().Member(lids, lids.openness, 0, kShutSeconds))
        .AppendCallback(std::move(onShut))
        .AppendInterval(kDarkSeconds)
        .Append(Animate().Member(lids, lids.openness, 1, kOpenSeconds).SetEase(Ease::InOutSine))
        .OnComplete(std::move(onComplete));
}

}  // namespace fc
