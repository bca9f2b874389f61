// The crowd dust's density pass over 2,000 melee positions (the worker's share), and the main
// thread's apply of a finished pass: stopping faded cells and placing pooled dust.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/world/IBattleService.h"
#include "client/battle/effects/UnitsBurstlessCrowdParticlesSystem.h"
#include "client/core/ServiceBus.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"
#include "services/ServiceLocatorCore.h"

namespace {

using FixMath::F64;
using FixMath::F64Vec3;

// 2,000 units packed around the middle of the field, a few to a cell, as in a large melee.
std::vector<F64Vec3> Crowd() {
    std::vector<F64Vec3> positions;
    positions.reserve(2000);
    for (int32_t i = 0; i < 2000; ++i) {
        const int64_t x = (static_cast<int64_t>(i % 50) - 25) * 3 * (int64_t{1} << 31);
        const int64_t z = (static_cast<int64_t>(i / 50) - 20) * 3 * (int64_t{1} << 31);
        positions.emplace_back(F64::FromRaw(x), F64::Zero, F64::FromRaw(z));
    }
    return positions;
}

void BM_DensityPass(benchmark::State& state) {
    const Client::DustSettings settings;
    const auto positions = Crowd();
    const int32_t width = Client::UnitsBurstlessCrowdParticlesSystem::GridWidth(settings);
    for (auto _ : state) {
        auto counts = Client::UnitsBurstlessCrowdParticlesSystem::Count(positions, settings, width);
        benchmark::DoNotOptimize(counts);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(positions.size()));
}
BENCHMARK(BM_DensityPass);

class NoBattle final : public Battle::IBattleService {
public:
    const Meta::Modes::BattleInfo* GetBattleInfo() const override { return nullptr; }
    Battle::CharacterGroup WinnerGroup() const override { return Battle::CharacterGroup::Player; }
    Meta::Modes::BattleMode CurrentBattleMode() const override { return Meta::Modes::BattleMode::Campaign; }
    bool IsWarRunning() const override { return true; }
    void SetupContext(std::shared_ptr<Battle::BattleContext>) override {}
    void StartWar() override {}
    int32_t PlayerUnitsCount() const override { return 0; }
    int32_t EnemyUnitsCount() const override { return 0; }
    FixMath::F64Vec3 FlagPosition() const override { return {}; }
    Battle::BattleResult CancelWar() override { return {}; }
    void FreeResources() override {}
    void SetFlagPosition(FixMath::F64Vec3) override {}
};

// Two alternating passes: every other crowded cell drops below the threshold and comes back, so
// each apply stops effects, sweeps returned ones and takes new ones from the pool.
void BM_ApplyPass(benchmark::State& state) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    auto previous = Platform::Engine::Install(engine);
    {
        Meta::Core::ServiceLocation::ServiceLocatorCore locator;
        locator.Register<Battle::IBattleService>(std::shared_ptr<Battle::IBattleService>(std::make_shared<NoBattle>()));
        auto settings = std::make_shared<Client::DustSettings>();
        auto dust = std::make_shared<Platform::NodeTemplate>();
        dust->Name = "Dust";
        dust->Components.emplace_back([] { return std::make_shared<Client::ParticleEffectForPool>(); });
        settings->templateDustEffectForPool_ = dust;
        Client::UnitsBurstlessCrowdParticlesSystem system(settings);
        system.Initialize(locator);
        const int32_t width = Client::UnitsBurstlessCrowdParticlesSystem::GridWidth(*settings);
        const auto full = Client::UnitsBurstlessCrowdParticlesSystem::Count(Crowd(), *settings, width);
        Client::UnitsBurstlessCrowdParticlesSystem::Concentration half;
        int32_t index = 0;
        for (const auto& [key, count] : full) {
            half.Add(key, index++ % 2 == 0 ? count : 0);
        }
        bool flip = false;
        for (auto _ : state) {
            system.ApplyConcentration(flip ? half : full);
            // The faded effects return when their second is up.
            engine->RunFrame(flip ? 1.1 : 0.02);
            flip = !flip;
        }
        system.Dispose();
    }
    Client::ServiceBus::Instance().Wipe();
    Platform::Engine::Install(previous);
}
BENCHMARK(BM_ApplyPass);

}  // namespace
