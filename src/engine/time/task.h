/// Work that ends later, well or with an exception, and that other work can wait for:
///
///     Task Library::Open() {
///         co_await EndsWith(*this);
///         co_await shelf.Done();  // rethrows what that task failed with
///         Fill();
///     }
///
/// A task runs to its first wait inside the call that makes it, and goes on inside the call that ends that wait. Unlike
/// a routine it needs no scene. A task whose wait can no longer end is dropped.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>

#include "engine/base/handle.h"

namespace fc {

struct TaskState;

class Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// A task that has ended well.
    Task();

    bool IsDone() const;
    /// The message of the exception that it ended with.
    std::optional<std::string> Failure() const;
    /// Calls back when the task ends, which may be at once.
    void Then(std::function<void(const Task&)> next) const;
    /// Lists a failure as a fault, for a task that nobody waits for.
    void Detach() const;

    bool await_ready() const { return IsDone(); }
    void await_suspend(Frame waiter) const;
    void await_resume() const;

private:
    friend class TaskSource;
    explicit Task(std::shared_ptr<TaskState> state) : state(std::move(state)) {}

    std::shared_ptr<TaskState> state;
};

/// The side of a task that ends it. When it goes without having done so, whatever waits is dropped.
class TaskSource {
public:
    TaskSource();
    TaskSource(TaskSource&&) = default;
    ~TaskSource();

    Task GetTask() const { return Task(state); }
    /// Only the first call counts.
    void Complete(std::exception_ptr error = nullptr) const;

private:
    std::shared_ptr<TaskState> state;
};

struct Task::promise_type {
    Task get_return_object() const { return source.GetTask(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() const { source.Complete(); }
    void unhandled_exception() const { source.Complete(std::current_exception()); }

    TaskSource source;
    std::optional<Life> owner;
};

/// Does not wait. From here on the task is dropped, in place of going on, once `owner` has been destroyed.
class [[nodiscard]] EndsWith {
public:
    explicit EndsWith(const Tracked& owner) : owner(owner) {}

    bool await_ready() const { return false; }
    bool await_suspend(Task::Frame frame) const {
        frame.promise().owner = owner.Lifetime();
        return false;
    }
    void await_resume() const {}

private:
    const Tracked& owner;
};

}  // namespace fc
