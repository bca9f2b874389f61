// Wiring one headless battle on a fresh locator (the regression runner does it per battle),
// and one full step of a wired battle with an empty battlefield.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/SharedDataRegistries.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/wiring/Dependencies.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Measures the cost of wiring a battle and the cost of stepping one that has no units. Both
// benchmarks build their Host before the timed loop, so its construction stays out of the figures.
// BM_CreateBattle then wires and tears down a new locator in each iteration, while
// BM_FullUpdateCycleEmptyBattlefield wires once, creates the armies, activates the battlefield and
// times FullUpdateCycle alone.
class SilentLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

// Declared ahead of the locator in both benchmarks, so it is destroyed after the battle wired from
// it.
struct Host {
    std::shared_ptr<SilentLogger> Logger = std::make_shared<SilentLogger>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs = std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(EMBER_BENCH_DATA_DIR, std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
    Battle::BattleConfigsContainer Registries{
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>(EMBER_BENCH_DATA_DIR "/../battle/Configs")};
    std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> Jobs = Battle::ParallelJob::Factory();
};

void BM_CreateBattle(benchmark::State& state) {
    Host host;
    for (auto _ : state) {
        Meta::Core::ServiceLocation::ServiceLocatorCore locator;
        Battle::ServerDependencies::CreateBattle(locator, host.Logger, host.Configs, host.Registries, host.Jobs);
        benchmark::DoNotOptimize(&locator);
        // Tear-down and the locator's destruction fall inside the loop, so the time is for a whole
        // battle's wiring and unwiring, not for CreateBattle alone.
        locator.TearDown();
    }
}
BENCHMARK(BM_CreateBattle);

void BM_FullUpdateCycleEmptyBattlefield(benchmark::State& state) {
    Host host;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Battle::ServerDependencies::CreateBattle(locator, host.Logger, host.Configs, host.Registries, host.Jobs);
    auto battlefields = locator.GetInstance<Battle::BattlefieldService>();
    // Both sides empty: the cycle of every system over a battlefield with no unit.
    const auto noArmy = std::make_shared<Battle::LambdaArmyFactory>(
        [](const Meta::Modes::BattleInfo&) { return std::make_shared<Battle::UnitArmy>(); });
    // One factory serves both sides, since its lambda ignores the battle info and makes a new
    // UnitArmy on each call.
    battlefields->CreateArmies(Meta::Modes::BattleInfo(), noArmy, noArmy, nullptr, nullptr, {});
    battlefields->Activate();
    auto systems = locator.GetInstance<Battle::SystemsManager>();
    for (auto _ : state) {
        // The same battle is advanced by one TimeStep per iteration, so state carries over between
        // iterations.
        systems->FullUpdateCycle(Battle::SystemsManager::TimeStep);
    }
    locator.TearDown();
}
BENCHMARK(BM_FullUpdateCycleEmptyBattlefield);

}  // namespace
