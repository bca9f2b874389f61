// The inventory panel's sort over 300 barracks squads of the bundled troops, for each of the
// three orders: time per refresh's sort.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "client/ui/army/UIInventoryPanel.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"

namespace {

std::shared_ptr<Config::ConfigManager> Rows() {
    static const auto rows = [] {
        auto storage = std::make_shared<Config::FileConfigStorage>(
            std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs", std::make_shared<Config::CompletedPrewarmer>());
        return std::make_shared<Config::ConfigManager>(storage, nullptr);
    }();
    return rows;
}

// Levels 1 to 5 of the troops that have five, many equal on every key but the id.
std::vector<std::shared_ptr<Meta::Army::SquadData>> Squads() {
    static const char* troops[] = {"footman", "archer", "raider", "wolf", "ember_bomber"};
    std::vector<std::shared_ptr<Meta::Army::SquadData>> squads;
    for (int32_t i = 0; i < 300; ++i) {
        squads.push_back(std::make_shared<Meta::Army::SquadData>(300 - i, troops[i % 5], 1 + (i / 5) % 5, -1));
    }
    return squads;
}

void BM_InventorySort(benchmark::State& state) {
    const auto rows = Rows();
    const auto squads = Squads();
    const auto type = static_cast<Client::SquadSortType>(state.range(0));
    for (auto _ : state) {
        auto sorted = Client::SortInventorySquads(squads, type, *rows);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(squads.size()));
}
BENCHMARK(BM_InventorySort)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
