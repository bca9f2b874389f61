// Loading the bundled game data, and reading a registry property once it is loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "config/ConfigManager.h"
#include "config/ConfigRows.h"
#include "config/FileConfigStorage.h"
#include "config/battle/TroopsConfig.h"

namespace {

std::shared_ptr<Config::ConfigManager> MakeManager() {
    auto storage = std::make_shared<Config::FileConfigStorage>(
        std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs", std::make_shared<Config::CompletedPrewarmer>());
    return std::make_shared<Config::ConfigManager>(storage, nullptr);
}

// Every table read from disk and every composite built, on a fresh manager each time.
void ColdLoadOfAllTables(benchmark::State& state) {
    for (auto _ : state) {
        auto manager = MakeManager();
        for (const auto& property : Model::Configs::ConfigManagerGenerated::Properties()) {
            benchmark::DoNotOptimize(property.Read(*manager));
        }
    }
}
BENCHMARK(ColdLoadOfAllTables)->Unit(benchmark::kMillisecond);

// A loaded table through the interface: one atomic load of its cache field, no lock.
void HotPropertyRead(benchmark::State& state) {
    auto manager = MakeManager();
    Model::Configs::IConfigManager& configs = *manager;
    configs.HeroTable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(configs.HeroTable());
    }
}
BENCHMARK(HotPropertyRead);

// A row's lazily built lookup once built: the done check of its once flag, no lock.
void HotLazyRowRead(benchmark::State& state) {
    auto manager = MakeManager();
    Model::Configs::IConfigManager& configs = *manager;
    const Model::Configs::TroopsConfig* troop = nullptr;
    for (auto&& entry : *configs.TroopsTable()) {
        troop = entry.second;
        break;
    }
    troop->Levels();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&troop->Levels());
    }
}
BENCHMARK(HotLazyRowRead);

}  // namespace
