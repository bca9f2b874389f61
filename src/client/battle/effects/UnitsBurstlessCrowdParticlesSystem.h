#pragma once
// Dust over the battlefield where melee units crowd: the units with a target are counted per
// ground cell on a pool worker, and a pooled dust effect plays over every cell that reaches the
// threshold; in debug mode a text over each counted cell shows its count. It only decorates: it
// reads the model, never writes it, and adds 0 to the hash.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/BaseSystem.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/core/Task.h"
#include "client/util/ScenePools.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/BattleMode.h"

namespace Battle {
class EventUnitCreated;
class EventUnitDisposed;
class EventWarManagerWarEnded;
class EventWarManagerWarStarted;
class IBattleService;
class Unit;
}  // namespace Battle
namespace Platform {
class Label;
class ParticleSystem;
class SceneNode;
}  // namespace Platform

namespace Client {

class ParticleEffectForPool;
using ParticleEffectPool = ComponentObjectPoolSceneNode<ParticleEffectForPool>;
using DensityTextPool = ComponentObjectPoolSceneNode<Platform::Label>;

// A pooled particle effect that returns itself to its pool at a chosen real time.
class ParticleEffectForPool final : public Platform::Component {
public:
    ParticleEffectForPool();
    ~ParticleEffectForPool() override;

    void SetPool(ParticleEffectPool* pool) { pool_ = pool; }
    bool IsAlive() const { return isAlive_; }
    void Restart();
    void Stop();
    void ReleaseAfter(float delay);
    double TargetTs() const { return targetTs_; }

    std::vector<std::weak_ptr<Platform::ParticleSystem>> systems_;
    static const Platform::SerializedMembers<ParticleEffectForPool>& Serialized();

protected:
    void Update() override;

private:
    bool isAlive_ = false;
    double targetTs_ = -1.0;
    ParticleEffectPool* pool_ = nullptr;
};

class DustSettings final : public FixedPathSettingsAssetSingleton<DustSettings> {
public:
    ~DustSettings() override;
    std::shared_ptr<const Platform::NodeTemplate> TemplateDustEffectForPool() const { return templateDustEffectForPool_; }
    int32_t DensityRequired() const { return densityRequired_; }
    int32_t CellSize() const { return cellSize_; }
    int32_t GridStartX() const { return gridStartX_; }
    int32_t GridEndX() const { return gridEndX_; }
    int32_t GridStartZ() const { return gridStartZ_; }
    Platform::Vector3 Offset() const { return offset_; }
    const std::vector<Meta::Modes::BattleMode>& WorkInModes() const { return workInModes_; }
    bool EnableDebugMode() const { return enableDebugMode_; }
    void SetEnableDebugMode(bool value) { enableDebugMode_ = value; }
    // In debug mode, the next step computes the grid's width again, once.
    bool RecalculateSize() const { return recalculateSize_; }
    void SetRecalculateSize(bool value) { recalculateSize_ = value; }
    // The debug label: a text with a rect on its node.
    std::shared_ptr<const Platform::NodeTemplate> TemplateDensityText() const { return templateDensityText_; }

    std::shared_ptr<const Platform::NodeTemplate> templateDustEffectForPool_;
    Platform::NodeHandle rootEffects_;
    int32_t densityRequired_ = 3;
    int32_t cellSize_ = 3;
    int32_t gridStartX_ = -50;
    int32_t gridEndX_ = 50;
    int32_t gridStartZ_ = -50;
    Platform::Vector3 offset_;
    std::vector<Meta::Modes::BattleMode> workInModes_;
    bool enableDebugMode_ = false;
    bool recalculateSize_ = false;
    std::shared_ptr<const Platform::NodeTemplate> templateDensityText_;
    static const Platform::SerializedMembers<DustSettings>& Serialized();
};

class UnitsBurstlessCrowdParticlesSystem final : public Battle::BaseSystem {
public:
    static constexpr const char* DustAttackType = "Melee";
    using Concentration = Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, int32_t>;

    UnitsBurstlessCrowdParticlesSystem();
    // The settings to use; without them the settings asset is read.
    explicit UnitsBurstlessCrowdParticlesSystem(std::shared_ptr<DustSettings> settings);
    ~UnitsBurstlessCrowdParticlesSystem() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void Dispose() override;
    int32_t GetSystemHashCode() override { return 0; }
    std::string_view GetSystemTypeName() const override;

    // Cells per row: the ceiling of the x extent over the cell size, in floating point.
    static int32_t GridWidth(const DustSettings& settings);
    // Column + row × width, each rounded to the nearest whole number, halves up, in fixed point.
    static int32_t CellKey(const FixMath::F64Vec3& position, const DustSettings& settings, int32_t gridWidth);
    // The density pass: the count of each cell's positions, cells in order of first sight.
    static Concentration Count(const std::vector<FixMath::F64Vec3>& positions, const DustSettings& settings,
                               int32_t gridWidth);
    Platform::Vector3 DustPosition(int32_t key) const;
    Platform::Vector3 LabelPosition(int32_t key) const;

    int32_t Width() const { return gridWidth_; }
    bool IsShow() const { return isShow_; }
    bool IsPassRunning() const { return job_.has_value() && !job_->IsCompleted(); }
    const Concentration& CurrentConcentration() const { return currentConcentration_; }
    const Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<ParticleEffectForPool>>& DustInstances() const {
        return dustInstances_;
    }
    const Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<Platform::Label>>& TextInstances() const {
        return textInstances_;
    }
    size_t MeleeCount() const { return meleeAttacks_.size(); }
    // Applies a finished pass as the step does; exposed for the benchmark.
    void ApplyConcentration(Concentration concentration);

protected:
    void Update() override;

private:
    void OnWarStarted(const Battle::EventWarManagerWarStarted& e);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& e);
    void OnUnitCreated(const Battle::EventUnitCreated& e);
    void OnUnitDisposed(const Battle::EventUnitDisposed& e);
    void StartPass();
    void ApplyLabels();
    void AddLabel(int32_t key, int32_t count);

    std::shared_ptr<DustSettings> settings_;
    std::shared_ptr<Battle::IBattleService> battleService_;
    std::vector<Battle::Unit*> meleeAttacks_;
    Concentration currentConcentration_;
    Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<ParticleEffectForPool>> dustInstances_;
    Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, std::shared_ptr<Platform::Label>> textInstances_;
    std::optional<Tasks::Task<Concentration>> job_;
    int32_t gridWidth_ = 0;
    std::unique_ptr<ParticleEffectPool> pool_;
    std::unique_ptr<DensityTextPool> pool2_;
    bool isShow_ = false;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ParticleEffectForPool, "Client.ParticleEffectForPool")
EMBER_TYPE_NAME(Client::DustSettings, "Client.DustSettings")
EMBER_TYPE_NAME(Client::UnitsBurstlessCrowdParticlesSystem, "Client.UnitsBurstlessCrowdParticlesSystem")
