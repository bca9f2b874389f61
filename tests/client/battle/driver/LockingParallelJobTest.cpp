/*
 * Checks a job that does its work inside Start on the calling side, which is why plain ints and
 * vectors serve as recorders here. Start runs the steps one after another, each over a shuffled
 * set of indices, and keeps a failure for Complete to raise. Unlike the frame-bound job, raising
 * it clears it.
 */
#include "client/battle/driver/LockingParallelJob.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

using LockingJobTest = TestSupport::HeadlessEngineFixture;

TEST_F(LockingJobTest, CountZeroCallsNothing) {
    int calls = 0;
    LockingParallelJob job({[&](int) { ++calls; }});
    job.Start(0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_NO_THROW(job.Complete());
}

TEST_F(LockingJobTest, EveryStepSeesEveryIndexOnceInAReshuffledOrder) {
    std::vector<std::vector<int>> orders(3);
    bool runningInside = false;
    // The steps must exist before the job that owns them, so they reach it through this pointer,
    // which is filled in before Start.
    LockingParallelJob* self = nullptr;
    std::vector<Battle::IParallelJob::ParallelJobDelegate> steps;
    for (size_t s = 0; s < orders.size(); ++s) {
        // s is captured by value because the loop variable is gone when the step runs; the rest
        // lives until the test ends.
        steps.emplace_back([&, s](int idx) {
            orders[s].push_back(idx);
            runningInside = runningInside || self->IsRunning();
        });
    }
    LockingParallelJob job(std::move(steps));
    self = &job;
    job.Start(50);
    EXPECT_FALSE(job.IsRunning()) << "all done before Start returns";
    EXPECT_TRUE(runningInside);
    std::vector<int> all(50);
    std::iota(all.begin(), all.end(), 0);
    // Each order is copied, so sorting it for the comparison with 0 to 49 leaves the originals
    // shuffled for the checks below.
    for (auto order : orders) {
        ASSERT_EQ(order.size(), 50u);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, all);
    }
    // Neighbouring steps must differ, which shows a fresh shuffle per step instead of one order
    // reused.
    EXPECT_NE(orders[0], orders[1]);
    EXPECT_NE(orders[1], orders[2]);
    EXPECT_NO_THROW(job.Complete());
}

TEST_F(LockingJobTest, TheFirstFailureStopsTheRunAndIsRaisedOnce) {
    int secondStepCalls = 0;
    LockingParallelJob job({[](int idx) {
                                if (idx == 3) throw std::runtime_error("item 3");
                            },
                            [&](int) { ++secondStepCalls; }});
    job.Start(10);
    // Index 3 fails in the first step, so the second step is not entered at all.
    EXPECT_EQ(secondStepCalls, 0);
    EXPECT_FALSE(job.IsRunning());
    try {
        job.Complete();
        FAIL() << "Complete must raise the failure";
    } catch (const Ember::AggregateException& error) {
        ASSERT_EQ(error.InnerExceptions().size(), 1u);
        EXPECT_THROW(std::rethrow_exception(error.InnerExceptions()[0]), std::runtime_error);
    }
    EXPECT_NO_THROW(job.Complete()) << "cleared after it was raised";
}

}  // namespace
}  // namespace Client
