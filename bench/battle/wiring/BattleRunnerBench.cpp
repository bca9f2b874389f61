// Steps per second of a recorded battle of some hundreds of units (about 150 a side), replayed
// headless as the server and the regression runner do: a fixed number of steps after the war
// start, on 1 and on 16 workers. Each run sets up a fresh battle outside the timing.
// BM_BattleRunnerStepsForms does the same over a battle of ability carriers and troops.
//
// BM_BattleRunnerStepsAreaAbilities: the same over a record of about 100 units a side that use
// every area and status ability (with the players' abilities on auto use), with the heap
// allocations per step on every thread.
//
// BM_BattleSizeSweep plays the same kind of battle at 50 to 1000 units on 1 to 16 workers and
// reports the steps per second, the ms per step and the heap allocations per step (on every
// thread) once the armies have met.
//
// BM_BatchRunnerBattles: battles per second of the batch runner over copies of a bundled auto
// test, 1, 16 and 200 at once (recording and three passes each, composition set-up included),
// with the peak resident memory of the process.
//
// BM_ServerThroughput: battles per second and CPU seconds per battle of the bundled auto
// tests played N at once (1, 2, 4, 8 and the machine's core count).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BattleBenchHost.h"
#include "CountingAllocator.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BattleAutoTestData.h"
#include "base/CancellationToken.h"
#include "battle/regression/BattleAutoTestsBatchRunner.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "services/ServiceLocatorCore.h"

namespace {

// Steps timed per run: 15 s of battle, the armies closing in and the first clashes.
constexpr int kSteps = 300;

using Bench::JobsOn;
using Bench::ReadText;

// The bundled records the benchmarks below replay.
struct Host : Bench::BattleHost {
    std::string Record = ReadText(EMBER_SOURCE_DIR "/data/battles/bench/bench_horde.json");
    std::string FormsRecord = ReadText(EMBER_SOURCE_DIR "/data/battles/bench/bench_forms.json");
    std::string AreaRecord = ReadText(EMBER_SOURCE_DIR "/data/battles/bench/bench_area_abilities.json");
    std::string AreaCommands = ReadText(EMBER_SOURCE_DIR "/data/battles/bench/bench_area_abilities.commands.json");
};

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

// Steps as BM_BattleRunnerSteps does, with the heap allocations per step (on every thread).
void StepsWithAllocations(benchmark::State& state, Host& host, const std::string& record,
                          const std::string& commands) {
    const auto jobs = JobsOn(static_cast<int>(state.range(0)));
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto locator = std::make_unique<Meta::Core::ServiceLocation::ServiceLocatorCore>();
        Battle::ServerDependencies::CreateBattle(*locator, host.Logger, host.Configs, host.Registries, jobs);
        auto runner = std::make_unique<Battle::BattleRunner>();
        runner->Initialize(*locator, record, commands);
        runner->StartWar();
        const int64_t before = Bench::TotalAllocations();
        state.ResumeTiming();

        for (int step = 0; step < kSteps; ++step) {
            runner->Step();
        }

        state.PauseTiming();
        allocations += Bench::TotalAllocations() - before;
        benchmark::DoNotOptimize(runner->BattlefieldHash());
        runner->Finish();
        runner.reset();
        locator->TearDown();
        locator.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations) /
                                                       (static_cast<double>(state.iterations()) * kSteps));
}

// About 100 units a side whose heroes and troops jump, devour, teleport, summon and take their forms.
void BM_BattleRunnerStepsForms(benchmark::State& state) {
    static Host host;
    StepsWithAllocations(state, host, host.FormsRecord, "{}");
}
BENCHMARK(BM_BattleRunnerStepsForms)->Arg(1)->Arg(16)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseRealTime();

// About 100 units a side of every area and status ability; its command log turns the player's
// auto use on.
void BM_BattleRunnerStepsAreaAbilities(benchmark::State& state) {
    static Host host;
    StepsWithAllocations(state, host, host.AreaRecord, host.AreaCommands);
}
BENCHMARK(BM_BattleRunnerStepsAreaAbilities)->Arg(1)->Arg(16)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseRealTime();

// A horde of `units` in total, half a side: 25 to a row 1.5 apart, the front 60% of the
// rows melee (footmen against raiders), the rest archers against wolves, the sides 12 apart.
std::string SizedHorde(Host& host, int units) {
    const std::string key = "Bench.Horde" + std::to_string(units);
    auto data = std::make_shared<Battle::BattleAutoTestData>();
    data->Units.emplace();
    constexpr int columns = 25;
    const int perSide = units / 2;
    const int rows = (perSide + columns - 1) / columns;
    int id = 0;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < perSide; ++i) {
            const int row = i / columns;
            const bool front = row * 10 < rows * 6 || rows == 1;
            Battle::BattleAutoTestUnitData unit;
            unit.Id = std::to_string(++id);
            unit.UnitKey = side == 0 ? (front ? "footman" : "archer") : (front ? "raider" : "wolf");
            unit.Level = 3;
            unit.Group = side == 0 ? Battle::CharacterGroup::Player : Battle::CharacterGroup::Enemy;
            const FixMath::F64 x = FixMath::F64::Ratio10(15 * (i % columns) - 15 * (columns / 2));
            const FixMath::F64 z = FixMath::F64(6) + FixMath::F64::Ratio10(15 * row);
            unit.Position = FixMath::F64Vec3(x, FixMath::F64::Zero, side == 0 ? -z : z);
            unit.DefaultAbility.emplace();
            unit.SpecialAbilities.emplace();
            data->Units->push_back(std::move(unit));
        }
    }
    host.Registries.AutoTestsSharedDataRegistry->Set(key, data);
    std::string record = host.Record;
    const std::string from = "\"Bench.Horde\"";
    record.replace(record.find(from), from.size(), "\"" + key + "\"");
    return record;
}

