#pragma once
// Makes and launches the projectile of a ranged attack from the shooter's ballistic pivot.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/F64Quat.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class AttackMachineState;
class BallisticSharedDataRegistry;
class ProjectileBehaviourTypeConverter;
class RangeProjectile;
class Unit;
struct BallisticSharedDataPivot;

class DefaultShootProjectileHelper : public virtual IServiceLocation {
public:
    struct Result {
        // Null when the pivot's kind makes no projectile.
        std::shared_ptr<RangeProjectile> Projectile;
        std::string ProjectileParametersKey;
    };

    void Initialize(IServiceLocator& locator) override;

    // Fails for a shooter without ballistic data or without the pivot; publishes nothing.
    Result ShootProjectile(const std::string& projectileParametersKey, Unit& source, Unit* target,
                           FixMath::F64 damage, FixMath::F64 aoeRadius, int32_t damageAngle, FixMath::F64 stunTime,
                           std::optional<std::string> attackType, const ::Model::Configs::EffectConfig* sourceEffect,
                           const ::Model::Configs::EffectConfig* targetEffect, bool isDefaultAttack,
                           AttackMachineState* state, FixMath::F64 unmodifiedDamage,
                           std::optional<FixMath::F64Vec3> targetPosition, std::optional<FixMath::F64> durPerMeter,
                           bool isHeal, std::optional<FixMath::F64Vec3> startPosition);

    // The same shot without the result's copy of the key: null when the pivot's kind makes no
    // projectile.
    std::shared_ptr<RangeProjectile> Launch(const std::string& projectileParametersKey, Unit& source, Unit* target,
                                            FixMath::F64 damage, FixMath::F64 aoeRadius, int32_t damageAngle,
                                            FixMath::F64 stunTime, std::optional<std::string> attackType,
                                            const ::Model::Configs::EffectConfig* sourceEffect,
                                            const ::Model::Configs::EffectConfig* targetEffect, bool isDefaultAttack,
                                            AttackMachineState* state, FixMath::F64 unmodifiedDamage,
                                            std::optional<FixMath::F64Vec3> targetPosition,
                                            std::optional<FixMath::F64> durPerMeter, bool isHeal,
                                            std::optional<FixMath::F64Vec3> startPosition);

    // The source's pivot under the key; fails for a source without ballistic data or without
    // the pivot, with the same errors as a shot.
    const BallisticSharedDataPivot& GetPivot(const std::string& projectileParametersKey, const Unit& source) const;

    // The launch point (position + rotation × pivot offset) and the launch rotation.
    static std::pair<FixMath::F64Vec3, FixMath::F64Quat> GetPivotPositionAndRotation(
        FixMath::F64Vec3 sourcePosition, FixMath::F64Quat sourceRotation, const BallisticSharedDataPivot& pivot);

private:
    IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<BallisticSharedDataRegistry> ballisticStorage_;
    std::shared_ptr<ProjectileBehaviourTypeConverter> projectileConverter_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::DefaultShootProjectileHelper, "Battle.DefaultShootProjectileHelper")
