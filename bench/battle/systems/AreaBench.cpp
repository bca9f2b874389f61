// The area systems at battle sizes: one query step of the timed-area base with 10 and 100
// active areas over 500 units (the hit-list scan included), one batch of 50 instant area
// hits over 500 units, the tentacle's strike-point search: a 6 x 6 grid over 300 units
// on 1 and 16 workers, and the poison puddles' search: 50 due clouds over 300 units on 1 and
// 16 workers.

#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "../../../tests/battle/kit/AreaKit.h"
#include "battle/systems/GetNumCharactersInRadiusFromPositionMaxJob.h"
#include "battle/systems/TentacleSearchAreaSystem.h"
#include "battle/combat/MachineStates.h"
#include "battle/systems/UnitAreaSystem.h"
#include "battle/systems/UnitPuddlesPoisonSystem.h"
#include "config/battle/AbilityPoisonPuddlesConfig.h"

namespace {

using Battle::CharacterGroup;
using Battle::TestKit::AreaKit;
using Battle::TestKit::At;
using Battle::TestKit::JobsOf;
using FixMath::F64;

class CountingAreaSystem final : public Battle::UnitAreaSystem<CountingAreaSystem> {
public:
    std::string_view GetSystemTypeName() const override { return "Battle.CountingAreaSystem"; }

    // A long-lived area that hits a few units a step, so the hit list grows as in a battle.
    void Add(Battle::Unit& source, int x, int z) {
        AddAoe(source, F64(4), F64(4), F64(1000), At(x, z), CharacterGroup::Enemy, true, 0, false, 2, true, true,
               F64::Zero, F64::Zero);
    }

    int64_t Hits = 0;

protected:
    void ProcessAreaEffect(Battle::AreaEffect /*areaEffect*/, Battle::Unit& /*destCharacter*/) override { ++Hits; }
};

void Deploy(AreaKit& kit, int perSide) {
    for (int i = 0; i < perSide; ++i) {
        kit.Add(CharacterGroup::Player, At(i % 25, i / 25));
        kit.Add(CharacterGroup::Enemy, At(i % 25, 10 + i / 25));
    }
}

void BM_AreaQueryStep(benchmark::State& state) {
    AreaKit kit(JobsOf(16));
    Deploy(kit, 250);
    auto areas = kit.System<CountingAreaSystem>();
    Battle::Unit& source = *kit.Field->Units.front();
    for (int i = 0; i < state.range(0); ++i) {
        areas->Add(source, i % 25, 10 + (i / 25) * 3);
    }
    for (auto _ : state) {
        areas->FinishJob();
        kit.Step();
        areas->UpdateSystem();
        areas->ScheduleJob();
    }
    areas->FinishJob();
    state.counters["hits"] = static_cast<double>(areas->Hits);
}
BENCHMARK(BM_AreaQueryStep)->ArgName("areas")->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_AoeJobBatch(benchmark::State& state) {
    AreaKit kit(JobsOf(16));
    Deploy(kit, 250);
    auto aoe = kit.System<Battle::UnitAreaOfEffectSystem>();
    size_t damages = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            Battle::Unit& source = *kit.Field->Units[static_cast<size_t>(2 * i)];
            aoe->AddAoe(F64(1), F64(3), At(i % 25, 10 + i / 25), source, CharacterGroup::Enemy, F64::Zero,
                        std::nullopt, true, nullptr, F64(1), 0, std::nullopt, true, nullptr, nullptr, false, false,
                        false);
        }
        aoe->ScheduleJob();
        aoe->FinishJob();
        kit.Step();
        aoe->UpdateSystem();
        damages += kit.Health->Damages.size();
        kit.Health->Damages.clear();
        kit.Health->Journal.clear();
    }
    state.counters["damages"] = static_cast<double>(damages);
    aoe->Dispose();
}
BENCHMARK(BM_AoeJobBatch)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One search: a capped count per point of a 6 x 6 grid (radius 6 over 50 by 50) over 300
// units of the searched side, as the tentacle's query runs between steps.
void BM_TentacleSearchQuery(benchmark::State& state) {
    AreaKit kit(JobsOf(static_cast<int>(state.range(0))));
    for (int i = 0; i < 300; ++i) {
        kit.Add(CharacterGroup::Player, At(-24 + (i * 7) % 49, -24 + (i * 13) % 49));
    }
    kit.Settle();
    Battle::GetNumCharactersInRadiusFromPositionMaxJob job(kit.Locator, *kit.Units, *kit.Targeting);
    const auto points =
        Battle::TentacleSearchAreaSystem::CalculatePoints(F64(6), At(0, 0), F64(50), F64(50));
    for (const auto& point : points) {
        Battle::GameWorld::Characters::AoeInfo circle;
        circle.centerPosition = point;
        circle.sqrRadius = F64(36);
        circle.targetGroupIndex = kit.Targeting->GetGroupsMask(CharacterGroup::Player);
        circle.maxApply = 10;
        job.PositionRadiuses.push_back(circle);
    }
    size_t found = 0;
    for (auto _ : state) {
        job.Start(static_cast<int>(job.PositionRadiuses.size()));
        job.Complete();
        found = 0;
        for (const auto& list : job.targets) {
            found += list.size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_TentacleSearchQuery)->ArgName("workers")->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One scheduling of 50 clouds, all due, over 300 units of the other side, its search and the
// hits it hands out in the next step.
void BM_PuddleJob(benchmark::State& state) {
    AreaKit kit(JobsOf(static_cast<int>(state.range(0))));
    for (int i = 0; i < 300; ++i) {
        kit.Add(CharacterGroup::Enemy, At(-24 + (i * 7) % 49, -24 + (i * 13) % 49));
    }
    Battle::Unit& caster = kit.Add(CharacterGroup::Player, At(0, -40));
    const Model::Configs::AbilityPoisonPuddlesConfig row;
    Battle::PoisonPuddlesMachineState casterState(caster, row, kit.Locator);
    auto puddles = kit.System<Battle::UnitPuddlesPoisonSystem>();
    for (int i = 0; i < 50; ++i) {
        puddles->AddAoe(caster, F64(4), At(-20 + (i * 11) % 41, -20 + (i * 17) % 41), CharacterGroup::Enemy,
                        1 << 30, F64::Zero, F64(1), std::nullopt, F64::Zero, casterState, true);
    }
    size_t hits = 0;
    for (auto _ : state) {
        puddles->ScheduleJob();
        puddles->FinishJob();
        kit.Step();
        puddles->UpdateSystem();
        hits = kit.Health->Damages.size();
        kit.Health->Damages.clear();
        kit.Health->Journal.clear();
    }
    state.counters["hits"] = static_cast<double>(hits);
    puddles->Dispose();
}
BENCHMARK(BM_PuddleJob)->ArgName("workers")->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
