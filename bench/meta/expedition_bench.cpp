// The expedition map's heavier steps over a table of a few hundred expeditions: the daily
// seeded draw with carried runs, and the listing the map window asks for.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EconomyServices.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/RandomManager.h"
#include "records/modes/ExpeditionSaveData.h"
#include "services/IBusPublisher.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IRewardManager.h"

namespace {

// Times the expedition service's daily draw and its listing over tables generated in memory.
// Tables writes the JSON that the config manager reads, and Map registers that manager with a
// settable clock, in-memory save data and silent versions of the neighbouring services. Map's
// constructor makes every registration before it asks the locator for the service. Each benchmark
// builds one Map outside the timed loop and then calls the service repeatedly on that same state.
constexpr int kFactions = 5;

// count expeditions over count / 2 slots, the factions in turn; every faction offers 20 a day.
class Tables final : public ::Config::IConfigStorage {
public:
    // The count must be at least 2, because rows take their slot modulo count / 2. Map's carried
    // runs name keys up to e63, so a table needs 64 rows for all of them to exist.
    explicit Tables(int count) : count_(count) {}
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    std::string ReadTextFile(const std::string& path) override {
        if (path == "/common/expedition.json") {
            std::string rows = "{";
            for (int i = 0; i < count_; ++i) {
                const std::string key = "e" + std::to_string(i);
                // With 200 rows, e107 gets faction f2 (107 % 5) and slot s7 (107 % 100), the same
                // pair as e7, so those two compete for one slot. The comma goes before every row
                // but the first, which keeps the JSON valid.
                rows += std::string(i > 0 ? "," : "") + "\"" + key + "\": {\"Key\": \"" + key +
                        "\", \"FactionId\": \"f" + std::to_string(i % kFactions) + "\", \"MapSlotId\": \"s" +
                        std::to_string(i % (count_ / 2)) + "\"}";
            }
            return rows + "}";
        }
        if (path == "/common/expeditionGlobalLevel.json") {
            std::string availability;
            for (int f = 0; f < kFactions; ++f) {
                availability += std::string(f > 0 ? "," : "") + "\"f" + std::to_string(f) + "\": 20";
            }
            // One level row, with an availability entry for each faction. The three closing braces
            // end the availability object, the l1 row and the table, in that order.
            return R"({"l1": {"Key": "l1", "Level": 1, "SimultaneousExpeditions": 10, "ExpeditionAvailability": {)" +
                   availability + "}}}";
        }
        // Every other table is an empty object, so a service that reads one finds no rows.
        return "{}";
    }

private:
    int count_;
};

struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};
struct QuietGloryRoad final : Meta::Managers::GloryRoadService {
    void OnContentUnlocked(const Model::Configs::ContentConfig&, bool) override {}
};
// Reports every piece of content as locked, whatever config it is asked about.
struct LockedContent final : Meta::Managers::ContentManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsUnlocked(const Model::Configs::ContentConfig&) override { return false; }
};
struct QuietRewards final : Meta::Managers::IRewardManager {
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
};

struct Map {
    explicit Map(int count)
        : config(std::make_shared<::Config::ConfigManager>(std::make_shared<Tables>(count), nullptr)) {
        // The clock is never moved after this, so all passes of a benchmark run at the same
        // moment.
        clock->SetTimestamp(1'700'000'000);
        locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider);
        locator.Register<Meta::Managers::ICommandTimeManager>(clock);
        locator.Register<Model::Configs::IConfigManager>(config);
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<QuietGloryRoad>());
        locator.Register<Meta::Managers::ContentManager>(std::make_shared<LockedContent>());
        locator.Register<Meta::Managers::IRewardManager>(std::make_shared<QuietRewards>());
        locator.Register<Meta::Managers::RandomManager>();
        locator.Register<Meta::Managers::CurrencyAlias>();
        locator.Register<Meta::Managers::DailyQuestManager>();
        locator.Register<Meta::Managers::OfferService>();
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        Meta::Dependencies::RegisterArmy(locator);
        Meta::Dependencies::RegisterModes(locator);
        service = locator.GetInstance<Meta::Managers::ExpeditionService>();
        data = &provider->GetRequired<Meta::Managers::SaveData::Expeditions::ExpeditionSaveData>();
        // Must equal the Level of the single row in expeditionGlobalLevel.json, which carries the
        // availability numbers.
        data->CurrentGlobalLevel = 1;
        // Ten runs carried from yesterday.
        for (int i = 0; i < 10; ++i) {
            // The step of 7 gives e0, e7, up to e63: ten different slots, and two runs in each
            // faction. Ten is also the table's SimultaneousExpeditions, and the last argument lies
            // 500 past the clock's timestamp.
            data->ActiveExpeditions.push_back(
                std::make_shared<Meta::Managers::SaveData::Expeditions::ExpeditionSaveDataActiveTask>(
                    "e" + std::to_string(i * 7), "t", "h" + std::to_string(i), 1'700'000'500));
        }
    }

    // Default initialisers run before the constructor body, so the provider and clock exist when
    // they are registered. Being declared before the locator, they are also destroyed after it.
    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<Meta::Managers::SettableCommandTimeManager> clock =
        std::make_shared<Meta::Managers::SettableCommandTimeManager>();
    std::shared_ptr<::Config::ConfigManager> config;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    std::shared_ptr<Meta::Managers::ExpeditionService> service;
    // Not owned: it points at the section that the provider returned by reference.
    Meta::Managers::SaveData::Expeditions::ExpeditionSaveData* data = nullptr;
};

void BM_ExpeditionDailyDraw(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Only the first pass meets the freshly built state. Later passes draw again over whatever
        // the previous one left.
        map.service->InitializeNewExpeditions();
        benchmark::DoNotOptimize(map.data->CurrentExpeditions.size());
    }
}
// 200 rows give each faction 40 expeditions for its 20 places, over 100 slots; 500 rows give each
// faction 100, over 250 slots.
BENCHMARK(BM_ExpeditionDailyDraw)->Arg(200)->Arg(500);

void BM_ExpeditionListing(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    // One untimed draw, so that the listing has the day's expeditions to work from.
    map.service->InitializeNewExpeditions();
    for (auto _ : state) {
        map.service->GenerateGetExpeditions();
        benchmark::DoNotOptimize(map.service->GetExpeditions().Count());
    }
}
BENCHMARK(BM_ExpeditionListing)->Arg(200)->Arg(500);

}  // namespace
