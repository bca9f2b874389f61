// The server clock's reads: Timestamp is read many times a frame and must stay one addition;
// UpdateManager is the one per-frame refresh that reads the engine's real time.

#include <benchmark/benchmark.h>

#include <memory>

#include "client/core/CloudTimeManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace {

void BM_Timestamp(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    auto previous = Platform::Engine::Install(engine);
    Client::CloudTimeManager clock;
    clock.Initialize(1'768'000'000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(clock.Timestamp());
    }
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_Timestamp);

void BM_UpdateManager(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    auto previous = Platform::Engine::Install(engine);
    Client::CloudTimeManager clock;
    clock.Initialize(1'768'000'000);
    for (auto _ : state) {
        clock.UpdateManager();
        benchmark::DoNotOptimize(clock.NotRewoundTimestamp());
    }
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_UpdateManager);

}  // namespace

BENCHMARK_MAIN();
