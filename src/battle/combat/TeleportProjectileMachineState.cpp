/*
 * Holds a teleport that follows a projectile: where the unit will land, how far it still is from
 * its goal, and the cleanup of a cast. A move target overridden on the owner takes precedence in
 * both the landing point and the distance. Services are looked up on first use and then kept as
 * raw pointers.
 */
#include "battle/combat/TeleportProjectileMachineState.h"

#include "battle/combat/Projectiles.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "config/battle/ConfigExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

TeleportProjectileMachineState::TeleportProjectileMachineState(
    Unit& unit, const ::Model::Configs::AbilityTeleportProjectileConfig& config, IServiceLocator& locator)
    : AttackMachineState(locator, unit, config, ::Model::Configs::ConfigExtensions::AspdF64(config), F64::FromInt(999),
                         ::Model::Configs::ConfigExtensions::MinAttackDistanceF64(config), true),
      config_(&config) {}

// The shared pointer from the lookup is dropped at once, so this relies on the locator keeping the
// service alive.
IMoveService& TeleportProjectileMachineState::MoveService() {
    if (moveService_ == nullptr) {
        moveService_ = Locator().GetInstance<IMoveService>().get();
    }
    return *moveService_;
}

IAnimationService& TeleportProjectileMachineState::AnimationService() {
    if (animationService_ == nullptr) {
        animationService_ = Locator().GetInstance<IAnimationService>().get();
    }
    return *animationService_;
}

BattleRandom& TeleportProjectileMachineState::Random() {
    if (battleRandom_ == nullptr) {
        battleRandom_ = Locator().GetInstance<BattleRandom>().get();
    }
    return *battleRandom_;
}

// The override is read on each call, so it can replace a landing point that was stored earlier.
F64Vec3 TeleportProjectileMachineState::TeleportPosition() const {
    const auto& overridden = Owner().OverriddenMoveTarget();
    return overridden ? *overridden : teleportPosition_;
}

void TeleportProjectileMachineState::SetTeleportPosition(F64Vec3 value) {
    // Without a target this exact point stands and no random number is drawn.
    teleportPosition_ = value;
    const Unit* target = Target();
    if (target == nullptr) {
        return;
    }
    const F64Vec2 c = Random().onUnitCircle();
    const F64 r = Owner().Radius;
    // With value (10, 0, 5), c = (0, 1), target radius 2 and owner radius 1, this gives (10, 0, 5)
    // + (0, 0, 2) + (1, 1, 1) = (11, 1, 8).
    teleportPosition_ = value + F64Vec3(c.X(), F64::Zero, c.Y()) * target->Radius + F64Vec3(r, r, r);
}

// A target 5 away with radius 2 gives 25 - 4 = 21, and the result is negative inside the radius.
// An override counts as a bare point, and with neither the result is zero.
F64 TeleportProjectileMachineState::SqDistance() const {
    const Unit& unit = Owner();
    const auto& overridden = unit.OverriddenMoveTarget();
    F64Vec3 point = unit.Position;
    F64 sqRadius = F64::Zero;
    if (overridden) {
        point = *overridden;
    } else if (const Unit* target = Target()) {
        point = target->Position;
        sqRadius = target->Radius * target->Radius;
    }
    F64Vec3 delta = point - unit.Position;
    // Height is dropped, so only ground distance counts.
    delta.SetY(F64::Zero);
    return F64Vec3::LengthSqr(delta) - sqRadius;
}

void TeleportProjectileMachineState::SetNextTarget(Unit* target) {
    AttackMachineState::SetNextTarget(target);
    // The next target becomes the current one at once, with no waiting for the attack to end.
    SetTarget(target);
}

void TeleportProjectileMachineState::Reset() {
    AttackMachineState::Reset();
    IsInProgress = false;
    if (!TeleportTimerId.empty()) {
        // Killed while the id is still known; clearing it first would leave the timer pending.
        TimerService->Kill(TeleportTimerId, false);
    }
    TeleportTimerId.clear();
    Projectile.reset();
    Unit& unit = Owner();
    // All three are reset because the state does not record which one was playing.
    AnimationService().ResetAnimation(unit, CharacterAnimationType::Ulta, true);
    AnimationService().ResetAnimation(unit, CharacterAnimationType::Ulta2, true);
    AnimationService().ResetAnimation(unit, CharacterAnimationType::Ulta3, true);
}

void TeleportProjectileMachineState::OnDisableAttack() {
    AttackMachineState::OnDisableAttack();
    if (MoveService().CanMove(Owner())) {
        // Set after the base call so that the base cannot overwrite it; a unit unable to move
        // keeps whatever the base left.
        ShouldAttack = true;
    }
}

}  // namespace Battle
