// Rebuilding the layout of a vertical list of 200 rows, each a horizontal group of two labels,
// and heap allocations per rebuild after warm-up.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CountingAllocator.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace {

using Axis = Platform::RectTransform::Axis;

// The tree is built and warmed up before the timed loop, which then repeats the rebuild with no
// change made to the tree in between.
void BM_RebuildListOf200Rows(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    const auto previous = Platform::Engine::Install(engine);
    auto& canvas = Platform::CreateRootCanvas("Canvas");
    // Parents the node and gives it a RectTransform before returning it, so callers add only what
    // differs. The returned reference lets calls nest: content holds the rows, and a row holds its
    // labels.
    const auto add = [&](Platform::SceneNode& parent, std::string name) -> Platform::SceneNode& {
        auto& node = engine->CreateNode(std::move(name));
        engine->SetParent(node, &parent, false);
        engine->AddComponent(node, std::make_shared<Platform::RectTransform>());
        return node;
    };
    auto& content = add(canvas, "Content");
    auto list = std::make_shared<Platform::VerticalLayoutGroup>();
    list->SetSpacing(4);
    list->SetChildForceExpand(Axis::Vertical, false);
    engine->AddComponent(content, list);
    auto fitter = std::make_shared<Platform::ContentSizeFitter>();
    fitter->SetFit(Axis::Vertical, Platform::ContentSizeFitter::FitMode::PreferredSize);
    engine->AddComponent(content, fitter);
    for (int i = 0; i < 200; ++i) {
        auto& row = add(content, "Row");
        engine->AddComponent(row, std::make_shared<Platform::HorizontalLayoutGroup>());
        // The row number makes the texts differ from row to row, as in "Squad 7" and "Level 12 of
        // 30 7"; 200 rows give 400 labels.
        for (const char* text : {"Squad", "Level 12 of 30"}) {
            auto label = std::make_shared<Platform::Label>();
            label->SetFontSize(24);
            label->SetText(std::string(text) + " " + std::to_string(i));
            engine->AddComponent(add(row, "Label"), label);
        }
    }
    // Dereferenced without a check, which relies on add() having attached a RectTransform to
    // content.
    auto& contentRect = *Platform::RectTransform::Of(content);
    for (int i = 0; i < 3; ++i) {
        Platform::LayoutRebuilder::RebuildNow(contentRect);  // warm-up: the child lists reach their sizes
    }
    // Read after building and warm-up, so neither is counted. The counter covers this thread
    // alone.
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        Platform::LayoutRebuilder::RebuildNow(contentRect);
    }
    // The difference is spread over the iterations run: 50 allocations in 200 rebuilds would
    // report 0.25.
    state.counters["allocs/rebuild"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(contentRect.GetRect());
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_RebuildListOf200Rows);

}  // namespace
