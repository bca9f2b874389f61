#pragma once
// The bundled data and a record of a horde battle shared by the client frame benchmarks: an
// auto-test record of kPerSide units a side, ten ranks of twenty, melee in the front five ranks
// and archers and wolves behind, the armies 12 apart.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tools/battle_run/ClientBattleRun.h"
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
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/content/BattleAutoTestData.h"
#include "battle/content/BattleConfigsContainer.h"

namespace Bench::ClientHorde {

constexpr int kPerSide = 200;
// Frames before the timing: the fronts close in and meet.
constexpr int kWarmUp = 100;
constexpr double kFrame = 0.05;

inline const Ember::ClientBattleData& Data() {
    static const Ember::ClientBattleData data = Ember::LoadClientBattleData(EMBER_SOURCE_DIR "/data");
    return data;
}

// The unit kinds of the front ranks and of the ranks behind, by side.
struct HordeUnits {
    const char* PlayerFront = "footman";
    const char* EnemyFront = "raider";
    const char* PlayerBack = "archer";
    const char* EnemyBack = "wolf";
    // Every unit's level: the table must have that row for each kind.
    int32_t Level = 3;
};

// The record under the key, made once per key, of perSide units a side.
inline std::string HordeRecord(const std::string& key, int perSide = kPerSide, const HordeUnits& units = {}) {
    auto data = std::make_shared<Battle::BattleAutoTestData>();
    data->Units.emplace();
    for (int n = 0; n < 2 * perSide; ++n) {
        const bool player = n < perSide;
        const int slot = n % perSide;
        const int rank = slot / 20;
        Battle::BattleAutoTestUnitData unit;
        unit.Id = std::to_string(n + 1);
        unit.UnitKey = rank < 5 ? (player ? units.PlayerFront : units.EnemyFront)
                                : (player ? units.PlayerBack : units.EnemyBack);
        unit.Level = units.Level;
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
}

// A fresh headless engine and UI manager, and a package folder of the run's own holding the
// unit bundles; everything is put back when it ends.
class HordeStage {
public:
    explicit HordeStage(const char* folderPrefix) {
        // Templates from the source tree, so the run does not depend on the working folder.
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = std::string(EMBER_SOURCE_DIR) + "/data/templates";
        Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>(settings));
        engine_ = std::make_shared<Platform::HeadlessEngine>();
        Platform::Engine::Install(engine_);
        Client::UIManager::Install(std::make_shared<Client::UIManager>());
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(folderPrefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        temp_ = pattern;
        Platform::ApplicationPaths paths = Platform::Application::Paths();
        previousPaths_ = paths;
        paths.StreamingAssetsPath = temp_ / "package";
        Platform::Application::Install(paths);
        previousBundles_ = Ember::InstallUnitBundles(EMBER_SOURCE_DIR "/data");
    }
    ~HordeStage() {
        Client::VfxService::ClearPoolsForTests();
        if (!temp_.empty()) {
            Platform::AssetBundles::Install(previousBundles_);
            Platform::Application::Install(previousPaths_);
        }
        Client::UIManager::Install(nullptr);
        Platform::Engine::Install(nullptr);
        std::error_code ec;
        if (!temp_.empty()) std::filesystem::remove_all(temp_, ec);
    }
    HordeStage(const HordeStage&) = delete;
    HordeStage& operator=(const HordeStage&) = delete;

    bool Ready() const { return !temp_.empty(); }
    Platform::HeadlessEngine& Engine() const { return *engine_; }

private:
    std::shared_ptr<Platform::HeadlessEngine> engine_;
    std::filesystem::path temp_;
    Platform::ApplicationPaths previousPaths_;
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
};

struct Measured {
    int32_t steps = 0;
    int64_t allocations = 0;
};

// The warm-up frames, then one frame per iteration: the model steps and heap allocations of the
// timed frames.
inline Measured WarmUpThenTime(benchmark::State& state, Platform::HeadlessEngine& engine) {
    for (int i = 0; i < kWarmUp; ++i) {
        engine.RunFrame(kFrame);
    }
    auto systems = Client::ServiceLocator::Instance().GetInstance<Battle::SystemsManager>();
    const int32_t firstStep = systems->CurrentStep();
    const int64_t before = Bench::TotalAllocations();
    {
        const Bench::AllocationSites sites;
        for (auto _ : state) {
            engine.RunFrame(kFrame);
        }
    }
    return {systems->CurrentStep() - firstStep, Bench::TotalAllocations() - before};
}

// The views, the model steps and the allocations per timed frame.
inline void ReportViewFrames(benchmark::State& state, const Ember::ClientBattleRun& run, const Measured& measured) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["views"] = run.Record().MostViews;
    state.counters["steps"] = measured.steps;
    state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(measured.allocations) / frames : 0.0;
}

}  // namespace Bench::ClientHorde
