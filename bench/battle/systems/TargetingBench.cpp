// Target choice and the battlefield hash at battle sizes. The whole step of 500 units has a
// budget of about 2.5 ms on one core; targeting should stay a small part of it.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "../../../tests/battle/kit/UnitKit.h"
#include "battle/world/BattlefieldHashCalculator.h"

namespace {

using Battle::CharacterGroup;
using Battle::TestKit::At;
using Battle::TestKit::JobsOf;
using Battle::TestKit::UnitKit;

// Two armies facing each other on a grid, every fifth unit with an attacker limit.
void Deploy(UnitKit& kit, int perSide) {
    for (int i = 0; i < perSide; ++i) {
        kit.Add(CharacterGroup::Player, At(i % 25, i / 25), i % 5 == 0 ? 3 : 0);
        kit.Add(CharacterGroup::Enemy, At(i % 25, 40 + i / 25), i % 5 == 0 ? 3 : 0);
    }
}

// Schedule, job and apply, with every unit looking for a new target.
void BM_TargetingStep(benchmark::State& state) {
    UnitKit kit(JobsOf(static_cast<int>(state.range(1))));
    Deploy(kit, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& unit : kit.Field->Units) {
            unit->DefaultAttackState->SetNextTarget(nullptr);
        }
        kit.Step();
    }
    kit.FinishJobs();
    state.counters["units"] = static_cast<double>(kit.Field->Units.size());
}
BENCHMARK(BM_TargetingStep)
    ->ArgNames({"perSide", "workers"})
    ->Args({50, 16})
    ->Args({200, 16})
    ->Args({500, 16})
    ->Args({500, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_BattlefieldHash(benchmark::State& state) {
    UnitKit kit;
    Deploy(kit, 250);
    for (const auto& unit : kit.Field->Units) {
        kit.AddSpecial(*unit, "first");
        kit.AddSpecial(*unit, "second", false);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Battle::BattlefieldHashCalculator::Calculate(*kit.Field));
    }
    state.counters["units"] = static_cast<double>(kit.Field->Units.size());
}
BENCHMARK(BM_BattlefieldHash)->Unit(benchmark::kMicrosecond);

}  // namespace
