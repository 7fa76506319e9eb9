/*
 * Passes the end of a task, with or without an exception, to the continuations queued on its
 * shared state. A co_await queues a Waiter that holds the suspended coroutine. Complete runs it,
 * while a TaskSource destroyed early discards it, and the coroutine with it.
 */
#include "engine/time/task.h"

#include <utility>
#include <vector>

#include "engine/base/faults.h"

namespace fc {

struct TaskState {
    enum class Stage { Running, Done, Abandoned };

    Stage stage = Stage::Running;
    std::exception_ptr error;
    std::vector<std::function<void(const Task&)>> continuations;
};

namespace {

using Stage = TaskState::Stage;

/// Owns a coroutine while it waits.
class Waiter {
public:
    explicit Waiter(Task::Frame frame) : frame(frame) {}
    Waiter(const Waiter&) = delete;
    ~Waiter() {
        if (frame) frame.destroy();
    }

    void Resume() {
        const std::optional<Life>& owner = frame.promise().owner;
        // The frame is given up before it resumes, since a coroutine that runs to its end destroys
        // itself and ~Waiter would destroy it again. With a dead owner it stays here and goes with
        // the Waiter.
        if (!owner || owner->IsAlive()) std::exchange(frame, {}).resume();
    }

private:
    Task::Frame frame;
};

}  // namespace

Task::Task() : state(std::make_shared<TaskState>(TaskState{Stage::Done})) {}

bool Task::IsDone() const { return state->stage == Stage::Done; }

std::optional<std::string> Task::Failure() const {
    try {
        await_resume();
        return std::nullopt;
    } catch (const std::exception& error) {
        return Faults::Describe(error);
    }
}

void Task::Then(std::function<void(const Task&)> next) const {
    if (state->stage == Stage::Running) return state->continuations.push_back(std::move(next));
    // An abandoned task drops `next`, and with it a coroutine held there.
    if (IsDone()) Faults::Contain([&] { next(*this); });
}

void Task::Detach() const {
    Then([](const Task& task) { task.await_resume(); });
}

void Task::await_suspend(Frame waiter) const {
    // Shared because what a std::function holds must be copyable and a Waiter is not.
    Then([held = std::make_shared<Waiter>(waiter)](const Task&) { held->Resume(); });
}

void Task::await_resume() const {
    if (state->error) std::rethrow_exception(state->error);
}

TaskSource::TaskSource() : state(std::make_shared<TaskState>()) {}

TaskSource::~TaskSource() {
    if (!state || state->stage != Stage::Running) return;
    state->stage = Stage::Abandoned;
    state->continuations.clear();
}

void TaskSource::Complete(std::exception_ptr error) const {
    if (state->stage != Stage::Running) return;
    state->stage = Stage::Done;
    state->error = std::move(error);
    // A continuation may destroy this source.
    const Task task = GetTask();
    for (auto& next : std::exchange(state->continuations, {})) task.Then(std::move(next));
}

}  // namespace fc
