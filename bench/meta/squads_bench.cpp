// The army's heavier steps: merge-all over a large inventory, placing a squad on a nearly full
// grid, and the state hash of a section with many squads.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>
#include <string>

#include "config/ConfigManager.h"
#include "economy/NoOffers.h"
#include "config/IConfigStorage.h"
#include "meta/army/FormationService.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "progression/NoDailyQuests.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/serialization/HashEncoder.h"
#include "services/IBusPublisher.h"
#include "services/ServiceLocatorCore.h"
#include "services/army/IPlayerManager.h"
#include "services/economy/IRewardManager.h"

namespace {

// Times merging an inventory, placing one squad on a grid with a single free cell, and hashing a
// section of 500 squads. Army wires the army services to small config tables and to neighbours
// that do nothing, so little besides the squad rules is measured. The benchmarks write squads
// straight into the saved section through a raw pointer and then call the services resolved from
// the same locator. The troop names here are used by both the tables and the generated squads, so
// the two stay in step.
const char* kTroops[] = {"footman", "archer", "raider"};

class Tables final : public ::Config::IConfigStorage {
public:
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    std::string ReadTextFile(const std::string& path) override {
        if (path == "/common/troops.json") {
            std::string rows = "{";
            for (const char* troop : kTroops) {
                // The text starts as a lone "{", so a size above 1 means a row is already there
                // and a comma is needed.
                rows += std::string(rows.size() > 1 ? "," : "") + "\"" + troop + "\": {\"Key\": \"" + troop +
                        "\", \"SquadInfoName\": \"" + troop + "_squad\"}";
            }
            return rows + "}";
        }
        if (path == "/common/troopsLevel.json") {
            std::string rows = "{";
            for (const char* troop : kTroops) {
                // Three troops with 12 levels each make 36 rows, keyed from footman_1 to
                // raider_12.
                for (int level = 1; level <= 12; ++level) {
                    const std::string key = std::string(troop) + "_" + std::to_string(level);
                    rows += std::string(rows.size() > 1 ? "," : "") + "\"" + key + "\": {\"Key\": \"" + key +
                            "\", \"TroopId\": \"" + troop + "\", \"Level\": " + std::to_string(level) + "}";
                }
            }
            return rows + "}";
        }
        if (path == "/common/armyFieldConfig.json") {
            // The only field is 7 × 4 = 28 cells. The nearly full grid below fills 27 of them, so
            // its count has to change along with this size.
            return R"({"full": {"Key": "full", "FromLvl": 0, "Width": 7, "Height": 4}})";
        }
        // Any other table reads as an empty JSON object.
        return "{}";
    }
};

struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};
struct QuietGloryRoad final : Meta::Managers::GloryRoadService {
    void OnContentUnlocked(const Model::Configs::ContentConfig&, bool) override {}
};
// The formations follow nothing here: the bench measures the squad rules alone.
struct QuietFormations final : Meta::Managers::FormationService {
    // Left empty as well, so this service asks the locator for nothing.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void InitializeSystem() override {}
    void RefreshAvailableFormations() override {}
    void UpdateCurrentFormation() override {}
    void UpdateFormations(const SquadPtr&, const SquadPtr&) override {}
    void UpdateFormations(const MergedIds&) override {}
    void HandleSquadsDeleted(const std::vector<SquadPtr>&) override {}
};
// Every piece of content counts as locked, whatever its config says, and Initialize looks nothing
// up.
struct LockedContent final : Meta::Managers::ContentManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsUnlocked(const Model::Configs::ContentConfig&) override { return false; }
};
// Rewards are dropped, so squad operations change no currency or battle pass points through this
// service.
struct QuietRewards final : Meta::Managers::IRewardManager {
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
};
// Level 1 is past the FromLvl of 0 in the only field row.
struct Player final : Meta::Managers::IPlayerManager {
    int32_t CurrentLevel() override { return 1; }
};

