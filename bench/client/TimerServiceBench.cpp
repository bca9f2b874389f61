// One frame of the client's timer service (on an otherwise empty engine) with 1,000 active
// repeating timers, and heap allocations in a steady frame (none expected).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CountingAllocator.h"
#include "client/core/CentralizedTimerService.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace {

void BM_TimerServiceFrame(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    auto previous = Platform::Engine::Install(engine);
    auto* service = Client::CentralizedTimerService::Instance();
    int64_t fired = 0;
    const auto entries = static_cast<int32_t>(state.range(0));
    for (int32_t i = 0; i < entries; ++i) {
        // Half fire every frame, half once a second.
        const float interval = i % 2 == 0 ? -1.0f : 1.0f;
        service->RegisterEntry(interval, [&fired] { ++fired; }, -1, "timer-" + std::to_string(i), i % 4 < 2);
    }
    engine->RunFrame(0.016);  // activates them
    engine->RunFrame(0.016);
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        engine->RunFrame(0.016);
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(fired);
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_TimerServiceFrame)->Arg(1000);

}  // namespace
