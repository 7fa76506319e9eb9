/// Tweens move a value over time:
///
///     pulse = Animate().Scale(icon, 1.5f, 0.5f).SetLoops(6, Loop::Yoyo).OnComplete([this] { Pay(); });
///
/// A tween takes its start value when it begins, on the next tween step or after its delay. It runs while its objects
/// are hidden, calls back even when its value does not change, and ends silently with its owner or its target.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/time/ease.h"

namespace fc {

class CanvasGroup;
class Graphic;
class Object;
struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// Refers to a tween, or to none. Dropping it does not stop the tween; operations on an ended one do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Each way of a yoyo counts as one loop.
    Tween SetLoops(int count, Loop type = Loop::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoopEnd(Action action) const;
    Tween OnComplete(Action action) const;

    // A sequence takes over the tweens that it is given; it can loop by restarting.
    Tween Append(const Tween& step) const;
    /// Runs `step` alongside the step appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsRunning() const;
    void SetPaused(bool paused) const;
    /// Stops where it is, with no callback.
    void Kill() const;
    /// Jumps to the end and calls back; an endless tween is left running.
    void Complete() const;

private:
    friend class Tweener;
    std::weak_ptr<TweenState> state;
};

struct Shake {
    float strength = 10;
    /// Jolts a second.
    int vibrato = 10;
    /// How many degrees a jolt may stray from straight back.
    float randomness = 90;
};

/// Starts tweens for an owner. Components get one from Animate().
class Tweener {
public:
    explicit Tweener(const Tracked& owner) : owner(owner.Lifetime()) {}

    Tween Number(float from, float to, float seconds, std::function<void(float)> set) const;
    /// Changes nothing; it is there for its callback.
    Tween Delay(float seconds, Action then = {}) const;
    Tween Sequence() const;

    Tween Move(Object& target, Vec2 worldPosition, float seconds) const;
    Tween LocalMove(Object& target, Vec2 to, float seconds) const;
    Tween LocalMoveX(Object& target, float to, float seconds) const;
    Tween LocalMoveY(Object& target, float to, float seconds) const;
    Tween AnchoredMove(Object& target, Vec2 to, float seconds) const;
    Tween Scale(Object& target, Vec2 to, float seconds) const;
    Tween Scale(Object& target, float to, float seconds) const { return Scale(target, Vec2(to), seconds); }
    Tween ScaleX(Object& target, float to, float seconds) const;
    Tween ScaleY(Object& target, float to, float seconds) const;
    Tween Rotate(Object& target, float degrees, float seconds) const;
    Tween SizeDelta(Object& target, Vec2 to, float seconds) const;
    Tween Width(Object& target, float to, float seconds) const;

    Tween Fade(Graphic& target, float alpha, float seconds) const;
    Tween Fade(CanvasGroup& target, float alpha, float seconds) const;
    Tween Tint(Graphic& target, Color to, float seconds) const;
    /// Moves a number that is a member of `target`, such as a dissolve factor.
    Tween Member(const Tracked& target, float& value, float to, float seconds) const;

    // A shake dies away and leaves its target as it found it.
    Tween ShakePosition(Object& target, float seconds, Shake shake = {}) const;
    Tween ShakeRotation(Object& target, float seconds, Shake shake = {}) const;
    Tween ShakeScale(Object& target, float seconds, Shake shake = {}) const;

private:
    Life owner;
};

class Tweens {
public:
    /// Until this is set, tweens follow the time scale.
    static void SetUnscaledByDefault(bool unscaled);
    static void KillAllOf(const Tracked& target);

    /// For the engine.
    static void Advance();
    static void Reset();
};

}  // namespace fc
