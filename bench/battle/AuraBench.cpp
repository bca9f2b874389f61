// The aura and healer queries at battle sizes: one aura query of 20 sources over 500 units,
// where every covered unit's compare-and-replace takes the shared lock.

#include <memory>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "../../tests/battle/kit/UnitKit.h"
#include "battle/core/GetUnitsInRadiusJob.h"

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

}  // namespace
