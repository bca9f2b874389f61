/*
 * Checks how cached asynchronous results are created, shared per key, failed, expired and
 * cancelled. A factory usually returns a coroutine that waits on a gate; the test opens the gate,
 * calls Pump to run the waiting continuations on the main scheduler, and only then reads the
 * entry's task. The fixture swaps the process-wide clock for a manual one, so timed waits do not
 * end by themselves.
 */
#include "client/util/CacheableTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/FrameClock.h"
#include "client/core/Task.h"
#include "client/util/CacheableTaskDictionary.h"

namespace Client {
namespace {

using Tasks::CancellationToken;
using Tasks::Task;
using Tasks::TaskCompletionSource;
using Tasks::TaskScheduler;
using Dictionary = CacheableTaskDictionary<std::string, int>;
using Entry = Dictionary::Entry;
using Factory = CacheableTask<int>::CacheableTaskFunc;

class CacheableTaskTest : public testing::Test {
protected:
    // InstallClock hands back the clock it replaces, which TearDown needs to restore.
    void SetUp() override { previous_ = TaskScheduler::Main().InstallClock(clock_); }
    void TearDown() override {
        // Leftover continuations run while the manual clock is still installed, and before the
        // members they may refer to are destroyed.
        TaskScheduler::Main().RunPending();
        TaskScheduler::Main().InstallClock(previous_);
    }

    static void Pump() { TaskScheduler::Main().RunPending(); }

    // The error an entry's task failed with, as its kind name.
    static std::string FailureKind(const Entry& entry) {
        // Result rethrows the error of a failed task, so reading it is how the kind is found;
        // "none" means a value came back.
        try {
            entry->Task().Result();
        } catch (const Ember::Exception& e) {
            return e.KindName();
        }
        return "none";
    }

