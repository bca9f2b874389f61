/*
 * Performs the poison ray attack in two parts: a single-target projectile, then a damage-over-time
 * entry on the target. Both take their figures from the unit's ray poison state, which is looked
 * up through AbilityManager and must exist. The projectile deals the direct hit, while the poison
 * is added here at once without waiting for it. A target with the poison restriction still gets
 * the shot but no new poison.
 */
#include "battle/combat/RayPoisonAttackService.h"

#include <optional>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/DamageOverTimeService.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRayPoisonConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using Model::Configs::AbilityRayPoisonConfig;

namespace {

// Turns a missing state into an exception naming the unit, so callers can use the reference
// without a check.
RayPoisonMachineState& RayPoisonState(const Unit& unit) {
    auto* state = AbilityManager::GetAbilityState<AbilityRayPoisonConfig, RayPoisonMachineState>(unit);
    if (state == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("RayPoisonAttackService: unit [{0}] has no ray poison ability", unit.ToLogString()));
    }
    return *state;
}

}  // namespace

void RayPoisonAttackService::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    damageOverTimeService_ = locator.GetInstance<DamageOverTimeService>();
    abilityManager_ = locator.GetInstance<AbilityManager>();
    abilityRestrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    helperShoot_ = locator.GetInstance<DefaultShootProjectileHelper>();
}

void RayPoisonAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit& unit = *parameters.Unit;
    // The shot's target comes from the default attack state, or is null without one; the poison
    // below uses the target of the ray poison state. A unit lacking the ability fails inside this
    // call, before a projectile is made.
    ShootProjectile(std::string(AttackMachineState::DefaultPivot), unit,
                    unit.DefaultAttackState ? unit.DefaultAttackState->Target() : nullptr, parameters.Damage);
    RayPoisonMachineState& state = RayPoisonState(unit);
    const AbilityRayPoisonConfig& config = state.Config();
    // Checked after the shot, so the restriction holds back only the poison.
    if (abilityRestrictionService_->HasRestriction(state.Target(), config.PoisonRestrictionIdRef())) {
        return;
    }
    const auto* info = config.AbilityInfoIdRef();
    // The source and target effects of the ability go with the poison, as the shot is sent without
    // them. Without an ability info both are null. The configured poison damage serves as both the
    // damage and the unmodified damage.
    damageOverTimeService_->AddDot(damageOverTimeService_->NewContext(
        &config, state.Target(), &unit, config.PoisonDamage(),
        Model::Configs::ConfigExtensions::DamageIntervalF64(config), config.DamageCount(), config.AttackType(),
        info ? info->SourceEffectIdRef() : nullptr, info ? info->TargetEffectIdRef() : nullptr, nullptr, true, &state,
        F64::FromInt(config.PoisonDamage())));
}

std::shared_ptr<RayPoisonProjectile> RayPoisonAttackService::ShootProjectile(const std::string& key, Unit& source,
                                                                            Unit* target, F64 damage) {
    RayPoisonMachineState& state = RayPoisonState(source);
    const AbilityRayPoisonConfig& config = state.Config();
    // The radius of -1 marks a single-target hit, since RangeProjectile treats zero and above as
    // an area. The angle of 0 goes with it.
    const auto result = helperShoot_->ShootProjectile(key, source, target, damage, F64::Neg1, 0, F64::Zero,
                                                      config.AttackType(), nullptr, nullptr, true, &state,
                                                      F64::FromInt(state.Attack()), std::nullopt, std::nullopt, false,
                                                      std::nullopt);
    // Null also when the helper returned no projectile, so that case throws too.
    auto projectile = std::dynamic_pointer_cast<RayPoisonProjectile>(result.Projectile);
    if (projectile == nullptr) {
        throw Ember::InvalidOperationException("RayPoisonAttackService: invalid projectile type in unit source [" +
                                               source.Config->Key() + "]");
    }
    // Filled in before the event, so subscribers can read the restriction from the projectile.
    projectile->Restriction = config.PoisonRestrictionIdRef();
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRayPoisonAttackServiceShoot shot(
        &source, projectile.get(), key);
    bus_->Publish(shot);
    return projectile;
}

}  // namespace Battle
