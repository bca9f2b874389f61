// The hero collection's claim count, computed from hero levels whenever it is asked (the
// lobby's reminder asks once a second): 20 collections of 10 tasks over 5 heroes each.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/IConfigStorage.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroesManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "services/IBusPublisher.h"
#include "services/ServiceLocatorCore.h"
#include "services/army/IPlayerManager.h"
#include "services/economy/IRewardManager.h"

namespace {

// Times how long the hero collection service takes to count the claims on offer. Tables generates
// linked collections, sets, heroes and tasks from the three sizes below, and the benchmark
// registers them with quiet neighbouring services in a locator. It then raises every hero to one
// level, checks the count against the number worked out by hand, and only then starts the timed
// loop. The sizes, the hero level and the expected count depend on each other and have to change
// together.
constexpr int kCollections = 20;
constexpr int kTasks = 10;
constexpr int kHeroesPerSet = 5;

// Both the tables and the benchmark's SetLevel calls build hero keys here, so they cannot drift
// apart. Hero(3, 2) is hero_3_2.
std::string Hero(int collection, int hero) { return "hero_" + std::to_string(collection) + "_" + std::to_string(hero); }

class Tables final : public ::Config::IConfigStorage {
public:
    bool IsPrewarmed() const override { return true; }
    void Prewarm() override {}
    // One walk over collections, heroes and tasks serves all the tables: the path decides which
    // add calls fire, so a call returns the rows of one table. A path that matches nothing yields
    // an empty object.
    std::string ReadTextFile(const std::string& path) override {
        std::string rows = "{";
        // Appends one row, with Key first. The body is either empty or starts with its own comma.
        // A size above 1 means that rows already holds more than the opening brace, so a
        // separating comma is due.
        const auto add = [&](const std::string& key, const std::string& body) {
            rows += std::string(rows.size() > 1 ? "," : "") + "\"" + key + "\": {\"Key\": \"" + key + "\"" + body + "}";
        };
        for (int c = 0; c < kCollections; ++c) {
            const std::string collection = "collection_" + std::to_string(c);
            const std::string set = "set_" + std::to_string(c);
            if (path == "/common/heroCollection.json") {
                add(collection, ", \"HeroSetId\": \"" + set + "\", \"Order\": " + std::to_string(c));
            } else if (path == "/common/heroSet.json") {
                add(set, "");
            }
            for (int h = 0; h < kHeroesPerSet; ++h) {
                if (path == "/common/hero.json") {
                    add(Hero(c, h), ", \"SquadInfoName\": \"" + Hero(c, h) + "\"");
                } else if (path == "/common/heroSetNested.json") {
                    // This row links a hero to its set: n_hero_3_2 carries SetId set_3 and HeroId
                    // hero_3_2. The collection names the same set, which is how its heroes are
                    // found.
                    add("n_" + Hero(c, h), ", \"SetId\": \"" + set + "\", \"HeroId\": \"" + Hero(c, h) + "\"");
                }
            }
            for (int t = 0; t < kTasks; ++t) {
                if (path == "/common/heroCollectionTask.json") {
                    // Target levels run from 1 to kTasks, one step per task: collection_3_task_4
                    // asks for level 5. That makes the number of completed tasks in a collection
                    // equal to its heroes' common level, up to 10.
                    add(collection + "_task_" + std::to_string(t),
                        ", \"HeroCollectionId\": \"" + collection + "\", \"TargetLevel\": " + std::to_string(t + 1) +
                            ", \"RewardCurrencyId\": \"gold\", \"RewardAmount\": 10, \"DamageBonus\": 0.5");
                }
            }
        }
        // Kept outside the loops so that gold, the currency every task pays, is written once and
        // not once per collection.
        if (path == "/common/currency.json") {
            add("gold", "");
        }
        return rows + "}";
    }
};

struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};
struct QuietGloryRoad final : Meta::Managers::GloryRoadService {
    void OnContentUnlocked(const Model::Configs::ContentConfig&, bool) override {}
};
// Reports all content as unlocked, so no collection is held back by a content lock.
struct UnlockedContent final : Meta::Managers::ContentManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    bool IsUnlocked(const Model::Configs::ContentConfig&) override { return true; }
};
struct QuietRewards final : Meta::Managers::IRewardManager {
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
};
struct Player final : Meta::Managers::IPlayerManager {
    int32_t CurrentLevel() override { return 1; }
};

void BM_HeroCollectionAvailableClaims(benchmark::State& state) {
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    // All registrations, including the two composition helpers at the end, are made before the
    // first GetInstance.
    locator.Register<Meta::Managers::SaveData::ISaveDataProvider>(
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>());
    locator.Register<Meta::Managers::ICommandTimeManager>(std::make_shared<Meta::Managers::SettableCommandTimeManager>());
    locator.Register<Model::Configs::IConfigManager>(
        std::make_shared<::Config::ConfigManager>(std::make_shared<Tables>(), nullptr));
    locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
    locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<QuietGloryRoad>());
    locator.Register<Meta::Managers::FormationService>(std::make_shared<Meta::Managers::FormationService>());
    locator.Register<Meta::Managers::ContentManager>(std::make_shared<UnlockedContent>());
    locator.Register<Meta::Managers::IRewardManager>(std::make_shared<QuietRewards>());
    locator.Register<Meta::Managers::IPlayerManager>(std::make_shared<Player>());
    locator.Register<Meta::Managers::DailyQuestManager>();
    locator.Register<Meta::Managers::OfferService>();
    Meta::Dependencies::RegisterCriteriaProcessors(locator);
    Meta::Dependencies::RegisterArmy(locator);

    // Every hero at level 5: half of each ladder completed, nothing claimed.
    auto heroes = locator.GetInstance<Meta::Managers::HeroesManager>();
    for (int c = 0; c < kCollections; ++c) {
        for (int h = 0; h < kHeroesPerSet; ++h) {
            // Uses the same level for all five heroes of each set, so no hero lags behind the
            // others and the expected count stays easy to derive.
            heroes->SetLevel(Hero(c, h), 5, false);
        }
    }
    auto collections = locator.GetInstance<Meta::Managers::HeroCollectionService>();
    // Level 5 meets the targets 1 to 5 and misses 6 to 10, so each collection offers 5 claims and
    // the 20 collections offer 100. A different count means the setup is not the intended one, and
    // the run is reported as an error instead of a timing. This call also keeps any first-use work
    // out of the loop.
    if (collections->GetAvailableClaims() != kCollections * 5) {
        state.SkipWithError("unexpected claim count");
        return;
    }
    for (auto _ : state) {
        // Nothing is claimed or levelled between passes, so the loop puts the same question to the
        // same state each time.
        benchmark::DoNotOptimize(collections->GetAvailableClaims());
    }
}
// The unit changes only how the time is printed.
BENCHMARK(BM_HeroCollectionAvailableClaims)->Unit(benchmark::kMicrosecond);

}  // namespace
