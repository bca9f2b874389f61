// A reward chest opened through the gacha manager: 100 rolls over a 50-entry drop table, the
// weight tree rebuilt for every roll and every rolled squad placed.

#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"
#include "config/economy/RewardChestConfig.h"
#include "meta/army/FormationService.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/RandomManager.h"
#include "progression/NoDailyQuests.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/core/RandomData.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"
#include "services/army/IPlayerManager.h"
#include "services/economy/IRewardManager.h"

namespace {

// Sizes the troop, level and drop tables alike. They must stay equal in length because level and
// drop rows refer to troops by index.
constexpr int kTroops = 50;

// Used both for the troop rows and for the references to them, so the generated tables agree on
// their keys.
std::string TroopKey(int i) { return "troop" + std::to_string(i); }

// Serves the config tables from memory, keyed by path, so the benchmark needs no data files. The
// rows link up by key: reward to chest, chest to set, and set to the fifty troops.
class Tables final : public ::Config::IConfigStorage {
public:
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    std::string ReadTextFile(const std::string& path) override {
        // Joins kTroops generated members into one JSON object. The comma goes before every row
        // but the first, since JSON allows no trailing comma.
        const auto rows = [](auto row) {
            std::string text = "{";
            for (int i = 0; i < kTroops; ++i) text += std::string(i > 0 ? "," : "") + row(i);
            return text + "}";
        };
        if (path == "/common/troops.json") {
            return rows([](int i) {
                return "\"" + TroopKey(i) + "\": {\"Key\": \"" + TroopKey(i) + "\", \"SquadInfoName\": \"" +
                       TroopKey(i) + "\"}";
            });
        }
        // One level row per troop, at level 1. Troop 7 gets the key troop7_1 and the TroopId
        // troop7.
        if (path == "/common/troopsLevel.json") {
            return rows([](int i) {
                return "\"" + TroopKey(i) + "_1\": {\"Key\": \"" + TroopKey(i) + "_1\", \"TroopId\": \"" + TroopKey(i) +
                       "\", \"Level\": 1}";
            });
        }
        // Weights rise from 1 to 50 and add up to 1275, so the entries are uneven: e0 holds 1 part
        // of 1275 and e49 holds 50.
        if (path == "/common/troopsDropSetNested.json") {
            return rows([](int i) {
                return "\"e" + std::to_string(i) + "\": {\"Key\": \"e" + std::to_string(i) +
                       "\", \"DropSetId\": \"set\", \"TroopsId\": \"" + TroopKey(i) + "\", \"Weight\": " +
                       std::to_string(i + 1) + ", \"Stars\": 1}";
            });
        }
        if (path == "/common/troopsDropSet.json") return R"({"set": {"Key": "set"}})";
        if (path == "/common/troopChest.json") return R"({"chest": {"Key": "chest", "DropAlgorithm": "All"}})";
        // The link between the chest and its drop set. Both ids must match the keys in the two
        // tables above.
        if (path == "/common/troopChestNested.json") {
            return R"({"n": {"Key": "n", "RewardTroopChestId": "chest", "TroopDropSetId": "set", "Weight": 1}})";
        }
        // Count is what makes one opened chest 100 rolls, as the benchmark's name promises. With a
        // hero weight of 0, all the weight lies on the troop chest.
        if (path == "/common/rewardChest.json") {
            return R"({"reward": {"Key": "reward", "Count": 100, "TroopChestId": "chest", "TroopChestWeight": 1,
                                  "HeroChestWeight": 0}})";
        }
        // The formation has no level requirement and no price, so the level 1 player below meets
        // its terms.
        if (path == "/common/playerFormation.json") {
            return R"({"first": {"Key": "first", "Order": 0, "RequiredCampaignLevel": 0, "PriceCurrencyId": "",
                                 "PriceCurrencyAmount": 0}})";
        }
        // The row applies from level 0, which covers the level 1 player. It gives 7 by 4, or 28
        // cells, fewer than the 50 different troops.
        if (path == "/common/armyFieldConfig.json") {
            return R"({"full": {"Key": "full", "FromLvl": 0, "Width": 7, "Height": 4}})";
        }
        // Any other table is an empty JSON object, so a service that reads one finds valid text
        // with no rows.
        return "{}";
    }
};

