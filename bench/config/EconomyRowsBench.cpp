// First reads of the chest and quest grouping members over many rows: each parent scans its
// whole nested table once, so a first read of every parent costs parents x nested rows. Also
// one criterion parse.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"
#include "config/economy/QuestConfig.h"
#include "config/economy/QuestSetConfig.h"
#include "config/economy/QuestSetNestedConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopChestNestedConfig.h"

namespace {

constexpr int kParents = 1000;
constexpr int kNested = 10000;

// Tables from texts made in memory; a table without a text is empty.
class MemoryStorage final : public Config::IConfigStorage {
public:
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    std::string ReadTextFile(const std::string& path) override {
        auto it = texts_.find(path);
        return it == texts_.end() ? "{}" : it->second;
    }
    void SetTable(const std::string& table, std::string text) {
        texts_["/common/" + table + ".json"] = std::move(text);
    }

private:
    std::map<std::string, std::string> texts_;
};

std::string Key(const char* prefix, int i) {
    return prefix + std::to_string(i);
}

// Parents p0.., and nested rows spread over them round robin, so every parent has ten.
std::shared_ptr<MemoryStorage> MakeStorage() {
    auto storage = std::make_shared<MemoryStorage>();
    std::string chests = "{", quests = "{", sets = "{", rarities = "{", setRows = "{";
    for (int i = 0; i < kParents; ++i) {
        const std::string comma = i ? "," : "";
        chests += comma + "\"" + Key("p", i) + "\":{\"Key\":\"" + Key("p", i) + "\"}";
        sets += comma + "\"" + Key("p", i) + "\":{\"Key\":\"" + Key("p", i) + "\"}";
    }
    for (int i = 0; i < kNested; ++i) {
        const std::string comma = i ? "," : "";
        const std::string parent = Key("p", i % kParents);
        rarities += comma + "\"" + Key("n", i) + "\":{\"Key\":\"" + Key("n", i) +
                    "\",\"RewardTroopChestId\":\"" + parent + "\",\"Weight\":1}";
        quests +=
            comma + "\"" + Key("q", i) + "\":{\"Key\":\"" + Key("q", i) +
            "\",\"criteria\":{\"questCriteriaUseHero\":{\"HeroId\":\"\",\"RequireWin\":true}},\"Count\":3}";
        setRows += comma + "\"" + Key("n", i) + "\":{\"Key\":\"" + Key("n", i) + "\",\"QuestSetId\":\"" +
                   parent + "\",\"QuestId\":\"" + Key("q", i) + "\"}";
    }
    storage->SetTable("troopChest", chests + "}");
    storage->SetTable("troopChestNested", rarities + "}");
    storage->SetTable("questSet", sets + "}");
    storage->SetTable("questSetNested", setRows + "}");
    storage->SetTable("quest", quests + "}");
    return storage;
}

const std::shared_ptr<MemoryStorage>& Storage() {
    static const auto storage = MakeStorage();
    return storage;
}

// A fresh manager with the tables of one benchmark loaded and their references resolved, so
// that the timed part is the grouping scan itself.
template <typename Load>
std::shared_ptr<Config::ConfigManager> FreshManager(Load load) {
    auto manager = std::make_shared<Config::ConfigManager>(Storage(), nullptr);
    load(*manager);
    return manager;
}

void NestedListFirstReadOfEveryParent(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = FreshManager([](Model::Configs::IConfigManager& m) {
            for (auto&& entry : *m.TroopChestNestedTable())
                (void)entry.second->RewardTroopChestIdRef();
        });
        auto* chests = static_cast<Model::Configs::IConfigManager&>(*manager).TroopChestTable();
        state.ResumeTiming();
        for (auto&& entry : *chests)
            benchmark::DoNotOptimize(entry.second->RarityDropList().size());
    }
    state.SetItemsProcessed(state.iterations() * kParents);
}
BENCHMARK(NestedListFirstReadOfEveryParent)->Unit(benchmark::kMillisecond);

void GroupingMapFirstReadOfEveryParent(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = FreshManager([](Model::Configs::IConfigManager& m) {
            for (auto&& entry : *m.QuestSetNestedTable()) {
                (void)entry.second->QuestSetIdRef();
                (void)entry.second->QuestIdRef();
            }
        });
        auto* sets = static_cast<Model::Configs::IConfigManager&>(*manager).QuestSetTable();
        state.ResumeTiming();
        for (auto&& entry : *sets)
            benchmark::DoNotOptimize(entry.second->Quests().Count());
    }
    state.SetItemsProcessed(state.iterations() * kParents);
}
BENCHMARK(GroupingMapFirstReadOfEveryParent)->Unit(benchmark::kMillisecond);

// One criterion parse per quest row: the first read of Criteria over the whole table.
void CriterionParse(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = FreshManager([](Model::Configs::IConfigManager& m) { (void)m.QuestTable(); });
        auto* quests = static_cast<Model::Configs::IConfigManager&>(*manager).QuestTable();
        state.ResumeTiming();
        for (auto&& entry : *quests)
            benchmark::DoNotOptimize(entry.second->Criteria());
    }
    state.SetItemsProcessed(state.iterations() * kNested);
}
BENCHMARK(CriterionParse)->Unit(benchmark::kMillisecond);

}  // namespace
