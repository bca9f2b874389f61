// One frame of a battle on the device: the step driver's update and late update, as the lobby
// root runs them, over a battle of 200 units a side, one model step per frame (the "steps"
// counter equals the iterations, so the time per iteration is the time per step). Reports the
// heap allocations per step on every thread once the armies have met (0 is the goal), with the
// pooled job on 1 and 16 workers and with the calling-thread job on the same battle.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/battle_run/ClientBattleRun.h"
#include "ClientHorde.h"
#include "CountingAllocator.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "client/battle/driver/LockingParallelJob.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"

namespace {

using namespace Bench::ClientHorde;

void Frames(benchmark::State& state, int32_t workers, Ember::ClientBattleRun::JobFactory jobs) {
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    Platform::Engine::Install(engine);
    Client::UIManager::Install(std::make_shared<Client::UIManager>());
    static const std::string record = HordeRecord("Bench.ClientHorde");
    Ember::ClientBattleRun run(Data().Configs, *Data().Container, record, "{}", workers, std::move(jobs));
    // The step driver alone; client_view_frame_bench adds the views.
    run.SetViewsAttached(false);
    run.Start();
    const Measured measured = WarmUpThenTime(state, *engine);
    const int32_t steps = measured.steps;
    const int64_t allocations = measured.allocations;
    state.SetItemsProcessed(steps);
    state.counters["steps"] = steps;
    state.counters["allocs/step"] = steps > 0 ? static_cast<double>(allocations) / steps : 0.0;
    run.Stop();
    Client::UIManager::Install(nullptr);
    Platform::Engine::Install(nullptr);
}

void BM_ClientBattleFramePooled(benchmark::State& state) {
    Frames(state, static_cast<int32_t>(state.range(0)), nullptr);
}
BENCHMARK(BM_ClientBattleFramePooled)->Arg(1)->Arg(16)->ArgName("workers")->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClientBattleFrameLocking(benchmark::State& state) {
    Frames(state, 1, [](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) {
        return std::unique_ptr<Battle::IParallelJob>(std::make_unique<Client::LockingParallelJob>(std::move(steps)));
    });
}
BENCHMARK(BM_ClientBattleFrameLocking)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
