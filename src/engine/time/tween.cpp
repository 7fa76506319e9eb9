/*
 * Moves values along eased curves and calls back as they go. Tweener puts a TweenState on a shared
 * list, Tween's setters change it through a weak pointer, and Tweens::Advance feeds it the frame's
 * time. AdvanceTo turns that time into a loop and a fraction, shows the value, drives the steps of
 * a sequence and then calls back. Steps leave the list and are advanced by their sequence instead.
 * Killing and completing set flags, and Advance removes ended tweens only after its loop.
 */
#include "engine/time/tween.h"

#include <optional>

#include "engine/base/faults.h"
#include "engine/base/random.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/time/clock.h"

namespace fc {

struct TweenState {
    /// Sets the value for an eased progress, which runs from 0 to 1.
    using Apply = std::function<void(float)>;

    struct Step {
        std::shared_ptr<TweenState> tween;
        float start;
    };

    Life owner;
    Handle<const Tracked> target;
    // Tells a tween without a target from one whose target is gone; only the second must stop.
    bool hasTarget = false;
    float seconds = 0;
    /// Reads the start value, once the tween begins.
    std::function<Apply(bool isRelative)> begin;
    // Empty until the first value is shown; it then stays, so later loops use the same start
    // value.
    Apply apply;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loopType = Loop::Restart;
    bool isRelative = false;
    std::optional<bool> isUnscaled;
    Action onUpdate;
    Action onLoopEnd;
    Action onComplete;
    std::vector<Step> steps;

    double elapsed = 0;
    int loopsEnded = 0;
    bool isPaused = false;
    bool isStepOfSequence = false;
    bool isSkippingToEnd = false;
    bool isComplete = false;
    bool isKilled = false;

    bool IsRunning() const { return !isComplete && !isKilled && owner.IsAlive() && (target || !hasTarget); }
    // The delay comes once, not per loop: 0.5 s of delay and 3 loops of 2 s make 6.5.
    float TotalSeconds() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

    void AdvanceTo(double time) {
        elapsed = time;
        const double played = time - delay;
        // During the delay nothing is read or called, so the start value is the one found when the
        // delay is over.
        if (!IsRunning() || played < -kTimeTolerance) return;

        // With 3 loops of 2 s and no delay, time 4.5 gives ended 2, loop 2 and fraction 0.25. At
        // 6, ended is 3, but loop stays 2 with fraction 1, so the value rests at the end and does
        // not wrap to the start. A finite tween of length 0 ends all its loops at once.
        const int ended = seconds > 0 ? FloorToInt((played + kTimeTolerance) / seconds) : std::max(loops, 1);
        const bool isOver = loops != kForever && ended >= loops;
        const int loop = isOver ? loops - 1 : ended;
        const float fraction = isOver ? 1 : Clamp01(static_cast<float>(played / std::max(seconds, 1e-6f) - loop));
        ShowValue(loop, fraction);
        // Must run before loopsEnded is updated below, as it compares the two to notice a new
        // loop.
        RunSteps(loop, fraction);

        Call(onUpdate);
        if (std::exchange(loopsEnded, ended) < ended) Call(onLoopEnd);
        if (!isOver || !IsRunning()) return;
        isComplete = true;
        // Not through Call, which refuses once isComplete is set. The copy keeps the action alive
        // if it replaces onComplete while it runs.
        if (onComplete) Faults::Contain(Action(onComplete));
    }

    void KillIfOn(const Tracked& victim) {
        if (target == &victim) isKilled = true;
        for (const Step& step : steps) step.tween->KillIfOn(victim);
    }

private:
    void RewindSteps() const {
        for (const Step& step : steps) {
            // isKilled and apply are kept: a killed step stays dead, and the others replay from
            // the start values they first read.
            step.tween->isSkippingToEnd = step.tween->isComplete = false;
            step.tween->loopsEnded = 0;
            step.tween->RewindSteps();
        }
    }

