/*
 * Fires a unit's default flame attack. The figures come from the unit's range flame state and its
 * config, the shared shoot helper launches the projectile, and the burn is then loaded onto it
 * before the shot is published on the battle bus. Initialize has to run first, since both services
 * are fetched there. Nothing here deals damage: the hit and the burn travel with the projectile.
 */
#include "battle/combat/RangeFlameAttackService.h"

#include "base/Exceptions.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityRangeFlameConfig.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

void RangeFlameAttackService::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    helperShoot_ = locator.GetInstance<DefaultShootProjectileHelper>();
}

void RangeFlameAttackService::PerformAttack(DefaultAttackParameters& parameters) {
    Unit* source = nullptr;
    Unit* target = nullptr;
    F64 damage;
    std::string pivot;
    F64 stunTime;
    parameters.Deconstruct(source, target, damage, pivot, stunTime);
    // A unit without a default attack state gives a null here too, so it ends in the same
    // exception as a state of another kind.
    auto* state = dynamic_cast<RangeFlameMachineState*>(source->DefaultAttackState.get());
    if (state == nullptr) {
        throw Ember::InvalidCastException("The default attack state of a range flame attack is not a range flame state");
    }
    const auto& config = state->Config();
    // The float angle truncates toward zero.
    const auto damageAngle = static_cast<int32_t>(config.AoeAngle());
    // The two empty options leave the aim point and the flight time per metre to the helper. The
    // angle arrives as a whole number, so a configured 45.9 is shot as 45.
    ShootProjectile(pivot, *source, target, damage, F64::FromInt(config.AoeRadius()), damageAngle, stunTime,
                    parameters.AttackType, *state, std::nullopt, std::nullopt, F64::FromInt(config.FlameDamage()),
                    Model::Configs::ConfigExtensions::FlameIntervalF64(config), config.FlameCount());
}

std::shared_ptr<RangeFlameProjectile> RangeFlameAttackService::ShootProjectile(
    const std::string& projectileParametersKey, Unit& source, Unit* target, F64 damage, F64 aoeRadius,
    int32_t damageAngle, F64 stunTime, std::optional<std::string> attackType, RangeFlameMachineState& state,
    std::optional<F64Vec3> targetPosition, std::optional<F64> durPerMeter, F64 periodicDamage, F64 periodicInterval,
    int32_t periodicCount) {
    // Copied before the move below empties attackType, because the burn needs the same type as the
    // hit.
    const std::optional<std::string> burnType = attackType;
    const auto result = helperShoot_->ShootProjectile(projectileParametersKey, source, target, damage, aoeRadius,
                                                      damageAngle, stunTime, std::move(attackType), nullptr, nullptr,
                                                      true, &state, F64::FromInt(state.Attack()), targetPosition,
                                                      durPerMeter, false, std::nullopt);
    // The cast also yields null when the helper made no projectile, so either case throws and no
    // event goes out.
    auto projectile = std::dynamic_pointer_cast<RangeFlameProjectile>(result.Projectile);
    if (projectile == nullptr) {
        throw Ember::InvalidOperationException("RangeFlameAttackService: invalid projectile type in unit source [" +
                                               source.Config->Key() + "]");
    }
    // Set before the event is published, so a subscriber that looks at the projectile finds its
    // burn in place.
    projectile->SetContentDamage(periodicDamage, periodicInterval, periodicCount, burnType);
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventRangeFlameAttackServiceShoot shot(
        &source, projectile.get(), projectileParametersKey);
    bus_->Publish(shot);
    return projectile;
}

}  // namespace Battle
