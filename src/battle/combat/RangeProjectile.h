#pragma once
// One projectile: what it carries to its target and the flight that takes it there. When the
// flight completes it deals its damage once, runs its kind's on-hit effects, releases itself
// and announces the hit. Every projectile kind derives from it.
//
// Ownership: a launched projectile holds itself until its hit or release, so it lives while
// it flies even when the shooter lets go; its flight's hit handler only refers to it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/content/RangeProjectileSettings.h"
#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class EffectConfig;
}  // namespace Model::Configs

namespace Battle {

class AttackMachineState;
class Ballistic;
class BattleRandom;
class EffectService;
class HealthService;
class IBattleService;
class IBattleServiceBus;
class Unit;
class UnitAreaOfEffectSystem;
struct BallisticSharedDataPivot;
struct BallisticSharedDataSettings;

class RangeProjectile : public std::enable_shared_from_this<RangeProjectile> {
public:
    static constexpr std::string_view RangePivotKey = "range";

    RangeProjectile() = default;
    RangeProjectile(const RangeProjectile&) = delete;
    RangeProjectile& operator=(const RangeProjectile&) = delete;
    virtual ~RangeProjectile();

    // The class's namespace-qualified name, for messages and the views.
    virtual std::string_view ProjectileTypeName() const { return "Battle.RangeProjectile"; }

    // A kind with a settings class of its own takes the settings as that class.
    virtual void SetSettings(const RangeProjectileSettings& settings);
    virtual void SetDependencies(IServiceLocator& serviceLocator);
    void SetContent(FixMath::F64 effectAmount, FixMath::F64 stunTime, int32_t aoeAngle, FixMath::F64 aoeRadius,
                    std::optional<std::string> attackType, const ::Model::Configs::EffectConfig* sourceEffect,
                    const ::Model::Configs::EffectConfig* targetEffect, bool isDefaultAttack,
                    AttackMachineState* state, FixMath::F64 unmodifiedDamage, bool isHeal);
    // Launches the flight. Without an aim point it aims at the target with scatter.
    virtual void SetContentBallistics(const BallisticSharedDataPivot& sharedDataPivot, FixMath::F64Vec3 arrowPosition,
                                      FixMath::F64Quat arrowRotation, Unit* source, Unit* target,
                                      FixMath::F64 targetHeight, std::optional<FixMath::F64Vec3> targetPosition,
                                      std::optional<FixMath::F64> durPerMeter);
    virtual std::shared_ptr<::Battle::Ballistic> CreateBallistic(const BallisticSharedDataSettings& settings);

    // Once only: damage, on-hit effects, release, then the hit event.
    void OnHit(::Battle::Ballistic& ballistic);
    // Ends the projectile; from outside, without a hit.
    void Release();

    bool IsHitCalled() const { return isHitCalled_; }
    FixMath::F64 DefaultSphereRadius() const { return defaultSphereRadius_; }
    bool ApplyEffectsOnHit() const { return applyEffectsOnHit_; }
    bool IsAddOneHeight() const { return isAddOneHeight_; }

    FixMath::F64 EffectAmount;
    FixMath::F64 StunTime;
    int32_t AoeAngle = 0;
    // Below 0 a single-target hit.
    FixMath::F64 AoeRadius;
    std::optional<std::string> AttackType;
    const ::Model::Configs::EffectConfig* SourceEffect = nullptr;
    const ::Model::Configs::EffectConfig* TargetEffect = nullptr;
    bool IsDefaultAttack = false;
    AttackMachineState* State = nullptr;
    FixMath::F64 UnmodifiedDamage;
    bool IsHeal = false;
    bool IsAlive = true;
    std::shared_ptr<::Battle::HealthService> HealthService;
    std::shared_ptr<::Battle::EffectService> EffectService;
    std::shared_ptr<::Battle::UnitAreaOfEffectSystem> UnitAreaOfEffectSystem;
    std::shared_ptr<::Battle::Ballistic> Ballistic;

protected:
    virtual void PerformDamage(::Battle::Ballistic& ballistic);
    virtual void PerformOnHitEffects(::Battle::Ballistic& /*ballistic*/) {}
    // Each unit is the applier of its own effect.
    virtual void ApplyEffects(Unit* sourceUnit, Unit* targetUnit, const ::Model::Configs::EffectConfig* sourceEffect,
                              const ::Model::Configs::EffectConfig* targetEffect);
    // Holds the projectile while Ballistic flies and hands the flight's hit to OnHit.
    void ListenToFlight();

    FixMath::F64 defaultSphereRadius_ = FixMath::F64::Ratio10(3);
    bool applyEffectsOnHit_ = true;
    bool isAddOneHeight_ = true;
    bool isHitCalled_ = false;
    IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<IBattleService> battleService_;
    std::shared_ptr<BattleRandom> battleRandom_;

private:
    // Set at launch, dropped by the release.
    std::shared_ptr<RangeProjectile> inFlight_;
};

// The projectile kinds keep the older names of the base and its settings as well.
using Projectile = RangeProjectile;
using ProjectileSettings = RangeProjectileSettings;

}  // namespace Battle
