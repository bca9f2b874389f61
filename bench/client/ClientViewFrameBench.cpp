// One frame of a battle on the device with a view for every unit: the step driver, the views'
// followers and animators, the device's animation and move services, as the lobby root and the
// engine run them, over a battle of 200 units a side (about 400 views), one model step per frame.
// Reports the time per frame and the heap allocations per frame on every thread once the armies
// have met.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/battle_run/ClientBattleRun.h"
#include "ClientHorde.h"
#include "CountingAllocator.h"
#include "battle/kernel/SystemsManager.h"
#include "client/battle/effects/VfxService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/resources/AssetBundles.h"

namespace {

using namespace Bench::ClientHorde;

void BM_ClientViewFrame(benchmark::State& state) {
    HordeStage stage("ember-view-bench");
    if (!stage.Ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto& engine = stage.Engine();
    {
        static const std::string record = HordeRecord("Bench.ClientViewHorde");
        Ember::ClientBattleRun run(Data().Configs, *Data().Container, record, "{}", static_cast<int32_t>(state.range(0)));
        run.Start();
        ReportViewFrames(state, run, WarmUpThenTime(state, engine));
        run.Stop();
    }
}
BENCHMARK(BM_ClientViewFrame)->Arg(16)->ArgName("workers")->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
