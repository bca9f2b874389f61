#include "client/core/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/Cancellation.h"
#include "client/core/FrameClock.h"

namespace Client::Tasks {
namespace {

using Log = std::vector<std::string>;

class TaskTest : public testing::Test {
protected:
    void SetUp() override { previous_ = TaskScheduler::Main().InstallClock(clock); }
    void TearDown() override {
        Pump();
        EXPECT_EQ(TaskScheduler::Main().PendingCount(), 0u);
        TaskScheduler::Main().InstallClock(previous_);
    }

    static size_t Pump() { return TaskScheduler::Main().RunPending(); }
    // One frame: the clock moves, then the pump runs.
    size_t Frame(double seconds) {
        clock->Advance(seconds);
        return Pump();
    }

    std::shared_ptr<ManualFrameClock> clock = std::make_shared<ManualFrameClock>();

private:
    std::shared_ptr<const IFrameClock> previous_;
};

// Logs the value, or the kind and message of the error, once the task has ended.
template <typename T>
Task<void> Record(std::string name, Task<T> task, Log& log) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            log.push_back(name + ":done");
        } else {
            T value = co_await task;
            log.push_back(name + ":" + std::to_string(value));
        }
    } catch (const Ember::Exception& e) {
        log.push_back(name + ":" + e.KindName() + ":" + e.Message());
    }
}

Task<int> Doubled(Task<int> inner) {
    int value = co_await inner;
    co_return value * 2;
}

TEST_F(TaskTest, AwaitersOfOneTaskResumeInTheNextPumpInTheOrderTheyBeganWaiting) {
    TaskCompletionSource<int> source;
    Log log;
    Record("first", source.GetTask(), log);
    Record("second", source.GetTask(), log);

    source.SetResult(7);
    EXPECT_TRUE(log.empty());  // nothing resumes inside SetResult
    EXPECT_EQ(Pump(), 2u);
    EXPECT_EQ(log, (Log{"first:7", "second:7"}));
}

TEST_F(TaskTest, AwaitingAFinishedTaskDoesNotSuspend) {
    Log log;
    Task<void> recorded = Record("ready", FromResult(3), log);
    EXPECT_TRUE(recorded.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"ready:3"}));
    EXPECT_EQ(TaskScheduler::Main().PendingCount(), 0u);
}

TEST_F(TaskTest, AChainOfAwaitsUnwindsInThePumpInWhichItsInnermostTaskEnds) {
    TaskCompletionSource<int> innermost;
    Task<int> middle = Doubled(innermost.GetTask());
    Task<int> outer = Doubled(middle);

    innermost.SetResult(5);
    EXPECT_EQ(Pump(), 2u);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 20);
}

Task<void> StepThroughFrames(Task<void> start, Log& log) {
    co_await start;
    log.push_back("started");
    Task<void> frame = NextFrame();
    co_await frame;
    log.push_back("next frame");
}

TEST_F(TaskTest, NextFrameAwaitedInsideAPumpResumesInTheFollowingPumpOnce) {
    TaskCompletionSource<void> start;
    Log log;
    Task<void> steps = StepThroughFrames(start.GetTask(), log);
    start.SetResult();

    EXPECT_EQ(Pump(), 1u);
    EXPECT_EQ(log, (Log{"started"}));
    EXPECT_EQ(Pump(), 1u);
    EXPECT_EQ(log, (Log{"started", "next frame"}));
    EXPECT_TRUE(steps.IsCompletedSuccessfully());
    EXPECT_EQ(Pump(), 0u);
}