// Steps before the timing, until the fronts have met; then the timed steps.
constexpr int kSweepWarmUp = 100;
constexpr int kSweepSteps = 200;

void BM_BattleSizeSweep(benchmark::State& state) {
    static Host host;
    const int units = static_cast<int>(state.range(0));
    const auto jobs = JobsOn(static_cast<int>(state.range(1)));
    const std::string record = SizedHorde(host, units);
    int64_t allocations = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto locator = std::make_unique<Meta::Core::ServiceLocation::ServiceLocatorCore>();
        Battle::ServerDependencies::CreateBattle(*locator, host.Logger, host.Configs, host.Registries, jobs);
        auto runner = std::make_unique<Battle::BattleRunner>();
        runner->Initialize(*locator, record, "{}");
        runner->StartWar();
        for (int step = 0; step < kSweepWarmUp; ++step) {
            runner->Step();
        }
        const int64_t before = Bench::TotalAllocations();
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();

        for (int step = 0; step < kSweepSteps; ++step) {
            runner->Step();
        }

        state.PauseTiming();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += Bench::TotalAllocations() - before;
        benchmark::DoNotOptimize(runner->BattlefieldHash());
        runner->Finish();
        runner.reset();
        locator->TearDown();
        locator.reset();
        state.ResumeTiming();
    }
    const double steps = static_cast<double>(state.iterations()) * kSweepSteps;
    state.counters["steps/s"] = benchmark::Counter(steps / std::max(seconds, 1e-9));
    state.counters["ms/step"] = benchmark::Counter(seconds * 1000.0 / steps);
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations) / steps);
}
// Every worker count of one size in a row: this machine's speed drifts over a sweep, and the
// counts are compared at one size.
void SweepSizes(benchmark::internal::Benchmark* b) {
    for (const int64_t units : {50, 150, 300, 500, 1000}) {
        for (const int64_t workers : {1, 2, 4, 8, 16}) {
            b->Args({units, workers});
        }
    }
}
BENCHMARK(BM_BattleSizeSweep)
    ->Apply(SweepSizes)
    ->ArgNames({"units", "workers"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Steps of each recording; the three passes replay as many.
constexpr int kBatchSteps = 200;

void BM_BatchRunnerBattles(benchmark::State& state) {
    static Host host;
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

// CPU seconds the process has used, every thread's.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A server's throughput: every bundled auto test (repeated so each slot has at least two
// battles), N battles at once, each on the shared pool's 16 workers, up to 2000 steps a
// battle and no validation passes. Battles per second, and CPU seconds per battle (every
// thread's), which stays flat as N grows unless battles make each other wait or spin.
void BM_ServerThroughput(benchmark::State& state) {
    static Host host;
    using Runner = Battle::BattleAutoTestsBatchRunner;
    const auto concurrency = static_cast<int32_t>(state.range(0));
    const auto jobs = JobsOn(16);
    std::vector<Runner::TestInfo> prototypes;
    for (const auto& [key, scenario] : host.Registries.AutoTestsSharedDataRegistry->AllAutoTests()) {
        Runner::TestInfo record;
        record.Key = key;
        record.BattleInfo = Runner::CreateBattleInfo(key, *scenario, *host.Configs);
        prototypes.push_back(std::move(record));
    }
    const size_t repeat = 1 + (2 * static_cast<size_t>(concurrency)) / std::max<size_t>(prototypes.size(), 1);
    std::ostringstream errors;
    int64_t battles = 0;
    double cpu = 0;
    for (auto _ : state) {
        std::vector<Runner::TestInfo> records;
        for (size_t r = 0; r < repeat; ++r) {
            records.insert(records.end(), prototypes.begin(), prototypes.end());
        }
        const double before = ProcessCpuSeconds();
        Runner::RunTests(host.Configs, host.Registries, jobs, host.Logger, Ember::CancellationToken::None(), nullptr,
                         records, errors, {concurrency, 2000, false});
        cpu += ProcessCpuSeconds() - before;
        battles += static_cast<int64_t>(records.size());
        benchmark::DoNotOptimize(records.back().LastStepHash);
    }
    state.SetItemsProcessed(battles);
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["cpu_s/battle"] = benchmark::Counter(cpu / static_cast<double>(std::max<int64_t>(battles, 1)));
    state.counters["errors"] = static_cast<double>(errors.str().size());
}
void ThroughputSlots(benchmark::internal::Benchmark* b) {
    for (const int64_t n : {1, 2, 4, 8}) {
        b->Arg(n);
    }
    b->Arg(static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency())));
}
BENCHMARK(BM_ServerThroughput)
    ->Apply(ThroughputSlots)
    ->ArgName("concurrent")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
