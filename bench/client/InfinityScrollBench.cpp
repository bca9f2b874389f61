// The fixed-size list's window update while scrolling a list of 100,000 rows over a pool of
// 12 views, with heap allocations per update after warm-up.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "ListBenchScene.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// Times one SetPosition call per iteration on a list that scrolls steadily downwards. The 12 views
// are created once and handed to the list with a row count, and the list reports each row it binds
// through the first callback. A hundred untimed steps come first, so what the list sets up on its
// first moves stays out of the allocation count.
void BM_WindowUpdateWhileScrolling(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    const auto previous = Platform::Engine::Install(engine);
    {
        auto list = Bench::MakeVerticalList<Client::InfinityScrollRect>(*engine);
        std::vector<std::shared_ptr<Platform::RectTransform>> rows;
        for (int i = 0; i < 12; ++i) {
            rows.push_back(Bench::TopLeft(*engine, *list->Content()->Node(), {1000, 100}));
        }
        int64_t bound = 0;
        constexpr int32_t RowCount = 100000;
        list->SetContent(rows, RowCount, 0, [&bound](int32_t, int32_t row) { bound += row; }, [](int32_t) {});
        // 100,000 rows of 100 units less 1000 gives 9,999,000. Float holds whole numbers exactly
        // up to 16,777,216, so the steps of 37 never round away.
        const float end = 100.0f * RowCount - 1000.0f;
        float y = 0.0f;
        // Warm-up: one pass over a screen.
        for (int i = 0; i < 100; ++i) {
            y += 37.0f;
            list->SetPosition({0, y});
        }
        int64_t allocations = 0;
        for (auto _ : state) {
            y += 37.0f;
            if (y > end) {
                y = 0.0f;
            }
            const int64_t before = Bench::ThreadAllocations();
            list->SetPosition({0, y});
            allocations += Bench::ThreadAllocations() - before;
        }
        benchmark::DoNotOptimize(bound);
        state.counters["allocs/update"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    }
    // Runs after the inner block has closed, so the list and the views are released while this
    // benchmark's engine is still installed.
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_WindowUpdateWhileScrolling);

}  // namespace
