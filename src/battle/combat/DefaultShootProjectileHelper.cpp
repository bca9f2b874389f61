/*
 * Builds a projectile from the ballistic data of the shooter's unit key. Launch finds the pivot,
 * works out the launch point and rotation, has the converter create the projectile, and then fills
 * it in; ShootProjectile wraps that with the key. Initialize must come before either, as it
 * supplies the registry, the converter and the locator they use.
 */
#include "battle/combat/DefaultShootProjectileHelper.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/BallisticSystem.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

void DefaultShootProjectileHelper::Initialize(IServiceLocator& locator) {
    // Only a raw pointer is kept and each launch passes it on, so the locator has to outlive the
    // use of this helper.
    serviceLocator_ = &locator;
    ballisticStorage_ = locator.GetInstance<BallisticSharedDataRegistry>();
    projectileConverter_ = locator.GetInstance<ProjectileBehaviourTypeConverter>();
}

DefaultShootProjectileHelper::Result DefaultShootProjectileHelper::ShootProjectile(
    const std::string& projectileParametersKey, Unit& source, Unit* target, F64 damage, F64 aoeRadius,
    int32_t damageAngle, F64 stunTime, std::optional<std::string> attackType,
    const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
    bool isDefaultAttack, AttackMachineState* state, F64 unmodifiedDamage, std::optional<F64Vec3> targetPosition,
    std::optional<F64> durPerMeter, bool isHeal, std::optional<F64Vec3> startPosition) {
    auto projectile = Launch(projectileParametersKey, source, target, damage, aoeRadius, damageAngle, stunTime,
                             std::move(attackType), sourceEffect, targetEffect, isDefaultAttack, state,
                             unmodifiedDamage, targetPosition, durPerMeter, isHeal, startPosition);
    return {std::move(projectile), projectileParametersKey};
}

std::shared_ptr<RangeProjectile> DefaultShootProjectileHelper::Launch(
    const std::string& projectileParametersKey, Unit& source, Unit* target, F64 damage, F64 aoeRadius,
    int32_t damageAngle, F64 stunTime, std::optional<std::string> attackType,
    const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
    bool isDefaultAttack, AttackMachineState* state, F64 unmodifiedDamage, std::optional<F64Vec3> targetPosition,
    std::optional<F64> durPerMeter, bool isHeal, std::optional<F64Vec3> startPosition) {
    const std::string& unitKey = source.Config->Key();
    // Missing data or a missing pivot throws here, before a projectile is created.
    const BallisticSharedDataPivot& pivot = GetPivot(projectileParametersKey, source);
    auto [position, rotation] = GetPivotPositionAndRotation(source.Position, source.Rotation, pivot);
    // A given start position replaces only the point; the rotation still comes from the pivot and
    // the source. Both are local copies, so the source does not move.
    if (startPosition) {
        position = *startPosition;
    }

    std::shared_ptr<RangeProjectile> projectile;
    // A pivot without settings skips the converter and leaves the pointer null, which ends in a
    // null result and not an error.
    if (pivot.ProjectileSettings != nullptr) {
        try {
            projectile =
                projectileConverter_->CreateFromEnum(pivot.ProjectileBehaviourType, *pivot.ProjectileSettings);
        } catch (const Ember::InvalidCastException& error) {
            // The kind's own message names neither the pivot nor the unit.
            throw Ember::InvalidCastException(Ember::Format("Ballistic data pivot '{0}' for '{1}': {2}",
                                                            projectileParametersKey, unitKey, error.Message()),
                                              std::current_exception());
        }
    }
    if (projectile == nullptr) {
        return nullptr;
    }
    // Setup runs only on a projectile that exists: services first, then what the hit carries, then
    // the flight data. The target is passed on as a pointer and never dereferenced here, and the
    // attack type is moved, so it must not be read after SetContent.
    projectile->SetDependencies(*serviceLocator_);
    projectile->SetContent(damage, stunTime, damageAngle, aoeRadius, std::move(attackType), sourceEffect,
                           targetEffect, isDefaultAttack, state, unmodifiedDamage, isHeal);
    projectile->SetContentBallistics(pivot, position, rotation, &source, target, pivot.TargetHeight, targetPosition,
                                     durPerMeter);
    return projectile;
}

const BallisticSharedDataPivot& DefaultShootProjectileHelper::GetPivot(const std::string& projectileParametersKey,
                                                                      const Unit& source) const {
    const std::string& unitKey = source.Config->Key();
    const BallisticSharedData* data = ballisticStorage_->Get(unitKey);
    if (data == nullptr) {
        throw Ember::ArgumentOutOfRangeException("source", "Could not find ballistic data for '" + unitKey + "'");
    }
    // Checked before the lookup so that the error names both the pivot key and the unit key.
    if (!data->Pivots.ContainsKey(projectileParametersKey)) {
        throw Ember::ArgumentOutOfRangeException(
            "source", "Could not find ballistic data pivot '" + projectileParametersKey + "' for '" + unitKey + "'");
    }
    return data->Pivots.Item(projectileParametersKey);
}

std::pair<F64Vec3, F64Quat> DefaultShootProjectileHelper::GetPivotPositionAndRotation(
    F64Vec3 sourcePosition, F64Quat sourceRotation, const BallisticSharedDataPivot& pivot) {
    // The offset is turned by the source's rotation before it is added: a source at (10, 0, 5)
    // with no rotation and an offset of (0, 1, 2) launches from (10, 1, 7). Quaternion products
    // depend on order, so swapping the factors on the next line would change the launch direction.
    return {sourcePosition + sourceRotation * pivot.Pivot,
            BallisticSystem::GetBallisticSystemRotation(pivot.Rotation * sourceRotation)};
}

}  // namespace Battle
