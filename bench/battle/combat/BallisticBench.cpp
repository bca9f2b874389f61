// The ballistic step: the job over a few hundred flights in the air and the system's update.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "../../../tests/battle/kit/BattleTestKit.h"
#include "CountingAllocator.h"
#include "battle/combat/Ballistic.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/kernel/ParallelJob.h"

namespace {

using Battle::Ballistic;
using Battle::BallisticSystem;
using Battle::IParallelJob;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

void BM_BallisticStep(benchmark::State& state) {
    Battle::TestKit::BattleKit kit;
    // Registered before the system receives the locator, so that the factory is there for any
    // lookup from Initialize on.
    kit.Locator.Register<IParallelJob::ParallelJobFactory>(std::make_shared<IParallelJob::ParallelJobFactory>(
        [](std::vector<IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<IParallelJob> {
            return std::make_unique<Battle::ParallelJob>(std::move(steps));
        }));
    auto system = std::make_shared<BallisticSystem>();
    system->Initialize(kit.Locator);

    // Slow, long flights: none arrives while the benchmark runs.
    const int count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Ballistic>> flights;
    // Starts fill rows of 20, and each target lies 30 further in x, 10 further in z and 1 lower,
    // so all flights have the same length. Flight 45 goes from (5, 1, 2) to (35, 0, 12).
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<Ballistic>(F64::Ratio10(2), F64::One, F64(10000), 0);
        const F64Vec3 start(F64(i % 20), F64::One, F64(i / 20));
        const F64Vec3 target(F64(i % 20 + 30), F64::Zero, F64(i / 20 + 10));
        b->Initialize(F64Vec3::Distance(start, target), nullptr, Battle::ProjectileBehaviourType::Range, nullptr, start,
                      F64Quat::Identity(), target, kit.Locator, std::nullopt, true, true);
        flights.push_back(b);
    }
    const F64 dt = F64::One / 20;
    // Each step first finishes the job the previous step scheduled, so time and system state
    // change only between jobs. It ends with a new job scheduled, which the next step or the final
    // FinishJob collects.
    auto step = [&] {
        system->FinishJob();
        kit.Time->AddTime(dt);
        system->UpdateSystem();
        system->ScheduleJob();
    };
    for (int i = 0; i < 3; ++i) step();  // warm-up
    // Read after the warm-up, so allocations made while the first steps settle stay out of the
    // average.
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        step();
    }
    // The last step left a job scheduled; it has to finish before TearDown and before the flights
    // go out of scope.
    system->FinishJob();
    // kIsRate divides by the elapsed time, which is wall time here because of UseRealTime.
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocations/step"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
    system->TearDown();
}
BENCHMARK(BM_BallisticStep)->Arg(100)->Arg(300)->Arg(500)->UseRealTime();

}  // namespace
