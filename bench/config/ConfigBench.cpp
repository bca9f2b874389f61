// Loading the bundled game data, and reading a registry property once it is loaded.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/JsonText.h"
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

// The bytes of every bundled table file.
const std::vector<std::string>& TableTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs")) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            all.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }();
    return texts;
}

int64_t TableBytes() {
    int64_t bytes = 0;
    for (const std::string& text : TableTexts()) bytes += static_cast<int64_t>(text.size());
    return bytes;
}

// Every table read from disk and every composite built, on a fresh manager each time. Its
// bytes per second compare with the next benchmark's, run beside it; both drop what they
// built inside the timing, as a load followed by its teardown.
void ColdLoadOfAllTables(benchmark::State& state) {
    for (auto _ : state) {
        auto manager = MakeManager();
        for (const auto& property : Model::Configs::ConfigManagerGenerated::Properties()) {
            benchmark::DoNotOptimize(property.Read(*manager));
        }
    }
    state.SetBytesProcessed(state.iterations() * TableBytes());
}
BENCHMARK(ColdLoadOfAllTables)->Unit(benchmark::kMillisecond);

// The same bytes, already in memory, parsed by Boost.JSON alone into its own trees: the
// speed the cold load is held against.
void ParseTablesWithBoostJsonAlone(benchmark::State& state) {
    const auto& texts = TableTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(boost::json::parse(text));
        }
    }
    state.SetBytesProcessed(state.iterations() * TableBytes());
}
BENCHMARK(ParseTablesWithBoostJsonAlone)->Unit(benchmark::kMillisecond);

// The same pair with what each built dropped outside the timing: the load alone against
// the parse alone.
void ColdLoadOfAllTablesWithoutTeardown(benchmark::State& state) {
    for (auto _ : state) {
        auto manager = MakeManager();
        for (const auto& property : Model::Configs::ConfigManagerGenerated::Properties()) {
            benchmark::DoNotOptimize(property.Read(*manager));
        }
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * TableBytes());
}
BENCHMARK(ColdLoadOfAllTablesWithoutTeardown)->Unit(benchmark::kMillisecond);

void ParseTablesWithBoostJsonAloneWithoutTeardown(benchmark::State& state) {
    const auto& texts = TableTexts();
    std::vector<boost::json::value> trees;
    trees.reserve(texts.size());
    for (auto _ : state) {
        for (const std::string& text : texts) trees.push_back(boost::json::parse(text));
        benchmark::DoNotOptimize(trees.data());
        state.PauseTiming();
        trees.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * TableBytes());
}
BENCHMARK(ParseTablesWithBoostJsonAloneWithoutTeardown)->Unit(benchmark::kMillisecond);

// The two first stages of the cold load on their own: the files read from disk, and the
// same bytes in memory through our checking reader.
void ReadTableFilesOnly(benchmark::State& state) {
    Config::FileConfigStorage storage(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                      std::make_shared<Config::CompletedPrewarmer>());
    std::vector<std::string> paths;
    const auto root = std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        paths.push_back("/" + std::filesystem::relative(entry.path(), root).generic_string());
    }
    for (auto _ : state) {
        for (const std::string& path : paths) benchmark::DoNotOptimize(storage.ReadTextFile(path));
    }
    state.SetBytesProcessed(state.iterations() * TableBytes());
}
BENCHMARK(ReadTableFilesOnly)->Unit(benchmark::kMillisecond);

void ParseTablesWithOurReader(benchmark::State& state) {
    const auto& texts = TableTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(Ember::ParseJson(text));
    }
    state.SetBytesProcessed(state.iterations() * TableBytes());
}
BENCHMARK(ParseTablesWithOurReader)->Unit(benchmark::kMillisecond);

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
