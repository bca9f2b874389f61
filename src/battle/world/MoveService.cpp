/*
 * Steers units through their navigation agents and keeps the unit's own state in step. Move is the
 * per-unit entry: it checks CanMove, picks a target point, hands the distance decision to MoveTo
 * and then lets the rotator turn the unit. Stop and MoveTo are virtual, so calls made here also
 * reach a derived class's overrides. Initialize has to run before Move or Teleport, which use the
 * systems it looks up.
 */
#include "battle/world/MoveService.h"

#include <optional>

#include "battle/kernel/IBattleServiceBus.h"
#include "battle/navigation/UnitRotator.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "math/F64Quat.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using Core::Extensions::VectorExtensions;

void MoveService::Initialize(IServiceLocator& locator) {
    unitSystem_ = locator.GetInstance<UnitSystem>().get();
    targetingSystem_ = locator.GetInstance<TargetingSystem>().get();
    unitRotator_ = locator.GetInstance<UnitRotator>().get();
    locator.GetInstance<IBattleServiceBus>()->Subscribe<EventBattleFinished>(this, &MoveService::OnBattleFinished);
}

void MoveService::Move(Unit& unit, bool setMovementAnimation) {
    // A unit that can't move returns here, so its last target position isn't stored and the
    // rotator isn't called for it.
    if (!CanMove(unit)) {
        Stop(unit);
        return;
    }
    unit.StoreLastTargetPosition();
    if (const std::optional<F64Vec3> position = unit.GetMovePosition()) {
        F64 targetRadius = F64::Zero;
        // The target's radius counts only when the move follows the default attack's target; an
        // overridden move target is measured to the point itself, with radius 0.
        if (!unit.OverriddenMoveTarget() && unit.DefaultAttackState != nullptr) {
            if (const Unit* target = unit.DefaultAttackState->Target()) {
                targetRadius = target->Radius;
            }
        }
        MoveTo(unit, *position, targetRadius, setMovementAnimation);
    } else {
        Stop(unit);
    }
    unitRotator_->Rotate(unit);
}

void MoveService::MoveTo(Unit& unit, F64Vec3 position, F64 targetRadius, bool /*setMovementAnimation*/) {
    // Distance to the target's edge, not its centre: 5 units away with a radius of 1 gives 4.
    const F64 distance = F64Vec3::Distance(unit.Position, position) - targetRadius;
    const F64 holdDistance = unit.MinAttackDistanceForMove.Value;
    bool close;
    // Holding starts at the minimum distance and ends one unit later, which stops a unit at the
    // border from switching each step. With a minimum of 2 it holds at 2, still holds at 2.9 and
    // moves again at 3. Tested first, this also covers an overridden target.
    if (unit.MinAttackDistanceFlag && unit.Config != nullptr && unit.Config->IsEngagementMovement()) {
        // Already holding: keep holding until a whole unit farther than the minimum.
        close = distance < holdDistance + 1;
    } else if (unit.OverriddenMoveTarget()) {
        close = false;
    } else {
        close = distance <= holdDistance;
    }
    // Stored before the agent check, so the flag is kept for a unit without an agent too.
    unit.MinAttackDistanceFlag = close;
    if (unit.NavigationAgent == nullptr) {
        return;
    }
    if (close) {
        unit.NavigationAgent->SetIsStopped(true);
    } else {
        unit.NavigationAgent->SetDestination(VectorExtensions::XZ(position));
    }
}

F64Vec3 MoveService::InverseTransformPoint(Unit& unit, F64Vec3 point) {
    // The offset is taken first and the rotation undone after; swapping them would rotate about
    // the world origin.
    return F64Quat::Inverse(unit.Rotation) * (point - unit.Position);
}

void MoveService::LookAt(Unit& unit, F64Vec3 point) { unit.LookAt(point); }

void MoveService::Stop(Unit& unit) {
    if (unit.NavigationAgent != nullptr) {
        unit.NavigationAgent->SetIsStopped(true);
    }
}

void MoveService::Teleport(Unit& unit, F64Vec3 position) {
    // The position is written before the two invalidations, so whatever they read from the unit is
    // already the new place.
    unit.Position = position;
    if (unit.NavigationAgent != nullptr) {
        unit.NavigationAgent->Warp(VectorExtensions::XZ(position));
    }
    targetingSystem_->InvalidateTargetsForAbility(unit);
    unitSystem_->InvalidateCharacterPosition(unit);
}

void MoveService::SetChargeMode(Unit& unit, bool isChargeEnabled) {
    if (unit.NavigationAgent != nullptr) {
        unit.NavigationAgent->SetIsChargeMode(isChargeEnabled);
    }
}

bool MoveService::CanMove(Unit& unit) {
    return unit.IsActive() && !unit.IsBoss() && !unit.IsStunned() && !unit.IsMoveBlocked();
}

void MoveService::OnBattleFinished(const EventBattleFinished& e) {
    if (e.Battlefield == nullptr) {
        return;
    }
    for (const auto& unit : e.Battlefield->Units) {
        Stop(*unit);
    }
}

}  // namespace Battle
