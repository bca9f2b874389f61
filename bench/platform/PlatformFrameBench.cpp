// One headless frame with 2,000 updating components, and heap allocations per frame after
// warm-up (none expected: the frame walks reused snapshots).

#include <benchmark/benchmark.h>

#include <memory>

#include "CountingAllocator.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/time/Time.h"

namespace {

class Ticker final : public Platform::Component {
public:
    Ticker() : Component(Platform::ComponentUpdates::Update | Platform::ComponentUpdates::LateUpdate) {}
    double Sum = 0.0;

protected:
    void Update() override { Sum += 1.0; }
    void LateUpdate() override { Sum -= 0.5; }
};

void BM_Frame(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    const auto previous = Platform::Engine::Install(engine);
    const auto count = state.range(0);
    std::shared_ptr<Ticker> last;
    for (int64_t i = 0; i < count; ++i) {
        // One node per component.
        auto& node = engine->CreateNode("Node");
        last = std::make_shared<Ticker>();
        engine->AddComponent(node, last);
    }
    auto hook = engine->AddFrameHook(Platform::FrameStep::Tasks, [] {});
    for (int i = 0; i < 3; ++i) {
        engine->RunFrame(0.02);  // warm-up: every component starts, the snapshots reach their size
    }
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        engine->RunFrame(0.02);
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(last->Sum);
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_Frame)->Arg(2000);

}  // namespace
