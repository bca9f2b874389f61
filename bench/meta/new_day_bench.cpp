// The device asks the daily reset every 30th frame: NewDayManager.IsNewDay over every
// participant, on a player started over the game data and carried through a few days.

#include <benchmark/benchmark.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "meta/composition/Dependencies.h"
#include "meta/lifecycle/NewDayManager.h"
#include "meta/lifecycle/StateInitializer.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/rules/Processor.h"
#include "meta/state/CheatCommandValidator.h"
#include "meta/state/CounterService.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/IServerTimeManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/RandomManager.h"
#include "meta/state/SaveDataHashCalculator.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"

namespace {

using namespace Meta::Managers;
using Meta::Core::ServiceLocation::ServiceType;

// 2026-01-10 06:00 UTC.
constexpr int64_t kNow = 1'768'024'800;
// Times the new-day question in its two outcomes, nothing due and something due. Player assembles
// the full set of meta services over the game's config files, initialises a fresh state and
// processes five days in a row. The benchmarks then pass IsNewDay a time measured from kNow,
// without moving the clock or processing another day. The times they choose depend on where the
// constructor's loop stops.
constexpr int64_t kDay = 86400;

// Events, log lines, analytics and quest points all go to empty methods, so their cost stays out
// of the timings.
struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};
struct QuietLogger final : ILogger {
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};
struct QuietAnalytics final : IAnalyticsManager {
    void AddPayloadField(const void*, PayloadProperty, std::any) override {}
    void CopyPayloadField(const void*, const void*, PayloadProperty) override {}
};
struct QuietQuestPoints final : IQuestPointWatcher {
    void Add(int32_t) override {}
};

struct Player {
    Player() {
        // Reads the real tables from the source tree, so their content decides what the
        // participants have to check.
        auto storage = std::make_shared<::Config::FileConfigStorage>(
            std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs", std::make_shared<::Config::CompletedPrewarmer>());
        config = std::make_shared<::Config::ConfigManager>(storage, nullptr);
        locator.Register<SaveData::ISaveDataProvider>(provider);
        locator.Register<ICommandTimeManager>(clock);
        locator.Register<IServerTimeManager>(serverClock);
        locator.Register<Model::Configs::IConfigManager>(config);
        locator.Register<ILogger>(std::make_shared<QuietLogger>());
        locator.Register<IAnalyticsManager>(std::make_shared<QuietAnalytics>());
        Meta::Dependencies::RegisterServerWallet(locator);
        locator.Register<IQuestPointWatcher>(std::make_shared<QuietQuestPoints>());
        Meta::Dependencies::RegisterMeta(locator);
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
        locator.Register<ICriteriaUIHelper>(std::make_shared<DummyCriteriaUIHelper>());

        // Both clocks are set before InitializeState, so the state begins at kNow and not at a
        // clock's default.
        clock->SetTimestamp(kNow);
        serverClock->SetNow(kNow);
        // The first GetInstance comes after the last registration. The state has to be initialised
        // before any day is processed on it.
        locator.GetInstance<StateInitializer>()->InitializeState();
        manager = locator.GetInstance<NewDayManager>();
        for (int day = 0; day < 5; ++day) {
            // Only the command clock advances; the server clock stays at kNow. The last pass has
            // day = 4, which leaves the player processed up to 2026-01-14 06:00 UTC.
            clock->SetTimestamp(kNow + day * kDay);
            manager->ProcessNewDay();
        }
    }

    std::shared_ptr<SaveData::InMemorySaveDataProvider> provider = std::make_shared<SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<SettableCommandTimeManager> clock = std::make_shared<SettableCommandTimeManager>();
    std::shared_ptr<SettableServerTimeManager> serverClock = std::make_shared<SettableServerTimeManager>();
    // Empty until the constructor body creates it, unlike the provider and clocks above, which
    // have initialisers.
    std::shared_ptr<::Config::ConfigManager> config;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    std::shared_ptr<NewDayManager> manager;
};

// Nothing due, the usual answer: every participant is asked.
void BM_IsNewDayNothingDue(benchmark::State& state) {
    Player player;
    // One minute after the last processed moment, 2026-01-14 06:01 UTC. If the constructor's loop
    // changes its number of days, the 4 here must follow.
    const int64_t at = kNow + 4 * kDay + 60;
    // Shows the answer in the report: 0 confirms that nothing was due, while 1 means the timing
    // belongs to the other case. It is reported, not enforced.
    state.counters["due"] = player.manager->IsNewDay(at) ? 1 : 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.manager->IsNewDay(at));
    }
}
BENCHMARK(BM_IsNewDayNothingDue);

// A day later: the first due participant answers.
void BM_IsNewDayDue(benchmark::State& state) {
    Player player;
    // This is 2026-01-16 06:00 UTC, two full days past the last ProcessNewDay.
    const int64_t at = kNow + 6 * kDay;
    for (auto _ : state) {
        // ProcessNewDay is not called between passes, so the overdue days are never worked off and
        // each pass asks about the same backlog.
        benchmark::DoNotOptimize(player.manager->IsNewDay(at));
    }
}
BENCHMARK(BM_IsNewDayDue);

}  // namespace