struct Army {
    // The quiet services, the criteria processors and the army services are all registered before
    // the first one is resolved, so whatever the squad and merge services look up is already
    // there.
    Army() {
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider);
        locator.Register<Meta::Managers::ICommandTimeManager>(
            std::make_shared<Meta::Managers::SettableCommandTimeManager>());
        locator.Register<Model::Configs::IConfigManager>(config);
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<QuietGloryRoad>());
        locator.Register<Meta::Managers::FormationService>(std::make_shared<QuietFormations>());
        locator.Register<Meta::Managers::ContentManager>(std::make_shared<LockedContent>());
        locator.Register<Meta::Managers::IRewardManager>(std::make_shared<QuietRewards>());
        locator.Register<Meta::Managers::IPlayerManager>(std::make_shared<Player>());
        locator.Register<Meta::Managers::DailyQuestManager>(ProgressionTesting::NoDailyQuestsFactory());
        locator.Register<Meta::Managers::OfferService>(EconomyTesting::NoOffersFactory());
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        Meta::Dependencies::RegisterArmy(locator);
        squads = locator.GetInstance<Meta::Managers::PlayerSquadsManager>();
        merge = locator.GetInstance<Meta::Managers::MergeService>();
        // The provider owns the section and is a member of this fixture, so the pointer stays
        // valid as long as the fixture does.
        data = &provider->GetRequired<Meta::Managers::SaveData::PlayerSquadsSaveData>();
    }

    // count squads at level 1, the three troops in turn.
    Meta::Managers::SaveData::PlayerSquadsSaveData::SquadList Inventory(int count) {
        Meta::Managers::SaveData::PlayerSquadsSaveData::SquadList list;
        for (int i = 0; i < count; ++i) {
            // Ids start at 1 and have no gaps. The troops take turns, so 100 squads come out as 34
            // footmen, 33 archers and 33 raiders.
            list.push_back(std::make_shared<Meta::Army::SquadData>(i + 1, kTroops[i % 3], 1, 0));
        }
        return list;
    }

    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<::Config::ConfigManager> config =
        std::make_shared<::Config::ConfigManager>(std::make_shared<Tables>(), nullptr);
    // Declared after the provider and config, which the constructor registers in it, and so
    // destroyed before those members.
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    std::shared_ptr<Meta::Managers::PlayerSquadsManager> squads;
    std::shared_ptr<Meta::Managers::MergeService> merge;
    Meta::Managers::SaveData::PlayerSquadsSaveData* data = nullptr;
};

void BM_SquadsMergeAll(benchmark::State& state) {
    Army army;
    for (auto _ : state) {
        state.PauseTiming();
        // Merging uses up the list, so each iteration gets a new one while the clock is paused.
        // Only the inventory is replaced; anything else in the section carries over.
        army.data->InventorySquads = army.Inventory(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        army.merge->MergeAll();
    }
}
// Each Arg becomes state.range(0), the number of squads in the inventory.
BENCHMARK(BM_SquadsMergeAll)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// 27 of the 28 open cells taken: the new squad scans to the last one.
void BM_SquadsAddNewSquadNearlyFullGrid(benchmark::State& state) {
    Army army;
    // Fills cells 0 to 26 with ids 1 to 27, so cell 27 is the only one left open.
    for (int cell = 0; cell < 27; ++cell) {
        army.data->BattlefieldSquads.push_back(std::make_shared<Meta::Army::SquadData>(cell + 1, "archer", 1, cell));
    }
    // New squads are numbered from 1001, well clear of the 27 already placed, and no id is used
    // twice.
    int32_t id = 1000;
    for (auto _ : state) {
        auto squad = std::make_shared<Meta::Army::SquadData>(++id, "footman", 1, 0);
        army.squads->AddNewSquad(squad, -1, false);
        // Takes the new squad off again so that the next iteration meets 27 squads. This relies on
        // AddNewSquad appending to the end of this list; otherwise one of the archers would go
        // instead. The removal and the making of the squad are both part of the time.
        army.data->BattlefieldSquads.pop_back();
    }
}
BENCHMARK(BM_SquadsAddNewSquadNearlyFullGrid);

void BM_SquadsSerialize500(benchmark::State& state) {
    Army army;
    // Hashing does not replace the list, so it is filled once and every iteration encodes the same
    // 500 squads.
    army.data->InventorySquads = army.Inventory(500);
    Meta::Utils::Serialization::HashEncoder encoder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(encoder.CalcHash(*army.data));
    }
}
BENCHMARK(BM_SquadsSerialize500);

}  // namespace