// This and the following types fill the interfaces the reward code depends on with empty or
// constant answers, which keeps the work behind them out of the measurement.
struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};
struct QuietGloryRoad final : Meta::Managers::GloryRoadService {
    void OnContentUnlocked(const Model::Configs::ContentConfig&, bool) override {}
};
// Reports all content as locked, whatever the save holds.
struct LockedContent final : Meta::Managers::ContentManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsUnlocked(const Model::Configs::ContentConfig&) override { return false; }
};
struct QuietRewards final : Meta::Managers::IRewardManager {
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
};
// The level is constant, so it cannot change between iterations and alter which config rows apply.
struct Player final : Meta::Managers::IPlayerManager {
    int32_t CurrentLevel() override { return 1; }
};
// Always answers false and keeps nothing, so no race state builds up over the iterations.
struct QuietRaces final : Meta::Managers::RaceService {
    bool Add(const Meta::Progression::TroopsAcquireData&, int64_t) override { return false; }
};
struct QuietAnalytics final : Meta::Managers::IAnalyticsManager {
    void AddPayloadField(const void*, Meta::Managers::PayloadProperty, std::any) override {}
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
};
struct QuietLogger final : Meta::Managers::ILogger {
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

// Wires up the services once per benchmark run and keeps direct handles to the parts the loop
// needs. The locator is declared after provider and config, so it is destroyed before them.
struct Chests {
    Chests() {
        // All registrations come before the first GetInstance, so a service finds its dependencies
        // whichever is resolved first. Those given an object use that one; those given only a type
        // leave construction to the locator.
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider);
        locator.Register<Meta::Managers::ICommandTimeManager>(
            std::make_shared<Meta::Managers::SettableCommandTimeManager>());
        locator.Register<Model::Configs::IConfigManager>(config);
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<QuietGloryRoad>());
        locator.Register<Meta::Managers::FormationService>(std::make_shared<Meta::Managers::FormationService>());
        locator.Register<Meta::Managers::ContentManager>(std::make_shared<LockedContent>());
        locator.Register<Meta::Managers::IRewardManager>(std::make_shared<QuietRewards>());
        locator.Register<Meta::Managers::IPlayerManager>(std::make_shared<Player>());
        locator.Register<Meta::Managers::DailyQuestManager>(std::make_shared<ProgressionTesting::NoDailyQuests>());
        locator.Register<Meta::Managers::OfferService>();
        locator.Register<Meta::Managers::RandomManager>();
        locator.Register<Meta::Managers::RaceService>(std::make_shared<QuietRaces>());
        locator.Register<Meta::Managers::IAnalyticsManager>(std::make_shared<QuietAnalytics>());
        locator.Register<Meta::Managers::ILogger>(std::make_shared<QuietLogger>());
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        Meta::Dependencies::RegisterArmy(locator);
        locator.Register<Meta::Managers::BoxesRewardController>();
        locator.Register<Meta::Managers::GachaRewardManager>();
        // A fixed seed, set before anything is resolved here, gives every run the same starting
        // point. The benchmark loop does not set it again between chests.
        provider->GetRequired<Meta::Managers::SaveData::RandomData>().RandomSeed = 12345;
        // A placed squad updates the current formation, so the player starts with one.
        locator.GetInstance<Meta::Managers::FormationService>()->InitializeSystem();
        gacha = locator.GetInstance<Meta::Managers::GachaRewardManager>();
        // Keeps the address of the saved squads so that the loop can empty them without a lookup.
        // This relies on the provider keeping that object in place.
        squads = &provider->GetRequired<Meta::Managers::SaveData::PlayerSquadsSaveData>();
        // The key must match the row in rewardChest.json above.
        chest = config->RewardChestTable()->Item("reward");
    }

    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<::Config::ConfigManager> config =
        std::make_shared<::Config::ConfigManager>(std::make_shared<Tables>(), nullptr);
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    std::shared_ptr<Meta::Managers::GachaRewardManager> gacha;
    // Neither raw pointer owns anything: squads refers to data held by provider and chest to a row
    // held by config, so both must live as long as the pointers are used.
    Meta::Managers::SaveData::PlayerSquadsSaveData* squads = nullptr;
    Model::Configs::RewardChestConfig* chest = nullptr;
};

void BM_ChestAddChest100Rolls(benchmark::State& state) {
    Chests chests;
    for (auto _ : state) {
        // Squads won by one chest would otherwise stay for the next, and later iterations would
        // work on a fuller army than the first. Both lists are emptied with the clock stopped.
        state.PauseTiming();
        chests.squads->BattlefieldSquads.clear();
        chests.squads->InventorySquads.clear();
        state.ResumeTiming();
        // One call is one iteration, so the reported time is for the whole chest. Divide by 100
        // for the average per roll.
        chests.gacha->AddChest(*chests.chest, 1, Meta::Progression::TroopsAcquireSource::Shop);
    }
}
BENCHMARK(BM_ChestAddChest100Rolls)->Unit(benchmark::kMicrosecond);

}  // namespace
