// The task runtime's hot paths: awaiting a task that has ended, one pump resuming many
// coroutines that wait for the next frame, and ending a task that many coroutines await.

#include <benchmark/benchmark.h>

#include <vector>

#include "client/core/Task.h"

namespace {

using Client::Tasks::Task;
using Client::Tasks::TaskCompletionSource;
using Client::Tasks::TaskScheduler;

// Starts small coroutines and, where they have to wait, resumes them by calling RunPending by
// hand. Awaiting an ended task needs no such call: the result is read straight after the coroutine
// is started. The other two benchmarks set up many waiting coroutines before timing and then
// measure the pump that wakes them.
Task<int> AwaitFinished(const Task<int>& finished) {
    int value = co_await finished;
    co_return value + 1;
}

void BM_AwaitFinishedTask(benchmark::State& state) {
    Task<int> finished = Client::Tasks::FromResult(41);
    for (auto _ : state) {
        Task<int> task = AwaitFinished(finished);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_AwaitFinishedTask);

// Waits for the next frame until stopped.
Task<void> EveryFrame(const bool& stop, int64_t& frames) {
    while (!stop) {
        Task<void> frame = Client::Tasks::NextFrame();
        co_await frame;
        ++frames;
    }
}

void BM_PumpResumesNextFrameWaiters(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    // The coroutines hold references to stop and frames, so both are declared ahead of waiters and
    // outlive it.
    bool stop = false;
    int64_t frames = 0;
    std::vector<Task<void>> waiters;
    waiters.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        waiters.push_back(EveryFrame(stop, frames));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(TaskScheduler::Main().RunPending());
    }
    stop = true;
    // A waiter tests stop only after it wakes, so one more pump is needed for the loops to end.
    TaskScheduler::Main().RunPending();
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_PumpResumesNextFrameWaiters)->Arg(10000);

// Takes the task by value: GetTask's temporary is gone after the push_back, while the coroutine's
// own copy lasts across the wait.
Task<int> AwaitSource(Task<int> task) {
    int value = co_await task;
    co_return value;
}

void BM_CompleteSourceWithAwaiters(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Task<int>> awaiters;
    awaiters.reserve(count);
    for (auto _ : state) {
        state.PauseTiming();
        TaskCompletionSource<int> source;
        awaiters.clear();
        for (size_t i = 0; i < count; ++i) {
            awaiters.push_back(AwaitSource(source.GetTask()));
        }
        state.ResumeTiming();
        source.SetResult(7);
        TaskScheduler::Main().RunPending();
    }
}
BENCHMARK(BM_CompleteSourceWithAwaiters)->Arg(100);

}  // namespace
