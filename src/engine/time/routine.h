/// Routines are coroutines that a component spreads over several frames:
///
///     Routine Countdown::Run(int from) {
///         for (int n = from; n > 0; --n) co_await WaitSeconds(1);
///         co_await Finish();  // another routine
///     }
///     countdown = StartRoutine(Run(5));
///
/// A routine runs to its first wait inside StartRoutine, and ends when its object is hidden or destroyed. Write it as a
/// function that takes its arguments by value: references and a lambda's captures do not last past the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/handle.h"

namespace fc {

class Component;
struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Holds a routine until a later frame in which `isOver` says yes.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    std::function<bool()> isOver;
};

/// Frames count whatever the time scale is.
Wait WaitFrames(int frames);
inline Wait NextFrame() { return WaitFrames(1); }
Wait WaitSeconds(float seconds);
Wait WaitUnscaledSeconds(float seconds);
/// Let the condition capture pointers and references only: g++ 12 destroys other captures twice inside a co_await.
inline Wait WaitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// Refers to a started routine, or to none. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> state;
};

class Routines {
public:
    /// Does nothing while the owner's object is hidden.
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);

    /// For the engine.
    static void Advance();
    static void DropEnded();
    static void Reset();
};

}  // namespace fc
