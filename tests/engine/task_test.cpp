/*
 * Nests one coroutine in another to check how failures and endings travel. The inner one waits on
 * a source, the outer one on the inner. Both write to a shared number, where 1 means stopped at
 * the wait and 2 means past it.
 */
#include "engine/time/task.h"

#include <gmock/gmock.h>

namespace fc {
namespace {

struct Worker : Tracked {
    Task Work(Task wait, std::shared_ptr<int> progress) {
        co_await EndsWith(*this);
        *progress = 1;
        co_await wait;
        *progress = 2;
    }
};

TEST(Task, PassesAFailureUpAndSkipsTheRest) {
    Worker worker;
    const TaskSource source;
    const auto progress = std::make_shared<int>();
    const Task outer = worker.Work(worker.Work(source.GetTask(), progress), progress);
    EXPECT_FALSE(outer.IsDone());
    source.Complete(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_EQ(outer.Failure(), "broken");
    EXPECT_EQ(*progress, 1);
}

TEST(Task, IsFreedUnrunWhenItsOwnerOrItsSourceGoes) {
    for (const bool ownerGoes : {true, false}) {
        auto worker = std::make_unique<Worker>();
        auto source = std::make_unique<TaskSource>();
        const auto progress = std::make_shared<int>();
        worker->Work(worker->Work(source->GetTask(), progress), progress);
        if (ownerGoes) {
            worker.reset();
            source->Complete();
        } else {
            source.reset();
        }
        EXPECT_EQ(*progress, 1);
        // The coroutines hold copies of the pointer, so a count of 1 shows that both were freed.
        EXPECT_EQ(progress.use_count(), 1);
    }
}

}  // namespace
}  // namespace fc
