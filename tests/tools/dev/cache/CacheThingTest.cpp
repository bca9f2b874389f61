// The window cache of the test controls, from many threads at once.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "tools/dev/cache/CacheThing.h"

namespace DevTools::Tests {
namespace {

// Windows the test releases by hand; every load is counted by its first index.
class GatedCache final : public CacheThing<int> {
public:
    // Opens the gate for good: loads already waiting go on, and later ones pass without waiting. A
    // test can therefore call this before its first request.
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Blocks until this many loads have started since construction. Finished and cancelled ones
    // count too, so a test passes the running total.
    void WaitForLoads(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    std::map<int32_t, int> Loads() {
        std::lock_guard lock(mutex_);
        return loads_;
    }
    // Atomic, because the tests read it without taking the mutex.
    std::atomic<int> Cancelled{0};

protected:
    // Counts the load and announces it before blocking, so WaitForLoads can return while the
    // window is still held back.
    std::vector<std::shared_ptr<int>> LoadDataAsync(int32_t dataIndex, int32_t range, std::stop_token token) override {
        std::unique_lock lock(mutex_);
        ++loads_[dataIndex];
        ++started_;
        changed_.notify_all();
        // Wakes on the release or on a stop request; the stop token is why the condition variable
        // is the "any" kind.
        changed_.wait(lock, token, [&] { return released_; });
        // Asked before the items are built, so a stop wins even if the gate is open as well.
        if (token.stop_requested()) {
            ++Cancelled;
            throw Ember::OperationCanceledException();
        }
        std::vector<std::shared_ptr<int>> items;
        // The end is inclusive: range 10 from index 0 makes 11 items, with values 0 to 100.
        for (int32_t i = 0; i <= range; ++i) items.push_back(std::make_shared<int>((dataIndex + i) * 10));
        return items;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool released_ = false;
    int started_ = 0;
    std::map<int32_t, int> loads_;
};

TEST(CacheThingTest, CallersInsideAWindowBeingLoadedWaitForItsOneLoad) {
    GatedCache cache;
    // -1 marks a slot no thread has written and -2 a null answer, so the two failures look
    // different.
    std::vector<int> results(9, -1);
    std::vector<std::jthread> threads;
    threads.emplace_back([&] { results[0] = *cache.GetValue(0); });
    // The load from index 0 must be under way first; otherwise another caller could open a window
    // starting at its own index.
    cache.WaitForLoads(1);
    // Eight more callers, up to the window's inclusive end at 0 + 10.
    for (int i = 1; i < 9; ++i) {
        const int32_t index = i == 8 ? 10 : i;
        threads.emplace_back([&cache, &results, i, index] {
            auto value = cache.GetValue(index);
            results[static_cast<size_t>(i)] = value ? *value : -2;
        });
    }
    while (cache.WaitingCallers() != 8) std::this_thread::yield();
    cache.Release();
    // Destroying the jthreads joins them, so all results are written before they are compared.
    threads.clear();
    EXPECT_EQ(cache.Loads(), (std::map<int32_t, int>{{0, 1}}));
    EXPECT_EQ(results, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 100}));
    // Cached now: no further load.
    EXPECT_EQ(*cache.GetValue(5), 50);
    EXPECT_EQ(cache.Loads().size(), 1U);
}

TEST(CacheThingTest, AThirdWindowCancelsTheNewestLoadAndItsWaitersGetNothing) {
    GatedCache cache;
    std::shared_ptr<int> first, second, waiter, third;
    std::jthread a([&] { first = cache.GetValue(0); });
    cache.WaitForLoads(1);
    std::jthread b([&] { second = cache.GetValue(100); });
    cache.WaitForLoads(2);
    // 105 lies in the window 100 to 110, so this caller waits for the second load and shares its
    // fate.
    std::jthread c([&] { waiter = cache.GetValue(105); });
    while (cache.WaitingCallers() != 1) std::this_thread::yield();
    EXPECT_EQ(cache.LoadsInFlight(), 2U);
    std::jthread d([&] { third = cache.GetValue(200); });
    cache.WaitForLoads(3);
    // Both return while the gate is still shut, which only the cancellation can bring about.
    b.join();
    c.join();
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(waiter, nullptr);
    EXPECT_EQ(cache.Cancelled, 1);
    // The windows from 0 and 200 are left; the oldest load was not touched.
    EXPECT_EQ(cache.LoadsInFlight(), 2U);
    cache.Release();
    a.join();
    d.join();
    EXPECT_EQ(*first, 0);
    EXPECT_EQ(*third, 2000);
}

TEST(CacheThingTest, EightThreadsOverOverlappingIndicesLoadEachWindowOnce) {
    GatedCache cache;
    cache.Release();
    std::atomic<int> failures{0};
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&cache, &failures, t] {
                for (int32_t i = 0; i < 22; ++i) {
                    // Every thread walks the windows 0..10 and 11..21 from a different start.
                    const int32_t index = (i + t) % 22;
                    // Asks for a window's first index only, so the load counts have just the keys
                    // 0 and 11. Asking for 5 first could start a window there.
                    auto value = cache.GetValue(index < 11 ? 0 : 11);
                    if (!value) ++failures;
                }
            });
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(cache.Loads(), (std::map<int32_t, int>{{0, 1}, {11, 1}}));
}

TEST(CacheThingTest, AStoppedWaitFailsAndThePlaceholderYieldsNothing) {
    GatedCache gated;
    std::jthread owner([&] { gated.GetValue(3); });
    gated.WaitForLoads(1);
    std::stop_source stop;
    std::atomic<bool> threw{false};
    std::jthread waiter([&] {
        try {
            // The token belongs to this caller alone. The owner's load of the same window goes on
            // and ends normally after the release.
            gated.GetValue(4, stop.get_token());
        } catch (const Ember::OperationCanceledException&) {
            threw = true;
        }
    });
    while (gated.WaitingCallers() != 1) std::this_thread::yield();
    stop.request_stop();
    waiter.join();
    EXPECT_TRUE(threw);
    gated.Release();
    owner.join();

    // The base class without an override: null for any index asked here, and no load left behind.
    CacheThing<int> placeholder;
    EXPECT_EQ(placeholder.GetValue(42), nullptr);
    EXPECT_EQ(placeholder.LoadsInFlight(), 0U);
}

}  // namespace
}  // namespace DevTools::Tests
