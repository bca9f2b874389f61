// The calling-thread job against the pooled one, on the same two-step job over 400 items.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/kernel/ParallelJob.h"
#include "client/battle/driver/LockingParallelJob.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"

namespace {

// Runs the same work through two job classes that share the Start and Complete calls, so Run can
// time either one as a template. Steps supplies two identical steps over one array, and each
// iteration starts the job and waits for it to complete. Items sizes both the array and the job,
// which keeps every index in range.
constexpr int Items = 400;

std::vector<Battle::IParallelJob::ParallelJobDelegate> Steps(std::vector<uint64_t>& values) {
    // Holds the array by reference, so the array must outlive the job; both benchmarks declare it
    // first.
    auto work = [&values](int i) {
        uint64_t x = values[static_cast<size_t>(i)] + static_cast<uint64_t>(i);
        // Unsigned arithmetic wraps, so overflow is well defined here. An item touches only its
        // own element, so items of one step can run on different threads without a lock.
        for (int k = 0; k < 200; ++k) x = x * 6364136223846793005u + 1442695040888963407u;
        values[static_cast<size_t>(i)] = x;
    };
    return {work, work};
}

template <class Job>
void Run(benchmark::State& state, Job& job) {
    for (auto _ : state) {
        job.Start(Items);
        job.Complete();
    }
    state.SetItemsProcessed(state.iterations() * Items);
}

void BM_ParallelJob(benchmark::State& state) {
    std::vector<uint64_t> values(Items, 1);
    Battle::ParallelJob job(Steps(values));
    Run(state, job);
}
BENCHMARK(BM_ParallelJob);

void BM_LockingParallelJob(benchmark::State& state) {
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
    Platform::Engine::Install(std::make_shared<Platform::HeadlessEngine>());
    std::vector<uint64_t> values(Items, 1);
    Client::LockingParallelJob job(Steps(values));
    Run(state, job);
    Platform::Engine::Install(nullptr);
}
BENCHMARK(BM_LockingParallelJob);

}  // namespace
