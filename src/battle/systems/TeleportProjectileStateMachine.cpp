/*
 * Fires the projectile of a teleport ability and keeps the attack in Hold for as long as the
 * state's IsInProgress is set. The service checks the state's type and drives the machine through
 * Update. PerformAttack raises the flag, fixes the teleport position and shoots; EndAnimation then
 * stops the end of the animation from starting the cooldown too early. A failed shot clears the
 * flag before the exception leaves.
 */
#include "battle/systems/TeleportProjectileStateMachine.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/DefaultShootProjectileHelper.h"
#include "battle/combat/ProjectileShotEvents.h"
#include "battle/combat/Projectiles.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;

// Both ways out of PostAttack lead to the same handler, so the flag is checked whichever one the
// attack takes.
TeleportProjectileStateMachine::TeleportProjectileStateMachine() {
    AddStateChangeHandler(AttackState::PostAttack, AttackState::CoolDown,
                          [this](TeleportProjectileMachineState& state, AttackState from, AttackState to) {
                              EndAnimation(state, from, to);
                          });
    AddStateChangeHandler(AttackState::PostAttack, AttackState::Hold,
                          [this](TeleportProjectileMachineState& state, AttackState from, AttackState to) {
                              EndAnimation(state, from, to);
                          });
}

void TeleportProjectileStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine::Initialize(locator);
    // Both pointers are borrowed: get() takes no share in ownership, so the helper and the bus
    // must outlive their use here.
    helperShoot_ = locator.GetInstance<DefaultShootProjectileHelper>().get();
    busPublisher_ = locator.GetInstance<IBattleServiceBus>().get();
}

void TeleportProjectileStateMachine::EndAnimation(TeleportProjectileMachineState& state, AttackState /*from*/,
                                                  AttackState /*to*/) {
    // A move from PostAttack to CoolDown with the flag set ends in Hold; with the flag clear the
    // cooldown stands.
    if (state.IsInProgress) {
        state.SetState(AttackState::Hold);
    }
}

void TeleportProjectileStateMachine::PerformAttack(TeleportProjectileMachineState& state) {
    Unit& unit = state.Owner();
    Unit* target = state.Target();
    const auto& config = state.Config();
    const auto* info = config.AbilityInfoIdRef();
    // Raised before the shot, so that code run inside ShootProjectile, such as the publishing of
    // the event, already finds the ability in progress.
    state.IsInProgress = true;
    // Without a target the position already stored in the state is used. It is set first because
    // the shot below reads it back as its destination.
    state.SetTeleportPosition(target != nullptr ? target->Position : state.TargetPosition());
    // A unit without stats shoots with a radius of zero.
    const F64 aoeRadius = unit.Stats ? F64::FromInt(unit.Stats->AoeRadius()) : F64::Zero;
    try {
        state.Projectile = ShootProjectile(std::string(PivotKey), unit, target, F64::FromInt(config.Attack()),
                                           aoeRadius, 0, F64::Zero, config.AttackType(),
                                           info != nullptr ? info->SourceEffectIdRef() : nullptr,
                                           info != nullptr ? info->TargetEffectIdRef() : nullptr,
                                           state.TeleportPosition(), state);
    } catch (...) {
        // No throw is on its way: the ability must not wait for one.
        state.IsInProgress = false;
        // The caller still gets the original exception; only the flag is taken back, while the
        // teleport position stays as set.
        throw;
    }
}

// Returns a projectile of the teleport type or throws, never null. The event is published only for
// a shot that passed the type check.
std::shared_ptr<TeleportProjectile> TeleportProjectileStateMachine::ShootProjectile(
    const std::string& projectileParametersKey, Unit& source, Unit* target, F64 damage, F64 aoeRadius,
    int32_t damageAngle, F64 stunTime, std::optional<std::string> attackType,
    const ::Model::Configs::EffectConfig* sourceEffect, const ::Model::Configs::EffectConfig* targetEffect,
    F64Vec3 targetPosition, TeleportProjectileMachineState& machineState) {
    auto shot = helperShoot_->ShootProjectile(projectileParametersKey, source, target, damage, aoeRadius, damageAngle,
                                              stunTime, std::move(attackType), sourceEffect, targetEffect, false,
                                              &machineState, damage, targetPosition, std::nullopt, false,
                                              std::nullopt);
    // The cast gives null both for no projectile and for one of another type, hence the separate
    // null check before Release.
    auto projectile = std::dynamic_pointer_cast<TeleportProjectile>(shot.Projectile);
    if (projectile == nullptr) {
        // A shot of the wrong kind is already on its way: it must not land.
        if (shot.Projectile != nullptr) {
            shot.Projectile->Release();
        }
        throw Ember::ArgumentException("TeleportProjectileStateMachine: invalid projectile type in unit source [" +
                                       (source.Config ? source.Config->Key() : std::string()) + "]");
    }
    // The source is set before publishing, so that subscribers get a complete projectile. The
    // event carries a raw pointer, which the local shared pointer keeps valid during the call.
    projectile->SetSourceUnit(source);
    ::BusEvents::Gameplay::Battle::Model::Common::DefaultAttack::EventTeleportProjectileStateMachineShoot event(
        &source, projectile.get(), projectileParametersKey);
    busPublisher_->Publish(event);
    return projectile;
}

void TeleportProjectileService::Initialize(IServiceLocator& locator) {
    stateMachine_ = locator.GetInstance<TeleportProjectileStateMachine>();
}

UnitActionResult TeleportProjectileService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    // The service accepts any attack state by its signature, but the machine works only on its own
    // kind; another kind throws before anything is updated.
    auto* typed = dynamic_cast<TeleportProjectileMachineState*>(&state);
    if (typed == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<TeleportProjectileMachineState>()));
    }
    // Must run before the flags are read, since this update may be the one that starts the attack.
    stateMachine_->Update(*typed);
    // An attack waiting in Hold with IsInProgress set still reports Done, even if IsAttacking is
    // false.
    return typed->IsAttacking() || typed->IsInProgress ? UnitActionResult::Done : UnitActionResult::None;
}

}  // namespace Battle