    Dictionary dictionary;

private:
    // Nothing in these tests advances this clock, so the long delay in ObserveToken can end only
    // through its token.
    std::shared_ptr<Tasks::ManualFrameClock> clock_ = std::make_shared<Tasks::ManualFrameClock>();
    std::shared_ptr<const Tasks::IFrameClock> previous_;
};

// The gate is taken by value so that the coroutine frame holds its own handle while suspended.
Task<int> AwaitGate(Task<int> gate) {
    int value = co_await gate;
    co_return value;
}

// The error appears only once the gate opens, so an entry can be stored as pending first and fail
// later.
Task<int> FailAfter(Task<int> gate) {
    co_await gate;
    throw Ember::FormatException("server answer");
}

// Waits far longer than any test runs, unless the token ends the wait.
Task<int> ObserveToken(CancellationToken token) {
    Task<void> wait = Tasks::Delay(1000.0, token);
    co_await wait;
    co_return 1;
}

TEST_F(CacheableTaskTest, OneKeyGetsOneEntryAndOneFactoryRunAlsoFromInsideTheFactory) {
    TaskCompletionSource<int> answer;
    int runs = 0;
    Entry fromInside;
    Factory factory = [&](CacheableTask<int>&, CancellationToken) {
        ++runs;
        // No factory is passed here, so the call depends on the entry being stored under its key
        // before its factory runs.
        fromInside = dictionary.GetOrCreate("chest", nullptr);  // before the first suspension
        return AwaitGate(answer.GetTask());
    };
    Entry first = dictionary.GetOrCreate("chest", factory);
    Entry second = dictionary.GetOrCreate("chest", factory);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, fromInside);
    EXPECT_EQ(first->Task(), second->Task());
    answer.SetResult(12);
    Pump();
    EXPECT_EQ(first->Task().Result(), 12);
}

TEST_F(CacheableTaskTest, AFailedEntryIsKeptUntilRemovedAndAFactoryNeverFailsTheCall) {
    TaskCompletionSource<int> answer;
    int runs = 0;
    Factory failing = [&](CacheableTask<int>&, CancellationToken) {
        ++runs;
        return FailAfter(answer.GetTask());
    };
    Entry failed = dictionary.GetOrCreate("chest", failing);
    // The value does not matter; setting it only opens the gate so that FailAfter goes on to
    // throw.
    answer.SetResult(0);
    Pump();
    EXPECT_EQ(FailureKind(failed), "FormatException");
    EXPECT_EQ(dictionary.GetOrCreate("chest", failing), failed);
    EXPECT_EQ(runs, 1);

    EXPECT_TRUE(dictionary.Remove("chest"));
    // With the failed entry removed, the same key gets a new entry and the factory runs a second
    // time.
    EXPECT_NE(dictionary.GetOrCreate("chest", failing), failed);
    EXPECT_EQ(runs, 2);

    // A factory that throws before it returns a task.
    Entry thrown;
    // This lambda is not a coroutine, so its exception leaves the call directly instead of landing
    // in a returned task. The dictionary still has to return an entry, and the error shows up in
    // that entry's task.
    EXPECT_NO_THROW(thrown = dictionary.GetOrCreate("history", [](CacheableTask<int>&, CancellationToken) -> Task<int> {
        throw Ember::KeyNotFoundException("no clan");
    }));
    EXPECT_EQ(FailureKind(thrown), "KeyNotFoundException");
}

TEST_F(CacheableTaskTest, RemoveExpiredDropsTheEntriesWhoseDeadlineHasPassed) {
    EXPECT_FALSE(dictionary.RemoveExpired(10));  // empty

    struct Case {
        std::string key;
        int64_t cacheTill;
        bool stays;
    };
    // Checked against time 10: a deadline of 10 has not passed yet, 9 has, and -1 never does. The
    // 0 row skips SetCacheTill, and an entry without a deadline is dropped as well.
    const std::vector<Case> cases = {{"at", 10, true}, {"never", -1, true}, {"before", 9, false}, {"unset", 0, false}};
    for (const Case& c : cases) {
        dictionary.GetOrCreate(c.key, [&c](CacheableTask<int>& task, CancellationToken) {
            if (c.cacheTill != 0) task.SetCacheTill(c.cacheTill);
            return Tasks::FromResult(1);
        });
    }

    EXPECT_TRUE(dictionary.RemoveExpired(10));
    for (const Case& c : cases) {
        EXPECT_EQ(dictionary.ContainsKey(c.key), c.stays) << c.key;
    }
    EXPECT_FALSE(dictionary.RemoveExpired(10));  // nothing expired
    EXPECT_EQ(dictionary.Count(), 2);
}

TEST_F(CacheableTaskTest, AnExpiredPendingEntryIsCancelledInTheWalkAndRemovedAfterIt) {
    bool presentWhenCancelled = false;
    Entry pending = dictionary.GetOrCreate("chest", [&](CacheableTask<int>& task, CancellationToken token) {
        task.SetCacheTill(5);
        // The callback looks the key up at the moment of cancellation. The flag is checked before
        // any Pump, so it can be true only if RemoveExpired cancels synchronously while the entry
        // is still stored.
        token.Register([&] { presentWhenCancelled = dictionary.ContainsKey("chest"); });
        return ObserveToken(token);
    });

    EXPECT_TRUE(dictionary.RemoveExpired(6));
    EXPECT_TRUE(presentWhenCancelled);
    EXPECT_FALSE(dictionary.ContainsKey("chest"));
    // Cancellation only wakes the waiting coroutine; its continuation must run before the entry's
    // task is finished.
    Pump();
    // The waiters see a failed task whose error is the cancellation.
    EXPECT_TRUE(pending->Task().IsFaulted());
    EXPECT_EQ(FailureKind(pending), "TaskCanceledException");
}

TEST_F(CacheableTaskTest, CancelOnlySignalsAndRunLeavesAnEntryCompletedAlready) {
    TaskCompletionSource<int> answer;
    auto ignoring = std::make_shared<CacheableTask<int>>();
    // This factory ignores its token, so Cancel leaves the task pending and the later answer, 3,
    // is still delivered.
    ignoring->Run([&](CacheableTask<int>&, CancellationToken) { return AwaitGate(answer.GetTask()); });
    ignoring->Cancel();
    EXPECT_FALSE(ignoring->Task().IsCompleted());
    answer.SetResult(3);
    Pump();
    EXPECT_EQ(ignoring->Task().Result(), 3);

    // The factory completes the entry itself; Run's own completion gives way.
    auto direct = std::make_shared<CacheableTask<int>>();
    direct->Run([](CacheableTask<int>& task, CancellationToken) {
        // The entry is completed with 5 while Run is still inside the factory, so the returned 6
        // is dropped quietly. An explicit SetResult or SetException afterwards throws instead.
        task.SetResult(5);
        return Tasks::FromResult(6);
    });
    EXPECT_EQ(direct->Task().Result(), 5);
    EXPECT_THROW(direct->SetResult(7), Ember::InvalidOperationException);
    EXPECT_THROW(direct->SetException(std::make_exception_ptr(Ember::FormatException("late"))),
                 Ember::InvalidOperationException);
}

}  // namespace
}  // namespace Client
