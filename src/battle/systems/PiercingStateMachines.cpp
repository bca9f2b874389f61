/*
 * Launches a ghost ship along the field's centre line when the ultimate swing hits. The attack
 * works out the end point beyond the far edge; the shot then finds the start point, builds the
 * projectile from the source's pivot, fills in its damage and its flight, and announces it on the
 * bus. Both points come from the current location's bounds, so a location must be loaded, and
 * Initialize must have run.
 */
#include "battle/systems/PiercingStateMachines.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileBehaviourTypeConverter.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/content/BallisticSharedDataRegistry.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/world/Unit.h"
#include "config/battle/ConfigExtensions.h"
#include "math/F64Quat.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;

const F64 PiercingShipStateMachine::NearExtraDistance = F64::FromInt(15);
const F64 PiercingShipStateMachine::FarExtraDistance = F64::FromInt(50);

void PiercingShipStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    // Kept because each ship gets its dependencies from the locator when it is launched, well
    // after this call.
    locator_ = &locator;
    location_ = locator.GetInstance<LocationWrap>().get();
    helperShoot_ = locator.GetInstance<DefaultShootProjectileHelper>().get();
    projectileConverter_ = locator.GetInstance<ProjectileBehaviourTypeConverter>().get();
    busPublisher_ = locator.GetInstance<IBattleServiceBus>().get();
}

F64Vec3 PiercingShipStateMachine::GetBorderPosition(CharacterGroup group, bool isStart) const {
    const LocationSharedData* location = location_->GetCurrentSharedData();
    if (location == nullptr) {
        throw Ember::InvalidOperationException("PiercingShipStateMachine: no location is loaded");
    }
    // The -z edge gets the near distance and the +z edge the far one, whichever side launches.
    const bool plusZ = group == CharacterGroup::Player ? !isStart : isStart;
    const F64 sign = plusZ ? F64::One : F64::Neg1;
    const F64 extra = plusZ ? FarExtraDistance : NearExtraDistance;
    const auto& bounds = location->Bounds;
    // With a height of 40, the -z point lies 20 + 15 = 35 from the centre and the +z point 20 + 50
    // = 70. A player ship goes from -35 to +70, an enemy ship from +70 to -35.
    return bounds.Center + F64Vec3::Forward() * (sign * (bounds.Height / F64::Two + extra));
}

void PiercingShipStateMachine::PerformAttack(PiercingShipMachineState& state) {
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    const F64Vec3 end = GetBorderPosition(unit.Group, false);
    state.SetTargetPosition(end);
    const F64 attack = F64::FromInt(config.Attack());
    // The speed is handed over as its reciprocal, time per unit of distance, so it must not be
    // zero. A speed of 20 gives 0.05, which over a path of 105 comes to 5.25.
    ShootProjectile(std::string(RangePivotKey), unit, state.Target(), attack, F64::FromInt(config.AoeRadius()), 360,
                    F64::Zero, config.AttackType(), nullptr, nullptr, end,
                    F64::One / ::Model::Configs::ConfigExtensions::ProjectileSpeedF64(config), config, state);
}

std::shared_ptr<GhostShipProjectile> PiercingShipStateMachine::ShootProjectile(
    const std::string& projectileParametersKey, Unit& source, Unit* target, F64 damage, F64 aoeRadius,
    int32_t damageAngle, F64 stunTime, std::optional<std::string> attackType,
    const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
    F64Vec3 targetPosition, F64 durPerMeter, const ::Model::Configs::AbilityPiercingShipConfig& config,
    PiercingShipMachineState& state) {
    const F64Vec3 start = GetBorderPosition(source.Group, true);
    const BallisticSharedDataPivot& pivot = helperShoot_->GetPivot(projectileParametersKey, source);
    std::shared_ptr<RangeProjectile> made;
    // A pivot without settings makes no projectile and ends in the same exception as one of the
    // wrong kind.
    if (pivot.ProjectileSettings != nullptr) {
        made = projectileConverter_->CreateFromEnum(pivot.ProjectileBehaviourType, *pivot.ProjectileSettings);
    }
    auto projectile = std::dynamic_pointer_cast<GhostShipProjectile>(made);
    // Thrown before anything is wired or published, so listeners never hear of a failed launch.
    if (projectile == nullptr) {
        throw Ember::ArgumentException(Ember::Format("{0}: invalid projectile type [{1}] in unit source [{2}]",
                                                     "PiercingShipStateMachine",
                                                     ProjectileBehaviourTypeName(pivot.ProjectileBehaviourType),
                                                     source.Config ? source.Config->Key() : std::string()));
    }
    // Matches the border points: an enemy ship starts on the +z side and faces -z, and the others
    // face +z.
    const F64Vec3 forward = source.Group == CharacterGroup::Enemy ? F64Vec3::Back() : F64Vec3::Forward();
    const F64Quat rotation = F64Quat::LookRotation(forward, F64Vec3::Up());
    projectile->SetDependencies(*locator_);
    // The attack type is moved away here, so it must not be read further down. The damage is given
    // twice, once as the hit and once as the attack value after the state.
    projectile->SetContent(damage, stunTime, damageAngle, aoeRadius, std::move(attackType), sourceEffect,
                           targetEffect, false, &state, damage, false);
    projectile->SetContentBallistics(pivot, start, rotation, &source, target, pivot.TargetHeight, targetPosition,
                                     durPerMeter);
    // The last piece set before the event, so listeners receive a ship with its content, flight
    // and config in place.
    projectile->Config = &config;
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventPiercingShipStateMachineShoot event(
        &source, projectile.get(), projectileParametersKey);
    busPublisher_->Publish(event);
    return projectile;
}

}  // namespace Battle
