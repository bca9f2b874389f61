// The aura and healer queries at battle sizes: one aura query of 20 sources over 500 units,
// where every covered unit's compare-and-replace takes the shared lock, one healer search, and
// the hex areas' capped query with the battle thread's allocations per run.

#include <memory>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "../../../tests/battle/kit/UnitKit.h"
#include "../../support/CountingAllocator.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/systems/GetCharactersInRadiusFromPositionMaxJob.h"
#include "battle/systems/GetUnitsInRadiusJob.h"
#include "battle/systems/UnitSupportSystem.h"

namespace {

using Battle::CharacterGroup;
using Battle::TestKit::At;
using Battle::TestKit::JobsOf;
using Battle::TestKit::UnitKit;
using FixMath::F64;

void Deploy(UnitKit& kit, int perSide) {
    for (int i = 0; i < perSide; ++i) {
        kit.Add(CharacterGroup::Player, At(i % 25, i / 25));
        kit.Add(CharacterGroup::Enemy, At(i % 25, 10 + i / 25));
    }
}

void BM_AuraQuery(benchmark::State& state) {
    UnitKit kit(JobsOf(16));
    Deploy(kit, 250);
    std::vector<Battle::UnitRadius> sources;
    for (int i = 0; i < 20; ++i) {
        // Player units spread over their block, each covering its own side within 6.
        sources.push_back({2 * (i * 12), F64(36), 0});
    }
    Battle::GetUnitsInRadiusJob job(*kit.Units, sources, kit.Locator);
    int64_t covered = 0;
    for (auto _ : state) {
        job.Start(static_cast<int>(sources.size()));
        job.Complete();
        covered = 0;
        for (int32_t source : job.AppliedCharacterRadiusesHash) {
            covered += source >= 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(covered);
    }
    state.counters["covered"] = static_cast<double>(covered);
}
BENCHMARK(BM_AuraQuery)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One healer search: 30 healers over 500 candidates, half of them wounded, with the draws.
void BM_FindAllyJob(benchmark::State& state) {
    UnitKit kit(JobsOf(16));
    Deploy(kit, 250);
    std::vector<Battle::CharacterData> candidates;
    std::vector<int32_t> wounded;
    for (int32_t i = 0; i < 500; ++i) {
        candidates.emplace_back(i, 1 << (i % 2), true, 0, 0);
        if (i % 4 < 2) {
            wounded.push_back(i);
        }
    }
    std::vector<Battle::NPCData> healers;
    for (int32_t q = 0; q < 30; ++q) {
        healers.emplace_back(true, 2 * q + (q % 2), 1 << (q % 2));
    }
    Battle::BattleRandom random;
    Battle::UnitSupportSystemFindAllyJob job(*kit.Units, healers, wounded, candidates, random, kit.Locator);
    for (auto _ : state) {
        job.Start(static_cast<int>(healers.size()));
        job.Complete();
        benchmark::DoNotOptimize(job.SupportTargets.data());
    }
}
BENCHMARK(BM_FindAllyJob)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 40 hex circles over 500 units with a skip list of 50; the lists have grown after the first run.
void BM_CappedRadiusQuery(benchmark::State& state) {
    UnitKit kit(JobsOf(16));
    Deploy(kit, 250);
    std::vector<Battle::GameWorld::Characters::AoeInfo> areas;
    for (int i = 0; i < 40; ++i) {
        areas.push_back({At(i % 25, 10 + i % 5), F64(9), 1, 1 + i % 8, false});
    }
    std::vector<int32_t> skipped;
    for (int32_t i = 1; i < 500; i += 10) {
        skipped.push_back(i);
    }
    Battle::GetCharactersInRadiusFromPositionMaxJob job(*kit.Units, areas, skipped, kit.Locator);
    job.Start(static_cast<int>(areas.size()));
    job.Complete();
    const int64_t before = Bench::ThreadAllocations();
    for (auto _ : state) {
        job.Start(static_cast<int>(areas.size()));
        job.Complete();
        benchmark::DoNotOptimize(job.AppliedCharacterRadiusesWithPos.data());
    }
    state.counters["found"] = static_cast<double>(job.AppliedCharacterRadiusesWithPos.size());
    state.counters["allocations/run"] = benchmark::Counter(
        static_cast<double>(Bench::ThreadAllocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CappedRadiusQuery)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
