// One frame of the paged list template while a 10,000-row list scrolls end to end: the list
// moves, rebinds the views that cross the window, and the template looks for waiting rows (and
// on every 30th frame binds them again).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ListBenchScene.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// Measures a frame of a paged list in which half of the pages never arrive. Pages serves the rows,
// an Id below zero marking one that is still waiting, and the twelve RowViews only remember the
// row they were given and report whether it needs a request. The benchmark wires views, layout and
// data into the list once, then moves it and runs an engine frame per iteration, returning to the
// top at the end.
struct Row {
    int32_t Id = -1;
};

class RowView final : public Platform::Component, public Client::IInfinityScroll2ElementRequest<Row> {
public:
    std::shared_ptr<Platform::RectTransform> LayoutRect() const override { return Platform::RectTransform::Of(*Node()); }
    void SetVisibility(bool) override {}
    void SetContent(const Row& data, int32_t) override { shown_ = data; }
    bool IsRequireRequest() const override { return shown_.Id < 0; }
    // Restores Id to -1, so a reset view counts as waiting until it is given an arrived row.
    void Reset() override { shown_ = Row{}; }
    void SetSize(Platform::Vector2) override {}

private:
    Row shown_;
};

// Every other page has arrived; the rest wait, so the template keeps asking.
class Pages final : public Client::IInfinityScroll2Requester<Row> {
public:
    int32_t TotalCount() const override { return 10000; }
    // Pages of 30 alternate: rows 0 to 29 have arrived, 30 to 59 come back with Id -1, 60 to 89
    // have arrived again.
    Row GetItem(int32_t dataIndex) const override { return (dataIndex / 30) % 2 == 0 ? Row{dataIndex} : Row{}; }
    // Loads nothing, so waiting rows stay waiting for the whole run. The sum only gives the
    // requests a visible effect.
    void Load(int32_t startIndex, int32_t count) override { Asked += startIndex + count; }
    int64_t Asked = 0;
};

class RowList final : public Client::UIInfinityScroll2Template<Row, RowView> {};

void BM_PagedListScrollFrame(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    const auto previous = Platform::Engine::Install(engine);
    {
        auto list = Bench::MakeVerticalList<Client::InfinityScrollRect2>(*engine);
        auto& holder = engine->CreateNode("List");
        auto rows = std::make_shared<RowList>();
        engine->AddComponent(holder, rows);
        // Weak references suffice because each view is also added to its node as a component.
        std::vector<std::weak_ptr<RowView>> views;
        for (int i = 0; i < 12; ++i) {
            auto rect = Bench::TopLeft(*engine, *list->Content()->Node(), {1000, 100});
            auto element = std::make_shared<RowView>();
            engine->AddComponent(*rect->Node(), element);
            views.push_back(element);
        }
        rows->SetElements(std::move(views));
        rows->SetLayout(holder.Handle(), list, 30);
        Pages pages;
        // A row 100 high plus a gap of 10 gives the step of 110 used for the end position below.
        Client::InfinityScroll2GridSizeProvider sizes({1000, 100}, {0, 10}, {0, 0, 0, 0});
        rows->SetContent(&pages, &sizes, 0);
        // 10,000 rows at 110 make 1,100,000; less 1,000, the last position is 1,099,000.
        const float end = 110.0f * 10000.0f - 1000.0f;
        float y = 0.0f;
        for (auto _ : state) {
            // Half a row step, so a new row comes up every second frame. The position passes the
            // end on step 19,982, at 1,099,010, and wraps to 0.
            y += 55.0f;
            if (y > end) y = 0.0f;
            list->SetPosition({0, y});
            engine->RunFrame(1.0 / 60.0);
        }
        benchmark::DoNotOptimize(pages.Asked);
    }
    // The block above has closed by now, so the list, views and pages held in it are released
    // while the benchmark's engine is still installed.
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_PagedListScrollFrame);

}  // namespace
