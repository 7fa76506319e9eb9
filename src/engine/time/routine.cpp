/*
 * Keeps started coroutines in one list and resumes them until they wait, end or are stopped.
 * Routines::Start runs a routine to its first wait; from then on Advance asks the stored condition
 * and, when it holds, resumes the innermost frame. Stopping only sets a flag, and the coroutine is
 * destroyed after DropEnded or Reset has taken its state off the list.
 */
#include "engine/time/routine.h"

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/time/clock.h"

namespace fc {

struct RoutineState {
    Routine routine;
    Handle<Component> owner;
    int timesHiddenAtStart = 0;
    /// The routine and those that it awaits, innermost last.
    std::vector<Routine::Frame> frames;
    /// Empty unless the innermost frame is held by a Wait.
    std::function<bool()> isWaitOver;
    long waitingSinceFrame = 0;
    bool isStopped = false;

    bool IsRunning() const {
        // TimesHidden is compared with its value at the start, so hiding the owner ends the
        // routine even if it is showing again by the time of this check.
        return !isStopped && !frames.empty() && owner && owner->Self().TimesHidden() == timesHiddenAtStart;
    }

    void RunToNextWait() {
        isWaitOver = nullptr;
        while (IsRunning() && !isWaitOver) {
            const Routine::Frame frame = frames.back();
            frame.resume();
            if (!frame.done()) continue;
            frames.pop_back();
            // An error in an awaited routine is left to its caller, which is resumed next and
            // rethrows it in await_resume. Only the outermost has no caller, so its error goes to
            // StopOnError.
            if (frames.empty() && frame.promise().error) std::rethrow_exception(frame.promise().error);
        }
    }
};

namespace {

std::vector<std::shared_ptr<RoutineState>> routines;

Wait WaitOnClock(double (*now)(), float seconds) {
    return Wait([now, end = now() + seconds - kTimeTolerance] { return now() >= end; });
}

template <class Step>
void StopOnError(RoutineState& routine, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        routine.isStopped = true;
        Faults::Report(Faults::Describe(error));
    }
}

}  // namespace

void Routine::await_suspend(Frame caller) {
    frame.promise().state = caller.promise().state;
    // The loop in RunToNextWait finds this frame at the back and starts it; the caller goes on
    // once it has been popped.
    frame.promise().state->frames.push_back(frame);
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    state.isWaitOver = std::move(isOver);
    // Advance passes over the routine for the rest of this frame, so even WaitFrames(0) holds
    // until a later one.
    state.waitingSinceFrame = Time::FrameCount();
}

Wait WaitFrames(int frames) {
    return Wait([end = Time::FrameCount() + frames] { return Time::FrameCount() >= end; });
}

Wait WaitSeconds(float seconds) { return WaitOnClock(&Time::Now, seconds); }

Wait WaitUnscaledSeconds(float seconds) { return WaitOnClock(&Time::UnscaledNow, seconds); }

bool RoutineHandle::IsRunning() const {
    const auto routine = state.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto routine = state.lock()) routine->isStopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.Self().IsShowing()) {
        LogWarning("A routine was not started, as {} is hidden", owner.Self().Path());
        return {};
    }
    // Taken first, because the move below empties routine.frame.
    const Routine::Frame frame = routine.frame;
    const auto state =
        std::make_shared<RoutineState>(RoutineState{std::move(routine), owner, owner.Self().TimesHidden(), {frame}});
    frame.promise().state = state.get();
    routines.push_back(state);
    StopOnError(*state, [&] { state->RunToNextWait(); });
    return RoutineHandle(state);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->owner == &owner) routine->isStopped = true;
    }
}

void Routines::Advance() {
    for (size_t i = 0; i < routines.size(); ++i) {
        RoutineState& routine = *routines[i];
        if (!routine.IsRunning() || routine.waitingSinceFrame == Time::FrameCount()) continue;
        StopOnError(routine, [&] {
            if (routine.isWaitOver()) routine.RunToNextWait();
        });
    }
}

void Routines::DropEnded() {
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routines::Reset() { routines.clear(); }

}  // namespace fc
