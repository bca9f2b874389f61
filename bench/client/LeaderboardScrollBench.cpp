// The arena board scrolled end to end headless: a 10,000-row board whose rows arrive only when
// prewarmed, over the board template's pool of rating rows. Reports the frame cost while
// scrolling, prewarm requests per 30 rows shown, heap allocations per frame once scrolling,
// and the cost of binding and unbinding one row.

// The network replies' readers come before the settings enums: both declare EnumNames.
#include "client/features/arena/PvpLeaderboard.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/IPvpLeagueFinder.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/modes/arena/UILeaderBoard.h"
#include "client/ui/modes/arena/UILeaderboardMenu.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace Client::Arena;

constexpr int32_t RowCount = 10000;

// Rows without names until prewarmed; each prewarm names its range at once.
class PrewarmedBoard final : public ILeaderboard {
public:
    PrewarmedBoard() : rows_(RowCount) {
        for (int32_t i = 0; i < RowCount; ++i) rows_[static_cast<size_t>(i)].Points = 20000 - i;
    }
    int32_t GetPlaceForRating(int32_t) override { return RowCount + 1; }
    int32_t TotalCount() override { return RowCount; }
    Client::PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) override { return rows_[static_cast<size_t>(rowIndex)]; }
    void Prewarm(int32_t startIndex, int32_t count) override {
        ++requests;
        for (int32_t i = startIndex; i < startIndex + count && i < RowCount; ++i) {
            auto& row = rows_[static_cast<size_t>(i)];
            if (!row.Name.has_value()) row.Name = "Player";
        }
    }
    int64_t requests = 0;

private:
    std::vector<Client::PvpLeaderBoardItemDto> rows_;
};

// Leagues are not what is measured: every points value is below them.
class NoLeagues final : public Client::IPvpLeagueFinder {
public:
    Client::Tasks::Task<std::optional<std::string>> FindLeagueKey(int32_t) override { co_return std::nullopt; }
    bool TryFindLeagueKeyNow(int32_t, std::optional<std::string>& key) override {
        key.reset();
        return true;
    }
};

// Templates from the source tree, so the run does not depend on the working folder.
bool InstallSourceTemplates() {
    Platform::PlatformSettings settings;
    settings.ResourcesFolder = std::string(EMBER_SOURCE_DIR) + "/data/templates";
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(settings));
    return true;
}

struct Scene {
    bool templatesInstalled = InstallSourceTemplates();
    std::shared_ptr<Platform::HeadlessEngine> engine = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous = Platform::Engine::Install(engine);
    Client::Tasks::EngineTaskPump pump{engine};
    PrewarmedBoard board;
    PvpLeaderBoardItem player;
    PvpLeaderboardDatasource rows{player, board};
    std::shared_ptr<UILeaderBoard> list;

    Scene() {
        Client::PvpLeaderBoardItemDto own;
        own.Name = "Me";
        own.IsPlayer = true;
        own.Place = RowCount + 1;
        player.SetItem(own);
        static std::once_flag once;
        std::call_once(once, [] {
            Client::ServiceLocator::Instance().Register<Client::IPvpLeagueFinder>(std::make_shared<NoLeagues>());
            Client::RegisterSharedControlTypes();
            Client::RegisterFrameworkComponentTypes();
            Platform::ResourceTypes::Register<Client::UIButton>();
            RegisterArenaBoardAndRewardTypes();
        });
        auto& canvas = Platform::CreateRootCanvas("Canvas");
        const auto original =
            std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource("UI/Tests/ArenaLeaderBoard"));
        auto& node = engine->Instantiate(*original, &canvas);
        list = node.GetComponent<UILeaderBoard>();
        list->SetContent(rows, player);
        engine->RunFrame(0.02);
    }
    ~Scene() {
        list.reset();
        Platform::Engine::Install(previous);
    }
};

void BM_ScrollBoardEndToEnd(benchmark::State& state) {
    Scene scene;
    auto rect = scene.list->List();
    const float end = rect->GetElementSize() * static_cast<float>(RowCount) - 1000.0f;
    float y = 0.0f;
    for (int i = 0; i < 50; ++i) {  // warm-up over a few screens
        y += 60.0f;
        rect->SetPosition({0, y});
        scene.engine->RunFrame(0.02);
    }
    // What a frame of the headless engine allocates by itself, with the list standing still.
    const int64_t idleBefore = Bench::ThreadAllocations();
    for (int i = 0; i < 10; ++i) scene.engine->RunFrame(0.02);
    const double idlePerFrame = static_cast<double>(Bench::ThreadAllocations() - idleBefore) / 10.0;
    int64_t allocations = 0;
    int64_t bindAllocations = 0;
    int64_t frames = 0;
    const int64_t requestsBefore = scene.board.requests;
    const float start = y;
    for (auto _ : state) {
        y += 60.0f;
        if (y > end) y = start;
        const int64_t before = Bench::ThreadAllocations();
        rect->SetPosition({0, y});  // binds and unbinds the rows that cross the edges
        const int64_t bound = Bench::ThreadAllocations();
        scene.engine->RunFrame(0.02);
        bindAllocations += bound - before;
        allocations += Bench::ThreadAllocations() - before;
        ++frames;
    }
    const double rowsShown = static_cast<double>(frames) * 60.0 / static_cast<double>(rect->GetElementSize());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["allocs/frame in binds"] =
        benchmark::Counter(static_cast<double>(bindAllocations) / static_cast<double>(frames));
    state.counters["allocs/frame over idle"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames) - idlePerFrame);
    state.counters["prewarms/30rows"] = benchmark::Counter(
        static_cast<double>(scene.board.requests - requestsBefore) * 30.0 / (rowsShown > 0 ? rowsShown : 1.0));
}
BENCHMARK(BM_ScrollBoardEndToEnd);

// A jump far away rebinds every view: the time per view is one unbind and one bind.
void BM_BindAndUnbindRows(benchmark::State& state) {
    Scene scene;
    auto rect = scene.list->List();
    scene.board.Prewarm(0, RowCount);
    int32_t index = 0;
    for (auto _ : state) {
        index = index == 0 ? RowCount / 2 : 0;
        rect->SetIndex(index);
    }
    const auto views = static_cast<int64_t>(scene.list->Entries().size());
    state.counters["views"] = static_cast<double>(views);
    // Rows per second: each one an unbind and a bind.
    state.SetItemsProcessed(state.iterations() * views);
}
BENCHMARK(BM_BindAndUnbindRows);

}  // namespace
