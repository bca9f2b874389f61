// The batch scheduler with stand-in work: slots, progress, cancellation and escaping errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "battle/regression/BattleBatchScheduler.h"

namespace Battle {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs the scheduler with sleeping or counting lambdas in place of battles and checks what it
// promises its caller. Progress values and the moments they arrive collect in the struct below,
// whose mutex lets the callback be called from different threads, while atomics shared with the
// work count starts and ends. The callback holds a pointer to its struct, so the struct has to
// outlive the run. Expectations follow the return or the throw of Run, when no work should be left
// running.
struct Reports {
    std::mutex mutex;
    std::vector<float> values;
    std::vector<Clock::time_point> times;

    BattleBatchScheduler::Progress Callback() {
        return [this](float value) {
            std::lock_guard lock(mutex);
            values.push_back(value);
            times.push_back(Clock::now());
        };
    }
};

TEST(BattleBatchSchedulerTest, EveryItemRunsOnceAtMostSlotsAtATimeAndAFastBatchReportsOnlyZero) {
    for (const size_t count : {0U, 1U, 5U}) {
        SCOPED_TRACE(count);
        Reports reports;
        std::vector<std::atomic<int>> runs(count);
        std::atomic<int> alive{0};
        std::atomic<int> mostAlive{0};
        BattleBatchScheduler::Run(
            count,
            [&](size_t index) {
                const int now = ++alive;
                int most = mostAlive.load();
                // A failed exchange reloads most, so the loop ends once the stored peak is at
                // least now. With now 2 and most 1 it stores 2.
                while (now > most && !mostAlive.compare_exchange_weak(most, now)) {
                }
                std::this_thread::sleep_for(5ms);
                ++runs[index];
                --alive;
                // Escaping errors are the work's to record; the batch goes on.
                if (index == 1) {
                    throw std::runtime_error("lost");
                }
            },
            2, {}, reports.Callback());
        // Five sleeps of 5 ms on two slots end far within a second, so only the opening zero is
        // reported, even for no items.
        EXPECT_EQ(reports.values, std::vector<float>{0.0F});
        EXPECT_LE(mostAlive.load(), 2);
        EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const std::atomic<int>& r) { return r == 1; }));
    }
}

TEST(BattleBatchSchedulerTest, ASlowBatchReportsItsShareAtMostOnceASecond) {
    Reports reports;
    // On one slot the starts fall near 0, 700 and 1400 ms, so the third is the first that can
    // report again.
    BattleBatchScheduler::Run(3, [](size_t) { std::this_thread::sleep_for(700ms); }, 1, {}, reports.Callback());
    // The third start comes after more than a second.
    ASSERT_GE(reports.values.size(), 2U);
    EXPECT_EQ(reports.values.front(), 0.0F);
    for (size_t i = 1; i < reports.values.size(); ++i) {
        EXPECT_GT(reports.values[i], 0.0F);
        EXPECT_LT(reports.values[i], 1.0F);
        EXPECT_GE(reports.times[i] - reports.times[i - 1], 1s);
    }
}

TEST(BattleBatchSchedulerTest, ACancelledTokenStopsTheStartsAndAllStartedEndFirst) {
    Ember::CancellationTokenSource before;
    before.Cancel();
    std::atomic<int> started{0};
    EXPECT_THROW(BattleBatchScheduler::Run(3, [&](size_t) { ++started; }, 2, before.Token(), nullptr),
                 Ember::OperationCanceledException);
    EXPECT_EQ(started.load(), 0);

    // Cancelled by the first battle while the second waits for the one slot.
    Ember::CancellationTokenSource during;
    std::atomic<bool> firstEnded{false};
    EXPECT_THROW(BattleBatchScheduler::Run(
                     3,
                     [&](size_t index) {
                         ++started;
                         if (index == 0) {
                             during.Cancel();
                             // Keeps the first item busy after the cancel: a Run that threw
                             // without waiting for it would leave firstEnded false.
                             std::this_thread::sleep_for(50ms);
                             firstEnded = true;
                         }
                     },
                     1, during.Token(), nullptr),
                 Ember::OperationCanceledException);
    EXPECT_EQ(started.load(), 1);
    EXPECT_TRUE(firstEnded.load());
}

TEST(BattleBatchSchedulerTest, SlotsOutsideOneToTwoHundredAreRefused) {
    // 0 and 201 lie just outside the accepted range.
    for (const int32_t slots : {0, -1, 201}) {
        EXPECT_THROW(BattleBatchScheduler::Run(1, [](size_t) {}, slots, {}, nullptr),
                     Ember::ArgumentOutOfRangeException)
            << slots;
    }
}

}  // namespace
}  // namespace Battle
