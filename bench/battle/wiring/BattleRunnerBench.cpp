// Steps per second of a recorded battle of some hundreds of units (about 150 a side), replayed
// headless as the server and the regression runner do: a fixed number of steps after the war
// start, on 1 and on 16 workers. Each run sets up a fresh battle outside the timing.
// Battles per second of the batch runner over copies of a bundled auto test, 1, 16 and 200 at
// once (recording and three passes each, composition set-up included), with the peak
// resident memory of the process.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "base/CancellationToken.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/regression/BattleAutoTestsBatchRunner.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Steps timed per run: 15 s of battle, the armies closing in and the first clashes.
constexpr int kSteps = 300;

class SilentLogger final : public Meta::Managers::ILogger {
public:
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One config manager and one prewarmed shared-data container for every battle, as on the server.
struct Host {
    Host() { Registries.Prewarm(); }

    std::shared_ptr<SilentLogger> Logger = std::make_shared<SilentLogger>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs = std::make_shared<Config::ConfigManager>(
        std::make_shared<Config::FileConfigStorage>(EMBER_SOURCE_DIR "/data/configs",
                                                    std::make_shared<Config::CompletedPrewarmer>()),
        nullptr);
    Battle::BattleConfigsContainer Registries{
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")};
    std::string Record = ReadText(EMBER_SOURCE_DIR "/data/battles/bench/bench_horde.json");
};

std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> JobsOn(int workers) {
    return std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [workers](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
            return std::make_unique<Battle::ParallelJob>(std::move(steps), workers);
        });
}

void BM_BattleRunnerSteps(benchmark::State& state) {
    static Host host;
    const auto jobs = JobsOn(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto locator = std::make_unique<Meta::Core::ServiceLocation::ServiceLocatorCore>();
        Battle::ServerDependencies::CreateBattle(*locator, host.Logger, host.Configs, host.Registries, jobs);
        auto runner = std::make_unique<Battle::BattleRunner>();
        runner->Initialize(*locator, host.Record, "{}");
        runner->StartWar();
        state.ResumeTiming();

        for (int step = 0; step < kSteps; ++step) {
            runner->Step();
        }
        benchmark::DoNotOptimize(runner->BattlefieldHash());

        state.PauseTiming();
        runner->Finish();
        runner.reset();
        locator->TearDown();
        locator.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_BattleRunnerSteps)->Arg(1)->Arg(16)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseRealTime();

// Steps of each recording; the three passes replay as many.
constexpr int kBatchSteps = 200;

void BM_BatchRunnerBattles(benchmark::State& state) {
    static Host host;
    static const bool walked = [] {
        // Battles on many threads only read the rows.
        Model::Configs::ConfigPrewarmer().Prewarm(*host.Configs);
        return true;
    }();
    benchmark::DoNotOptimize(walked);
    using Runner = Battle::BattleAutoTestsBatchRunner;
    const auto concurrency = static_cast<int32_t>(state.range(0));
    const auto jobs = JobsOn(16);
    auto& registry = *host.Registries.AutoTestsSharedDataRegistry;
    const std::string key = "Duel.FootmenVsRaiders";
    const Runner::TestInfo prototype = [&] {
        Runner::TestInfo record;
        record.Key = key;
        record.BattleInfo = Runner::CreateBattleInfo(key, *registry.Get(key), *host.Configs);
        return record;
    }();
    std::ostringstream errors;
    for (auto _ : state) {
        std::vector<Runner::TestInfo> records(static_cast<size_t>(concurrency), prototype);
        Runner::RunTests(host.Configs, host.Registries, jobs, host.Logger, Ember::CancellationToken::None(), nullptr,
                         records, errors, {concurrency, kBatchSteps, true});
        benchmark::DoNotOptimize(records.back().LastStepHash);
    }
    state.SetItemsProcessed(state.iterations() * concurrency);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["errors"] = static_cast<double>(errors.str().size());
}
BENCHMARK(BM_BatchRunnerBattles)
    ->Arg(1)
    ->Arg(16)
    ->Arg(200)
    ->ArgName("concurrent")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
