/*
 * Runs jobs built by the factory on real threads and checks that Start blocks until every index of
 * every step is done. A piece's exception does not leave Start; it is kept and raised by Complete.
 */
#include "client/battle/driver/FrameBoundParallelJob.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace Client {
namespace {

// Factory() yields a pointer to a callable, hence the dereference before the call; the steps are
// moved into the job.
std::unique_ptr<Battle::IParallelJob> Make(std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) {
    return (*FrameBoundParallelJob::Factory())(std::move(steps));
}

TEST(FrameBoundParallelJob, StartReturnsWithEveryPieceOfEveryStepDoneOnThePool) {
    // Pieces that take a while: a runner that returned early would leave some undone.
    std::vector<std::atomic<int>> seen(2000);
    // Atomics are needed because pieces run concurrently on pool threads.
    std::atomic<int> secondStep{0};
    std::atomic<bool> offMainThread{false};
    std::atomic<int> busy{0};
    const auto main = std::this_thread::get_id();
    auto job = Make({[&](int i) {
                         for (int spin = 0; spin < 200; ++spin) busy.fetch_add(1, std::memory_order_relaxed);
                         if (std::this_thread::get_id() != main) offMainThread = true;
                         ++seen[static_cast<size_t>(i)];
                     },
                     [&](int) { ++secondStep; }});
    // Counters are not reset between runs, so after run 2 each index must stand at 3 and the
    // second step at 6000; a skipped or doubled piece breaks the count.
    for (int run = 0; run < 3; ++run) {
        job->Start(2000);
        EXPECT_FALSE(job->IsRunning());
        EXPECT_EQ(secondStep.load(), 2000 * (run + 1));
        for (const auto& count : seen) ASSERT_EQ(count.load(), run + 1);
        EXPECT_NO_THROW(job->Complete());
    }
    EXPECT_TRUE(offMainThread.load());
}

TEST(FrameBoundParallelJob, APiecesFailureWaitsForCompleteAndIsRaisedByEveryLaterOne) {
    auto job = Make({[](int i) {
        if (i == 7) throw std::runtime_error("piece 7");
    }});
    EXPECT_NO_THROW(job->Start(100));
    EXPECT_THROW(job->Complete(), Ember::AggregateException);
    // The failure survives the first Complete, so a second call raises it again.
    EXPECT_THROW(job->Complete(), Ember::AggregateException);
}

}  // namespace
}  // namespace Client
