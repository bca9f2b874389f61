// One frame of a war with 50 unit views, each carrying the unit templates' generic view
// elements (attack effects, target effect, sounds, hits, melee start, death, glow,
// invalidator): the step driver, the views and their elements, as the lobby root and the engine
// run them, one model step per frame. Reports the time per frame and the heap allocations per
// frame on every thread once the armies have met; the goal is none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tools/battle_run/ClientBattleRun.h"
#include "ClientHorde.h"
#include "CountingAllocator.h"
#include "client/battle/effects/VfxService.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewEvents.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"
#include "platform/resources/AssetBundles.h"

namespace {

using namespace Bench::ClientHorde;

constexpr int kViewsPerSide = 25;

// Switches every element of each new view off, for the frame without them.
struct ElementsOff {
    void OnViewRegistered(const Client::EventViewRegistered& e) {
        for (const auto& weak : e.View->effects_) {
            if (auto element = weak.lock()) {
                element->Deregister();
                element->SetEnabled(false);
            }
        }
    }
};

void BM_ViewElementsFrame(benchmark::State& state) {
    HordeStage stage("ember-elements-bench");
    if (!stage.Ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto& engine = stage.Engine();
    {
        static const std::string record = HordeRecord("Bench.ViewElementsHorde", kViewsPerSide);
        Ember::ClientBattleRun run(Data().Configs, *Data().Container, record, "{}", 1);
        ElementsOff off;
        const bool attached = state.range(0) != 0;
        if (!attached) Client::ServiceBus::Instance().Subscribe<Client::EventViewRegistered>(&off, &ElementsOff::OnViewRegistered);
        run.Start();
        ReportViewFrames(state, run, WarmUpThenTime(state, engine));
        if (!attached) Client::ServiceBus::Instance().Unsubscribe<Client::EventViewRegistered>(&off, &ElementsOff::OnViewRegistered);
        run.Stop();
    }
}
// elements:0 is the same war with every element switched off, to tell their share.
BENCHMARK(BM_ViewElementsFrame)->Arg(1)->Arg(0)->ArgName("elements")->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
