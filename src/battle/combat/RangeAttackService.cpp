/*
 * Launches ranged projectiles and announces them on the battle bus. A default attack is unpacked
 * from its parameters and the unit's default attack state, then takes the same ShootProjectile
 * path that other callers can use directly. That path launches through the helper first and
 * publishes second, so the event can carry the finished projectile.
 */
#include "battle/combat/RangeAttackService.h"

#include <string_view>

#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/RangeProjectile.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

namespace {
constexpr std::string_view RangeAttackType = "Range";
}  // namespace

void RangeAttackService::Initialize(IServiceLocator& locator) {
    helperShoot_ = locator.GetInstance<DefaultShootProjectileHelper>();
    busPublisher_ = locator.GetInstance<IBattleServiceBus>();
}

// The source must have a default attack state, since it is read without a null test. Damage comes
// from the parameters, while the unmodified damage comes from the state's own attack value. A
// missing attack type falls back to "Range".
void RangeAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& source = *parameters.Unit;
    DefaultAttackMachineState* state = source.DefaultAttackState.get();
    const auto* info = state->Ability().AbilityInfoIdRef();
    // The projectile's radius is the stats' value, not the state's.
    ShootProjectile(parameters.Pivot, source, parameters.Target, parameters.Damage,
                    F64::FromInt(source.Stats->AoeRadius()), 0, parameters.StunTime,
                    parameters.AttackType ? parameters.AttackType
                                          : std::optional<std::string>(std::string(RangeAttackType)),
                    info ? info->SourceEffectIdRef() : nullptr, info ? info->TargetEffectIdRef() : nullptr, true,
                    state, F64::FromInt(state->Attack()), std::nullopt, std::nullopt, false, std::nullopt);
}

std::shared_ptr<RangeProjectile> RangeAttackService::ShootProjectile(
    const std::string& projectileParametersKey, Unit& source, Unit* target, F64 damage, F64 aoeRadius,
    int32_t damageAngle, F64 stunTime, std::optional<std::string> attackType,
    const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
    bool isDefaultAttack, AttackMachineState* state, F64 unmodifiedDamage, std::optional<F64Vec3> targetPosition,
    std::optional<F64> durPerMeter, bool isHeal, std::optional<F64Vec3> startPosition) {
    auto projectile = helperShoot_->Launch(projectileParametersKey, source, target, damage, aoeRadius, damageAngle,
                                           stunTime, std::move(attackType), sourceEffect, targetEffect,
                                           isDefaultAttack, state, unmodifiedDamage, targetPosition, durPerMeter,
                                           isHeal, startPosition);
    // The key's buffer is borrowed from the member to save allocations. Taking it out first means
    // a subscriber that shoots again during Publish cannot overwrite the key of this event.
    std::string key = std::move(shotKey_);
    key.assign(projectileParametersKey);
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeAttackServiceShoot shot(
        &source, projectile.get(), std::move(key));
    busPublisher_->Publish(shot);
    // Hands the buffer back for the next shot, which must wait until Publish has returned because
    // the event owns the key until then.
    shotKey_ = std::move(shot.ParametersKey);
    return projectile;
}

}  // namespace Battle
