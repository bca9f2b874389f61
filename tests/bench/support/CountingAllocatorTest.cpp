#include "CountingAllocator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "base/HeapEvents.h"

namespace {

// Each thread allocates `count` blocks, `events` of them inside a heap event scope, and
// reports what it counted itself before it ends.
void AllocateOnThread(int count, int events, std::atomic<int64_t>& counted) {
    const int64_t before = Bench::ThreadAllocations();
    std::vector<std::unique_ptr<int>> blocks;
    blocks.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (i < events) {
            Ember::HeapEventScope event;
            blocks.push_back(std::make_unique<int>(i));
        } else {
            blocks.push_back(std::make_unique<int>(i));
        }
    }
    counted += Bench::ThreadAllocations() - before;
}

TEST(CountingAllocatorTest, TotalsKeepTheCountsOfThreadsThatHaveEnded) {
    const int64_t mainBefore = Bench::ThreadAllocations();
    const int64_t totalBefore = Bench::TotalAllocations();
    const int64_t eventsBefore = Bench::EventAllocations();
    std::atomic<int64_t> counted{0};
    // Several rounds, so slots that ended threads gave back are taken again.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) threads.emplace_back(AllocateOnThread, 1000, 10, std::ref(counted));
        for (std::thread& thread : threads) thread.join();
    }
    // The threads' own counts include the blocks' list; the main thread's include the threads.
    // Read before any check, which might allocate.
    const int64_t mainOwn = Bench::ThreadAllocations() - mainBefore;
    const int64_t total = Bench::TotalAllocations() - totalBefore;
    const int64_t events = Bench::EventAllocations() - eventsBefore;
    EXPECT_GE(counted.load(), 3 * 8 * 1000);
    EXPECT_EQ(total, counted.load() + mainOwn);
    EXPECT_EQ(events, 3 * 8 * 10);
}

TEST(CountingAllocatorTest, AThreadStillRunningCountsInTheTotal) {
    std::atomic<bool> allocated{false};
    std::atomic<bool> release{false};
    const int64_t totalBefore = Bench::TotalAllocations();
    std::thread worker([&] {
        std::vector<std::unique_ptr<int>> blocks;
        for (int i = 0; i < 100; ++i) blocks.push_back(std::make_unique<int>(i));
        allocated = true;
        while (!release) std::this_thread::yield();
    });
    while (!allocated) std::this_thread::yield();
    const int64_t total = Bench::TotalAllocations() - totalBefore;
    EXPECT_GE(total, 100);
    release = true;
    worker.join();
}

}  // namespace
