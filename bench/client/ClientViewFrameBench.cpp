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

#include "ClientBattleRun.h"
#include "CountingAllocator.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BattleAutoTestData.h"
#include "battle/content/BattleConfigsContainer.h"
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

constexpr int kPerSide = 200;
// Frames before the timing: the fronts close in and meet.
constexpr int kWarmUp = 100;
constexpr double kFrame = 0.05;

const Ember::ClientBattleData& Data() {
    static const Ember::ClientBattleData data = Ember::LoadClientBattleData(EMBER_SOURCE_DIR "/data");
    return data;
}

// An auto-test record of kPerSide a side: ten ranks of twenty, melee in the front five ranks and
// archers and wolves behind, the armies 12 apart.
std::string HordeRecord() {
    static const std::string record = [] {
        const std::string key = "Bench.ClientViewHorde";
        auto data = std::make_shared<Battle::BattleAutoTestData>();
        data->Units.emplace();
        for (int n = 0; n < 2 * kPerSide; ++n) {
            const bool player = n < kPerSide;
            const int slot = n % kPerSide;
            const int rank = slot / 20;
            Battle::BattleAutoTestUnitData unit;
            unit.Id = std::to_string(n + 1);
            unit.UnitKey = rank < 5 ? (player ? "footman" : "raider") : (player ? "archer" : "wolf");
            unit.Level = 3;
            unit.Group = player ? Battle::CharacterGroup::Player : Battle::CharacterGroup::Enemy;
            const FixMath::F64 depth = FixMath::F64(6) + FixMath::F64::Ratio10(15 * rank);
            unit.Position = FixMath::F64Vec3(FixMath::F64::Ratio10(15 * (slot % 20) - 150), FixMath::F64::Zero,
                                             player ? -depth : depth);
            unit.DefaultAbility.emplace();
            unit.SpecialAbilities.emplace();
            data->Units->push_back(std::move(unit));
        }
        Data().Container->AutoTestsSharedDataRegistry->Set(key, data);
        return R"({"BattleToken":null,"Mode":9,"Seed":0,"BattleStartTime":0,"IsVip":false,)"
               R"("LocationKey":"location_ember_valley","PlayerLevel":0,"PlayerSquad":null,"LibraryFloorKey":null,)"
               R"("CampaignLevel":0,"MissionsLevelKey":null,"BossId":null,"ArenaEnemySquad":null,)"
               R"("PlayerArmyPower":0,"AutoTestKey":")" +
               key + "\"}";
    }();
    return record;
}

void BM_ClientViewFrame(benchmark::State& state) {
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    Platform::Engine::Install(engine);
    Client::UIManager::Install(std::make_shared<Client::UIManager>());
    // A package folder of this run's own for the unit bundles.
    std::string pattern = (std::filesystem::temp_directory_path() / "ember-view-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path temp = pattern;
    Platform::ApplicationPaths paths = Platform::Application::Paths();
    paths.StreamingAssetsPath = temp / "package";
    const Platform::ApplicationPaths previousPaths = Platform::Application::Install(paths);
    auto previousBundles = Ember::InstallUnitBundles(EMBER_SOURCE_DIR "/data");
    {
        const std::string record = HordeRecord();
        Ember::ClientBattleRun run(Data().Configs, *Data().Container, record, "{}", static_cast<int32_t>(state.range(0)));
        run.Start();
        for (int i = 0; i < kWarmUp; ++i) {
            engine->RunFrame(kFrame);
        }
        auto systems = Client::ServiceLocator::Instance().GetInstance<Battle::SystemsManager>();
        const int32_t firstStep = systems->CurrentStep();
        const int64_t before = Bench::TotalAllocations();
        for (auto _ : state) {
            engine->RunFrame(kFrame);
        }
        const int64_t allocations = Bench::TotalAllocations() - before;
        const auto frames = static_cast<double>(state.iterations());
        state.counters["views"] = run.Record().MostViews;
        state.counters["steps"] = systems->CurrentStep() - firstStep;
        state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
        systems.reset();
        run.Stop();
    }
    Client::VfxService::ClearPoolsForTests();
    Platform::AssetBundles::Install(previousBundles);
    Platform::Application::Install(previousPaths);
    Client::UIManager::Install(nullptr);
    Platform::Engine::Install(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(temp, ec);
}
BENCHMARK(BM_ClientViewFrame)->Arg(16)->ArgName("workers")->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
