/*
 * Drives the wrapper over a hand-finished operation twice, once cancelled before it finishes and
 * once after, and checks how the resulting task ends. The probe only stores its handlers until
 * Finish runs them, so the test fixes the exact order of completion and cancellation.
 */
#include "client/util/AsyncTaskWrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "client/core/Cancellation.h"
#include "client/core/Task.h"

namespace Client {
namespace {

// An asynchronous load that finishes when the test says so.
struct ProbeLoad {
    void OnCompleted(std::function<void()> handler) { handlers.push_back(std::move(handler)); }
    void Finish(int loaded) {
        // Stored before the handlers run, so a handler that reads the operation sees the loaded
        // value, here 4.
        value = loaded;
        for (auto& handler : handlers) handler();
    }

    int value = 0;
    std::vector<std::function<void()>> handlers;
};

TEST(AsyncTaskWrapperTest, ACancellationCountsOnlyBeforeTheOperationCompletes) {
    for (bool cancelFirst : {true, false}) {
        ProbeLoad load;
        Tasks::CancellationTokenSource cts;
        AsyncTaskWrapper<ProbeLoad, int> wrapper(load, [](ProbeLoad& op) { return op.value * 10; }, cts.Token());
        Tasks::Task<int> task = wrapper.Task();
        EXPECT_FALSE(task.IsCompleted());
        if (cancelFirst) cts.Cancel();
        load.Finish(4);
        if (!cancelFirst) cts.Cancel();

        if (cancelFirst) {
            EXPECT_TRUE(task.IsCanceled());
        } else {
            EXPECT_EQ(task.Result(), 40);
        }
    }
    Tasks::TaskScheduler::Main().RunPending();
}

}  // namespace
}  // namespace Client
