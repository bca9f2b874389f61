// One frame of a battle on the device whose troops carry their own attack views: ray casters
// with their pooled rays and loop sound against poisoned-blade raiders, darkness casters and
// rocket slingers behind, 200 units a side. The rays and their explosions come from pools sized
// when the views are bound, so a frame of the running fight allocates no more than the frame
// without them; reports the time and the heap allocations per frame once the armies have met.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "tools/battle_run/ClientBattleRun.h"
#include "ClientHorde.h"

namespace {

using namespace Bench::ClientHorde;

void BM_HeroViewsFrame(benchmark::State& state) {
    HordeStage stage("ember-hero-views-bench");
    if (!stage.Ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto& engine = stage.Engine();
    {
        static const std::string record =
            HordeRecord("Bench.HeroViewsHorde", kPerSide, {"sun_acolyte", "raider", "dusk_caller", "flame_slinger", 1});
        Ember::ClientBattleRun run(Data().Configs, *Data().Container, record, "{}", static_cast<int32_t>(state.range(0)));
        run.Start();
        ReportViewFrames(state, run, WarmUpThenTime(state, engine));
        run.Stop();
    }
}
BENCHMARK(BM_HeroViewsFrame)->Arg(16)->ArgName("workers")->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