TEST_F(TaskTest, AnEndedTaskRefusesASecondEnd) {
    const std::string message =
        "An attempt was made to transition a task to a final state when it had already completed.";
    TaskCompletionSource<int> source;
    source.SetResult(1);
    auto failure = std::make_exception_ptr(Ember::FormatException("late"));

    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(failure));
    EXPECT_FALSE(source.TrySetCanceled());
    for (auto attempt : std::vector<std::function<void()>>{[&] { source.SetResult(2); },
                                                          [&] { source.SetException(failure); },
                                                          [&] { source.SetCanceled(); }}) {
        try {
            attempt();
            ADD_FAILURE() << "a second end was accepted";
        } catch (const Ember::InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
    EXPECT_EQ(source.GetTask().Result(), 1);
}

Task<int> FailsWith(Task<void> start) {
    co_await start;
    throw Ember::FormatException("bad row");
}

TEST_F(TaskTest, AFailedTaskRethrowsItsOriginalErrorAndAggregatesIt) {
    TaskCompletionSource<void> start;
    Task<int> failing = FailsWith(start.GetTask());
    Log log;
    Record("awaiter", failing, log);
    start.SetResult();
    Pump();

    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_EQ(log, (Log{"awaiter:FormatException:bad row"}));
    EXPECT_THROW(failing.Result(), Ember::FormatException);
    try {
        std::rethrow_exception(failing.Exception());
    } catch (const Ember::AggregateException& e) {
        ASSERT_EQ(e.InnerExceptions().size(), 1u);
        EXPECT_THROW(std::rethrow_exception(e.InnerExceptions()[0]), Ember::FormatException);
    }
    EXPECT_EQ(failing.Exception(), failing.Exception());  // one aggregate per task
}

Task<void> ObservesCancellation(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_return;
}

TEST_F(TaskTest, ACancelledTaskThrowsItsCancellationError) {
    TaskCompletionSource<int> source;
    Log log;
    Record("awaiter", source.GetTask(), log);
    source.SetCanceled();
    Pump();
    Task<int> canceled = source.GetTask();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(canceled.IsFaulted());
    EXPECT_EQ(canceled.Exception(), nullptr);
    EXPECT_EQ(log, (Log{"awaiter:TaskCanceledException:A task was canceled."}));
    EXPECT_THROW(canceled.Result(), Ember::OperationCanceledException);

    // A coroutine whose body lets a cancellation escape ends cancelled with that very error.
    CancellationTokenSource cts;
    cts.Cancel();
    Task<void> observed = ObservesCancellation(cts.Token());
    EXPECT_TRUE(observed.IsCanceled());
    Record("observer", observed, log);
    EXPECT_EQ(log.back(), "observer:OperationCanceledException:The operation was canceled.");
}

TEST_F(TaskTest, AGameClockDelayStandsStillWhileTheTimeScaleIsZero) {
    clock->SetTimeScale(0);
    Task<void> delay = Delay(1.0);
    for (int frame = 0; frame < 5; ++frame) Frame(1.0);
    EXPECT_FALSE(delay.IsCompleted());

    clock->SetTimeScale(1);
    Frame(0.5);
    EXPECT_FALSE(delay.IsCompleted());
    Frame(0.5);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

TEST_F(TaskTest, ARealTimeDelayEndsInTheFirstPumpAtOrAfterItsEnd) {
    clock->SetTimeScale(0);
    Frame(0.25);  // the delay starts at 0.25
    Log log;
    Record("delay", Delay(1.0, DelayClock::RealTime), log);
    Frame(0.5);
    Frame(0.25);
    EXPECT_TRUE(log.empty());
    Frame(0.25);  // exactly 1.25
    EXPECT_EQ(log, (Log{"delay:done"}));
}

TEST_F(TaskTest, ADelayOfZeroOrLessIsCompleteAtOnce) {
    for (double seconds : {0.0, -1.0}) {
        for (DelayClock kind : {DelayClock::GameTime, DelayClock::RealTime}) {
            EXPECT_TRUE(Delay(seconds, kind).IsCompletedSuccessfully()) << seconds;
        }
    }
}

TEST_F(TaskTest, CancellingADelayEndsItAtOnceAndItsAwaiterResumesInTheNextPump) {
    CancellationTokenSource cts;
    Task<void> delay = Delay(10.0, DelayClock::RealTime, cts.Token());
    Log log;
    Record("delay", delay, log);

    cts.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_TRUE(log.empty());
    Pump();
    EXPECT_EQ(log, (Log{"delay:TaskCanceledException:A task was canceled."}));
    EXPECT_TRUE(Delay(1.0, cts.Token()).IsCanceled());  // an already cancelled token
}

TEST_F(TaskTest, WhenAllEndsAfterEveryTaskAndFailsWithTheFailures) {
    TaskCompletionSource<int> failing;
    TaskCompletionSource<int> succeeding;
    Task<std::vector<int>> all = WhenAll<int>({failing.GetTask(), succeeding.GetTask()});
    failing.SetException(std::make_exception_ptr(Ember::FormatException("first")));
    Pump();
    EXPECT_FALSE(all.IsCompleted());
    succeeding.SetResult(2);
    Pump();
    EXPECT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), Ember::FormatException);

    // Two failures, ended in reverse order: the aggregate keeps the argument order.
    TaskCompletionSource<void> one;
    TaskCompletionSource<void> two;
    Task<void> both = WhenAll({one.GetTask(), two.GetTask()});
    two.SetException(std::make_exception_ptr(Ember::KeyNotFoundException("two")));
    one.SetException(std::make_exception_ptr(Ember::FormatException("one")));
    Pump();
    try {
        std::rethrow_exception(both.Exception());
    } catch (const Ember::AggregateException& e) {
        ASSERT_EQ(e.InnerExceptions().size(), 2u);
        EXPECT_THROW(std::rethrow_exception(e.InnerExceptions()[0]), Ember::FormatException);
        EXPECT_THROW(std::rethrow_exception(e.InnerExceptions()[1]), Ember::KeyNotFoundException);
    }

    TaskCompletionSource<int> later;
    Task<std::vector<int>> values = WhenAll<int>({FromResult(1), later.GetTask()});
    later.SetResult(2);
    Pump();
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2}));
}