    void Call(const Action& callback) const {
        if (callback && IsRunning()) Faults::Contain(Action(callback));
    }

    void ShowValue(int loop, float fraction) {
        if (!begin) return;
        const bool isGoingBack = loopType == Loop::Yoyo && loop % 2 == 1;
        // Loop 2 at an eased 0.5 passes 2.5, so each loop goes on from where the last ended.
        const float gained = loopType == Loop::Incremental ? static_cast<float>(loop) : 0;
        Faults::Contain([&] {
            if (!apply) apply = begin(isRelative);
            apply(gained + Eased(ease, isGoingBack ? 1 - fraction : fraction));
        });
    }

    void RunSteps(int loop, float fraction) {
        // A new loop has begun since the last call. The steps are first played to the end, so that
        // none misses its last value or callbacks, and then rewound for the new loop. When several
        // loops passed at once, this still happens once.
        if (loop > loopsEnded) {
            AdvanceSteps(seconds);
            RewindSteps();
        }
        AdvanceSteps(seconds * fraction);
    }

    void AdvanceSteps(float time) const {
        // A step yet to start gets a negative time and returns at once. IsRunning is asked before
        // each step, as a callback may have killed the sequence.
        for (size_t i = 0; i < steps.size() && IsRunning(); ++i) steps[i].tween->AdvanceTo(time - steps[i].start);
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;
bool isUnscaledByDefault = false;

// Only stores the tween. Its start value is read in a later AdvanceTo, so settings chained onto
// the result still count, SetRelative included.
Tween Start(const Life& owner, const Tracked* target, float seconds, decltype(TweenState::begin) begin) {
    TweenState state{owner, target, target != nullptr, std::max(0.0f, seconds), std::move(begin)};
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

template <class Value, class Get, class Set>
Tween StartProperty(const Life& owner, const Tracked& target, Value to, float seconds, Get get, Set set) {
    return Start(owner, &target, seconds, [=](bool isRelative) {
        const Value from = get();
        return [=, end = isRelative ? from + to : to](float t) { set(Lerp(from, end, t)); };
    });
}

template <class Value>
Tween StartMember(const Life& owner, const Tracked& target, Value& member, Value to, float seconds) {
    return StartProperty(
        owner, target, to, seconds, [&member] { return member; }, [&member](Value value) { member = value; });
}

Tween StartLocalMove(const Life& owner, Object& target, int axis, float to, float seconds) {
    const auto get = [&target, axis] { return target.LocalPosition()[axis]; };
    // Adds the missing difference and leaves the other axis alone, so X and Y can be tweened side
    // by side: at 30, a value of 50 adds 20.
    const auto set = [&target, axis, get](float value) { target.anchoredPosition[axis] += value - get(); };
    return StartProperty(owner, target, to, seconds, get, set);
}

/// Hands `nudge` the change of offset in each frame, so a shake adds to whatever else moves its target.
Tween StartShake(const Life& owner, Object& target, float seconds, Shake shake, std::function<void(Vec2)> nudge) {
    const int jolts = std::max(2, ToInt(static_cast<float>(shake.vibrato) * seconds));
    // The first and last offsets stay 0, so the shake ends where it began.
    std::vector<Vec2> offsets(jolts + 1, Vec2(0));
    float degrees = Random::Looks().Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        degrees += 180 + Random::Looks().Range(-shake.randomness, shake.randomness);
        // With 5 jolts the reach falls from the full strength at i = 1 to 0.4 of it at i = 4.
        const float reach = shake.strength * static_cast<float>(jolts + 1 - i) / static_cast<float>(jolts);
        offsets[i] = Affine::From(Vec2(0), Vec2(reach), degrees).xAxis;
    }
    const auto apply = [=, shown = Vec2(0)](float t) mutable {
        const float place = Clamp01(t) * static_cast<float>(jolts);
        // At t = 1 place equals jolts, and the pair would reach past the last offset; with 5 jolts
        // it is held to offsets 4 and 5.
        const int jolt = std::min(ToInt(place), jolts - 1);
        const Vec2 offset = Lerp(offsets[jolt], offsets[jolt + 1], place - static_cast<float>(jolt));
        nudge(offset - std::exchange(shown, offset));
    };
    return Start(owner, &target, seconds, [apply](bool) { return apply; }).SetEase(Ease::Linear);
}

// Changes nothing for a tween that is gone. type_identity_t leaves Value to be deduced from the
// member alone, so the argument converts to it.
template <class Value>
Tween With(const std::weak_ptr<TweenState>& state, Value TweenState::*member, std::type_identity_t<Value> value) {
    if (const auto tween = state.lock()) (*tween).*member = std::move(value);
    return Tween(state);
}

void AddStep(TweenState& sequence, std::shared_ptr<TweenState> step, float start) {
    if (!step) return;
    step->isStepOfSequence = true;
    // The length is read here, so a step's delay and loops must be set before it is added. A step
    // of 1.5 s that starts at 2 makes the sequence at least 3.5 s long.
    sequence.seconds = std::max(sequence.seconds, start + step->TotalSeconds());
    sequence.steps.push_back({std::move(step), start});
}

}  // namespace

Tween Tween::SetEase(Ease ease) const { return With(state, &TweenState::ease, ease); }

Tween Tween::SetDelay(float seconds) const { return With(state, &TweenState::delay, seconds); }

Tween Tween::SetLoops(int count, Loop type) const {
    With(state, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
    return With(state, &TweenState::loopType, type);
}

Tween Tween::SetRelative() const { return With(state, &TweenState::isRelative, true); }

Tween Tween::SetUnscaled(bool unscaled) const { return With(state, &TweenState::isUnscaled, unscaled); }

Tween Tween::OnUpdate(Action action) const { return With(state, &TweenState::onUpdate, std::move(action)); }

Tween Tween::OnLoopEnd(Action action) const { return With(state, &TweenState::onLoopEnd, std::move(action)); }

Tween Tween::OnComplete(Action action) const { return With(state, &TweenState::onComplete, std::move(action)); }

Tween Tween::Append(const Tween& step) const {
    if (const auto self = state.lock()) AddStep(*self, step.state.lock(), self->seconds);
    return *this;
}

Tween Tween::Join(const Tween& step) const {
    if (const auto self = state.lock()) {
        // Starts with the step added last: after appended steps of 1 s and 2 s, the joined one
        // starts at 1.
        AddStep(*self, step.state.lock(), self->steps.empty() ? 0 : self->steps.back().start);
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    const auto self = state.lock();
    return self ? Append(Start(self->owner, nullptr, seconds, {})) : *this;
}

Tween Tween::AppendCallback(Action action) const {
    const auto self = state.lock();
    // A step of length 0 completes when the sequence reaches it, and again in later loops, since
    // RewindSteps clears isComplete.
    return self ? Append(Start(self->owner, nullptr, 0, {}).OnComplete(std::move(action))) : *this;
}

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

void Tween::SetPaused(bool paused) const { With(state, &TweenState::isPaused, paused); }

void Tween::Kill() const { With(state, &TweenState::isKilled, true); }

void Tween::Complete() const {
    const auto tween = state.lock();
    // The jump calls back, and a callback may ask for it again.
    if (!tween || tween->loops == kForever || std::exchange(tween->isSkippingToEnd, true)) return;
    // Goes the normal way, so the last value, the steps and the callbacks all come before this
    // returns.
    tween->AdvanceTo(tween->TotalSeconds());
}

Tween Tweener::Number(float from, float to, float seconds, std::function<void(float)> set) const {
    return Start(owner, nullptr, seconds, [=](bool isRelative) {
        return [=, end = isRelative ? from + to : to](float t) { set(Lerp(from, end, t)); };
    });
}

Tween Tweener::Delay(float seconds, Action then) const {
    return Start(owner, nullptr, seconds, {}).OnComplete(std::move(then));
}

// Must be given steps before the next Advance, in which a sequence of length 0 completes.
Tween Tweener::Sequence() const { return Delay(0); }

Tween Tweener::Move(Object& target, Vec2 worldPosition, float seconds) const {
    return StartProperty(
        owner, target, worldPosition, seconds, [&target] { return target.WorldPosition(); },
        [&target](Vec2 value) { target.SetWorldPosition(value); });
}

Tween Tweener::LocalMove(Object& target, Vec2 to, float seconds) const {
    return StartProperty(
        owner, target, to, seconds, [&target] { return target.LocalPosition(); },
        [&target](Vec2 value) { target.SetLocalPosition(value); });
}

Tween Tweener::LocalMoveX(Object& target, float to, float seconds) const {
    return StartLocalMove(owner, target, 0, to, seconds);
}

Tween Tweener::LocalMoveY(Object& target, float to, float seconds) const {
    return StartLocalMove(owner, target, 1, to, seconds);
}

Tween Tweener::AnchoredMove(Object& target, Vec2 to, float seconds) const {
    return StartMember(owner, target, target.anchoredPosition, to, seconds);
}

Tween Tweener::Scale(Object& target, Vec2 to, float seconds) const {
    return StartMember(owner, target, target.scale, to, seconds);
}

Tween Tweener::ScaleX(Object& target, float to, float seconds) const {
    return Member(target, target.scale.x, to, seconds);
}

Tween Tweener::ScaleY(Object& target, float to, float seconds) const {
    return Member(target, target.scale.y, to, seconds);
}

Tween Tweener::Rotate(Object& target, float degrees, float seconds) const {
    return Member(target, target.rotation, degrees, seconds);
}

Tween Tweener::SizeDelta(Object& target, Vec2 to, float seconds) const {
    return StartMember(owner, target, target.sizeDelta, to, seconds);
}

Tween Tweener::Width(Object& target, float to, float seconds) const {
    return Member(target, target.sizeDelta.x, to, seconds);
}

Tween Tweener::Fade(Graphic& target, float alpha, float seconds) const {
    return Member(target, target.color.a, alpha, seconds);
}

Tween Tweener::Fade(CanvasGroup& target, float alpha, float seconds) const {
    return Member(target, target.alpha, alpha, seconds);
}

Tween Tweener::Tint(Graphic& target, Color to, float seconds) const {
    return StartMember(owner, target, target.color, to, seconds);
}

Tween Tweener::Member(const Tracked& target, float& value, float to, float seconds) const {
    return StartMember(owner, target, value, to, seconds);
}

Tween Tweener::ShakePosition(Object& target, float seconds, Shake shake) const {
    return StartShake(owner, target, seconds, shake, [&target](Vec2 way) { target.anchoredPosition += way; });
}

Tween Tweener::ShakeRotation(Object& target, float seconds, Shake shake) const {
    return StartShake(owner, target, seconds, shake, [&target](Vec2 way) { target.rotation += way.x; });
}

Tween Tweener::ShakeScale(Object& target, float seconds, Shake shake) const {
    return StartShake(owner, target, seconds, shake, [&target](Vec2 way) { target.scale += way; });
}

void Tweens::SetUnscaledByDefault(bool unscaled) { isUnscaledByDefault = unscaled; }

void Tweens::KillAllOf(const Tracked& target) {
    for (const auto& tween : tweens) tween->KillIfOn(target);
}

void Tweens::Advance() {
    // Tweens started by these callbacks are appended, and begin in the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.isPaused || tween.isStepOfSequence) continue;
        const bool isUnscaled = tween.isUnscaled.value_or(isUnscaledByDefault);
        tween.AdvanceTo(tween.elapsed + (isUnscaled ? Time::UnscaledDelta() : Time::Delta()));
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->isStepOfSequence || !tween->IsRunning(); });
}

void Tweens::Reset() {
    tweens.clear();
    isUnscaledByDefault = false;
}

}  // namespace fc
