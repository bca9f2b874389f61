// Target choice and the battlefield hash at battle sizes. The whole step of 500 units has a
// budget of about 2.5 ms on one core; targeting should stay a small part of it.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../../../tests/battle/kit/FakeUnit.h"
#include "../../../tests/battle/kit/UnitKit.h"
#include "battle/combat/MultiShotDebuffMachineState.h"
#include "battle/systems/UnitMultiShotDebuffSystem.h"
#include "battle/world/BattlefieldHashCalculator.h"
#include "battle/world/EffectService.h"
#include "battle/world/StatService.h"
#include "config/battle/AbilityMultiShotDebuffConfig.h"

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

// The multi-shot search beside the targeting job: schedule, job and apply, with every shooter's
// list emptied so that each one searches.
void BM_MultiShotSearchStep(benchmark::State& state) {
    UnitKit kit(JobsOf(static_cast<int>(state.range(2))));
    kit.Locator.Register<Battle::StatService>();
    kit.Locator.Register<Battle::EffectService>();
    auto system = std::make_shared<Battle::UnitMultiShotDebuffSystem>();
    kit.Locator.Register<Battle::UnitMultiShotDebuffSystem>(system);
    kit.Locator.GetInstance<Battle::UnitMultiShotDebuffSystem>();
    Model::Configs::AbilityMultiShotDebuffConfig row;
    row.SetNumShots(3);
    std::vector<Battle::MultiShotDebuffMachineState*> states;
    for (int i = 0; i < state.range(0); ++i) {
        Battle::Unit& shooter = kit.Make(CharacterGroup::Player, At(i, -5));
        auto multiShot = std::make_shared<Battle::MultiShotDebuffMachineState>(shooter, row, kit.Locator);
        states.push_back(multiShot.get());
        shooter.SpecialAttackStateMachines.Add("multiShot", multiShot);
        kit.Announce(shooter);
    }
    for (int i = 0; i < state.range(1); ++i) {
        kit.Add(i % 4 == 0 ? CharacterGroup::Player : CharacterGroup::Enemy, At(i % 25, 10 + i / 25));
    }
    for (auto _ : state) {
        for (auto* multiShot : states) {
            multiShot->MultipleTargets.clear();
        }
        system->FinishJob();
        system->UpdateSystem();
        system->ScheduleJob();
    }
    system->FinishJob();
    system->Dispose();
    state.counters["targets"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_MultiShotSearchStep)
    ->ArgNames({"shooters", "targets", "workers"})
    ->Args({20, 300, 1})
    ->Args({20, 300, 16})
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

// Every unit's row with a key of the given length: the row keeps the key's hash, so the
// hash of the field costs the same for a 1 MiB key as for a short one after the first step.
void BM_BattlefieldHashKeyLength(benchmark::State& state) {
    UnitKit kit;
    Deploy(kit, 250);
    const auto row =
        std::make_shared<const Battle::TestKit::FakeUnit>(std::string(static_cast<size_t>(state.range(0)), 'k'));
    for (const auto& unit : kit.Field->Units) unit->Config = row;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Battle::BattlefieldHashCalculator::Calculate(*kit.Field));
    }
}
BENCHMARK(BM_BattlefieldHashKeyLength)->ArgName("key")->Arg(8)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