// Waits until the pool has handed a finished work's outcome to the pump.
void WaitForPoolWork() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (TaskScheduler::Main().PoolCompletionsQueued() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(TaskScheduler::Main().PoolCompletionsQueued(), 1u);
}

TEST_F(TaskTest, PoolWorkRunsOnAWorkerAndItsAwaiterResumesInTheFirstPumpAfterIt) {
    std::thread::id worker;
    Task<int> work = RunOnPool([&worker] {
        worker = std::this_thread::get_id();
        return 21;
    });
    Task<int> doubled = Doubled(work);
    WaitForPoolWork();
    EXPECT_FALSE(work.IsCompleted());  // only the pump hands the outcome over
    Pump();
    ASSERT_TRUE(doubled.IsCompleted());
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_NE(worker, std::this_thread::get_id());

    Log log;
    Record("failing", RunOnPool([]() -> int { throw Ember::FormatException("on a worker"); }), log);
    WaitForPoolWork();
    Pump();
    EXPECT_EQ(log, (Log{"failing:FormatException:on a worker"}));
}

TEST_F(TaskTest, InLockStepThePumpWaitsForThePoolWorkStartedBeforeIt) {
    const bool previous = TaskScheduler::Main().SetPoolLockStep(true);
    // However long a worker takes, the first pump after the start hands the outcome over.
    Task<int> slow = RunOnPool([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return 7;
    });
    Task<int> failing = RunOnPool([]() -> int { throw Ember::FormatException("on a worker"); });
    // Only the pump hands the outcomes over, even where the work has ended already.
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_FALSE(failing.IsCompleted());
    Pump();
    TaskScheduler::Main().SetPoolLockStep(previous);
    ASSERT_TRUE(slow.IsCompleted());
    EXPECT_EQ(slow.Result(), 7);
    EXPECT_TRUE(failing.IsFaulted());
}

// Counts its destruction: a frame holding one that is destroyed counts once.
struct FrameProbe {
    int* destroyed;
    ~FrameProbe() { ++*destroyed; }
};

Task<int> WaitHolding(Task<int> task, int* destroyed, bool* resumed) {
    FrameProbe probe{destroyed};
    int value = co_await task;
    *resumed = true;
    co_return value;
}

Task<int> WaitTwice(Task<int> first, Task<int> second, int* destroyed, bool* resumed) {
    FrameProbe probe{destroyed};
    int a = co_await first;
    int b = co_await second;
    *resumed = true;
    co_return a + b;
}

TEST_F(TaskTest, FramesWaitingOnASourceThatGoesAreDestroyedWithoutResuming) {
    int destroyed = 0;
    bool resumed = false;
    auto source = std::make_unique<TaskCompletionSource<int>>();
    Task<int> waiting = WaitHolding(source->GetTask(), &destroyed, &resumed);
    source.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(waiting.IsCompleted());

    // A frame that begins waiting on it afterwards goes at the next pump.
    WaitHolding(Task<int>(waiting), &destroyed, &resumed);
    Pump();
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(resumed);
}

TEST_F(TaskTest, AChainDroppedHalfWayIsDestroyedWhole) {
    int destroyed = 0;
    bool resumed = false;
    TaskCompletionSource<int> first;
    auto second = std::make_unique<TaskCompletionSource<int>>();
    std::optional<Task<int>> inner = WaitTwice(first.GetTask(), second->GetTask(), &destroyed, &resumed);
    std::optional<Task<int>> outer = WaitHolding(*inner, &destroyed, &resumed);
    first.SetResult(1);
    Pump();  // the inner frame now waits on the second source
    inner.reset();
    outer.reset();
    EXPECT_EQ(destroyed, 0);

    second.reset();
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(resumed);
}

}  // namespace
}  // namespace Client::Tasks
