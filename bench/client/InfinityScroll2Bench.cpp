// The varying-size list's window detection over the grid size provider: each jump walks the
// rows from row 0, so the time grows with the row count (1,000 and 10,000 rows), with heap
// allocations per jump after warm-up.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "ListBenchScene.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

class Rows final : public Client::IInfinityScroll2ContentProvider {
public:
    int32_t ContentLength() const override { return Length; }
    std::vector<std::shared_ptr<Platform::RectTransform>> RectTransforms() const override { return Views; }
    void ElementEnabled(int32_t, int32_t row) override { Bound += row; }
    void ElementDisabled(int32_t) override {}
    int32_t Length = 0;
    int64_t Bound = 0;
    std::vector<std::shared_ptr<Platform::RectTransform>> Views;
};

void BM_WindowDetectionFromRowZero(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    const auto previous = Platform::Engine::Install(engine);
    {
        auto list = Bench::MakeVerticalList<Client::InfinityScrollRect2>(*engine);
        Rows rows;
        rows.Length = static_cast<int32_t>(state.range(0));
        for (int i = 0; i < 12; ++i) {
            rows.Views.push_back(Bench::TopLeft(*engine, *list->Content()->Node(), {1000, 100}));
        }
        Client::InfinityScroll2GridSizeProvider sizes({1000, 100}, {0, 10}, {0, 0, 0, 0});
        list->SetContent(&rows, &sizes);
        const float end = 110.0f * static_cast<float>(rows.Length) - 1000.0f;
        float y = 0.0f;
        for (int i = 0; i < 100; ++i) {
            y += 37.0f;
            list->SetPosition({0, y});
        }
        // Jumps spread over the whole list, so the walk covers half of it on average.
        int64_t allocations = 0;
        for (auto _ : state) {
            y += end * 0.377f;
            if (y > end) {
                y -= end;
            }
            const int64_t before = Bench::ThreadAllocations();
            list->SetPosition({0, y});
            allocations += Bench::ThreadAllocations() - before;
        }
        benchmark::DoNotOptimize(rows.Bound);
        state.counters["allocs/jump"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    }
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_WindowDetectionFromRowZero)->Arg(1000)->Arg(10000);

}  // namespace
