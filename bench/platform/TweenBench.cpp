// One headless frame with 1,000 running tweens, and heap allocations per frame after warm-up
// (none expected: the tween step walks a reused snapshot).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/tween/Tween.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    const auto previous = Platform::Engine::Install(engine);
    const auto count = state.range(0);
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int64_t i = 0; i < count; ++i) {
        float* value = &values[static_cast<size_t>(i)];
        Platform::Tween::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f)
            .SetEase(Platform::Ease::InOutSine)
            .SetLoops(-1, Platform::LoopType::Yoyo);
    }
    for (int i = 0; i < 3; ++i) {
        engine->RunFrame(0.02);  // warm-up: every tween starts, the snapshot reaches its size
    }
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        engine->RunFrame(0.02);
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(values.back());
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_TweenFrame)->Arg(1000);

}  // namespace
