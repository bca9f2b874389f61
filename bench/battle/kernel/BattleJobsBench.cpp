// The parallel job runner on the shared pool and the step of the systems manager.

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "../../../tests/battle/kit/BattleTestKit.h"
#include "CountingAllocator.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"

namespace {

using Battle::IBaseSystem;
using Battle::ParallelJob;
using Battle::SystemsManager;
using Battle::TestKit::BattleKit;
using Battle::TestKit::FakeBattlefieldService;

// Always on the pool: the cost of handing a job over and taking it back.
void BM_StartCompleteRoundTrip(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<int> results(static_cast<size_t>(count));
    ParallelJob job({[&results](int i) { results[static_cast<size_t>(i)] = i; }});
    job.SetInlineBelow(std::chrono::nanoseconds::zero());
    for (auto _ : state) {
        job.Start(count);
        job.Complete();
    }
    benchmark::DoNotOptimize(results.data());
}
BENCHMARK(BM_StartCompleteRoundTrip)->Arg(1)->Arg(16)->Arg(1000)->UseRealTime();

// The same small job as it runs in a battle, where work this small stays on the caller: a
// job of two steps on 1 and on 16 workers, which should cost the same.
void BM_StartCompleteSmallJob(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<int> results(static_cast<size_t>(count));
    ParallelJob job({[&results](int i) { results[static_cast<size_t>(i)] = i; },
                     [&results](int i) { results[static_cast<size_t>(i)] += i; }},
                    static_cast<int>(state.range(1)));
    for (auto _ : state) {
        job.Start(count);
        job.Complete();
    }
    benchmark::DoNotOptimize(results.data());
}
BENCHMARK(BM_StartCompleteSmallJob)
    ->Args({16, 1})
    ->Args({16, 16})
    ->Args({150, 1})
    ->Args({150, 16})
    ->ArgNames({"count", "workers"})
    ->UseRealTime();

// Each benchmark thread is one battle stepping its own job on the one shared pool.
void BM_ManyBattlesShareThePool(benchmark::State& state) {
    std::vector<int> results(64);
    ParallelJob job({[&results](int i) { results[static_cast<size_t>(i)] += i; }});
    for (auto _ : state) {
        job.Start(64);
        job.Complete();  // a timeout would throw and end the run
    }
    state.counters["pool workers"] =
        benchmark::Counter(Battle::JobPool::Shared().Workers(), benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_ManyBattlesShareThePool)->Threads(200)->UseRealTime();

class IdleSystem final : public Battle::BaseSystem {
public:
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override { return "Bench.IdleSystem"; }
};

void BM_StepOf57IdleSystems(benchmark::State& state) {
    BattleKit kit;
    std::vector<std::shared_ptr<IBaseSystem>> systems;
    for (int i = 0; i < 57; ++i) {
        systems.push_back(std::make_shared<IdleSystem>());
    }
    auto battlefields = std::make_shared<FakeBattlefieldService>();
    battlefields->CreateBattlefield(true);
    kit.Locator.Register<SystemsManager::GetSystemsDelegate>(
        std::make_shared<SystemsManager::GetSystemsDelegate>([systems] { return systems; }));
    kit.Locator.Register<Battle::BattlefieldService>(battlefields);
    kit.Locator.RegisterInterface<Battle::IBattlefieldActivity, Battle::BattlefieldService>();
    kit.Locator.Register<SystemsManager>(std::make_shared<SystemsManager>());
    auto manager = kit.Locator.GetInstance<SystemsManager>();
    manager->FullUpdateCycle(SystemsManager::TimeStep);
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        manager->FullUpdateCycle(SystemsManager::TimeStep);
    }
    state.counters["allocations/step"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StepOf57IdleSystems);

}  // namespace
