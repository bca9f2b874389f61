/*
 * Advances one unit's devour each time Perform is called: Perform reads the phase kept in the
 * machine state, does what that phase needs and picks the next. The usual path is None, Search,
 * SearchFinish, Approaching if the target is out of reach, Attack, DevourStart, DevourLoop,
 * DevourEnd and back to None; a target lost during the swing leads to AttackEnd instead. The
 * service holds only pointers to other services, so phase, target and EndTime live in the state
 * between calls. Perform does not leave Search by itself: DevourSystem::ApplyResult writes
 * SearchFinish.
 */
#include "battle/systems/DevourService.h"

#include "base/Exceptions.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/DevourMachineState.h"
#include "battle/systems/DevourSystem.h"
#include "battle/systems/ToadJumpMachineState.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "battle/world/HealthService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityToadJumpConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "math/F64Quat.h"
#include "records/army/SquadType.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec3;
using Phase = DevourMachineState::Phase;
namespace Views = ::Model::Configs::ConfigExtensions;
using ::BusEvents::Gameplay::Battle::Model::Connection::EventUnitSetVisible;

namespace {

DevourMachineState& AsDevour(AttackMachineState& state) {
    auto* devour = dynamic_cast<DevourMachineState*>(&state);
    if (devour == nullptr) {
        throw Ember::InvalidCastException("The devour service needs a DevourMachineState");
    }
    return *devour;
}

// Drops the height, so that lengths taken from the result are measured on the ground plane.
F64Vec3 Ground(F64Vec3 v) {
    v.RawY = 0;
    return v;
}

}  // namespace

void DevourService::Initialize(IServiceLocator& locator) {
    system_ = locator.GetInstance<DevourSystem>().get();
    time_ = locator.GetInstance<BattleTimeManager>().get();
    healthService_ = locator.GetInstance<HealthService>().get();
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
    animationService_ = locator.GetInstance<IAnimationService>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
}

UnitActionResult DevourService::Perform(Unit& unit, AttackMachineState& attackState) {
    DevourMachineState& state = AsDevour(attackState);
    const auto& config = *state.Config;
    if (state.CurrentPhase == Phase::None) {
        // Set before the search is requested, because ApplyResult ignores an answer for a state
        // that is not in Search.
        state.CurrentPhase = Phase::Search;
        system_->TryFindTargetInMaxMinRadius(unit, state, Invert(unit.Group), F64::Zero,
                                             Views::TargetSearchRadiusF64(config));
    }
    if (state.CurrentPhase == Phase::Search) {
        // The unit stands while the search runs.
        return UnitActionResult::Done;
    }
    if (state.CurrentPhase == Phase::SearchFinish) {
        Unit* target = state.Target();
        // The target is tested again here, since ChooseTarget can return a unit that is not a
        // troop. The order matters: IsAcceptable rules out null before IsFar dereferences the
        // pointer. A unit that cannot move still devours a target already in reach.
        if (!IsAcceptable(state, target) || (!unit.CanMove() && IsFar(state, unit, *target))) {
            Drop(state);
            // With nothing to devour the leap gets its turn; the other branch switches the leap
            // off while the devour goes on.
            SetEnableToadJump(true, state);
        } else {
            SetEnableToadJump(false, state);
            if (IsFar(state, unit, *target)) {
                StartApproach(unit, state, *target);
            } else {
                StartSwing(unit, state, target);
            }
        }
    }
    if (state.CurrentPhase == Phase::Approaching) {
        Unit* target = state.Target();
        if (!IsAcceptable(state, target)) {
            Drop(state);
        } else if (IsFar(state, unit, *target)) {
            // The chase ends when the target gets beyond the search radius or the unit can no
            // longer move. At exactly the search radius it goes on.
            if (DistanceTo(unit, *target) > Views::TargetSearchRadiusF64(config) || !unit.CanMove()) {
                Drop(state);
            } else {
                ApproachStep(unit, state, *target);
            }
        } else {
            StartSwing(unit, state, target);
        }
    }
    // Only the timed phases have a case below; the others fall to default, so an EndTime left from
    // an earlier devour does nothing there. The switch runs once, so a call passes at most one
    // timed phase. The test includes equality: a swing of zero length lands its hit in the call
    // that began it.
    if (state.EndTime <= time_->time) {
        switch (state.CurrentPhase) {
            case Phase::Attack:
                // The target may have died or become restricted during the swing, so the hit tests
                // it once more. If it fails, the unit only finishes the swing.
                if (Unit* target = state.Target(); IsAcceptable(state, target)) {
                    DevourStart(unit, state, *target);
                } else {
                    AttackEnd(unit, state);
                }
                break;
            case Phase::DevourStart:
                DevourLoop(unit, state);
                break;
            case Phase::DevourLoop:
                DevourEnd(unit, state);
                break;
            case Phase::DevourEnd:
            case Phase::AttackEnd:
                End(unit, state);
                // Returned here because End has set the phase to None, which would be reported as
                // Skipped below.
                return UnitActionResult::Done;
            default:
                break;
        }
    }
    // Reached when the target was dropped during this call; the next call starts a new search.
    if (state.CurrentPhase == Phase::None) {
        return UnitActionResult::Skipped;
    }
    return state.CurrentPhase == Phase::Approaching ? UnitActionResult::DoneAndMove : UnitActionResult::Done;
}

void DevourService::SetEnableToadJump(bool isEnable, DevourMachineState& state) {
    auto* toad = AbilityManager::GetAbilityState<::Model::Configs::AbilityToadJumpConfig, ToadJumpMachineState>(
        state.Owner());
    // Leaves before touching the devour's own ShouldAttack, so a unit without a leap is not left
    // with its devour switched off.
    if (toad == nullptr) {
        return;
    }
    toad->ShouldAttack = isEnable;
    toad->SetTarget(nullptr);
    state.ShouldAttack = !isEnable;
}

// The tests run from left to right, each guarding the next: target before Config, Config before
// SquadType. Callers rely on true meaning that the pointer can be dereferenced.
bool DevourService::IsAcceptable(const DevourMachineState& state, const Unit* target) const {
    return target != nullptr && target->Config != nullptr &&
           target->Config->SquadType() == ::Meta::Army::SquadType::TROOP && target->IsActive() &&
           !restrictionService_->HasRestriction(target, state.Config->TargetSearchRestrictionIdRef());
}

// Only the target's radius is subtracted, not the unit's own. An offset of 3 and 4 on the ground
// is 5 long, so a target of radius 1 is 4 away. The result is negative when the unit stands inside
// the target's radius.
F64 DevourService::DistanceTo(const Unit& unit, const Unit& target) {
    return Ground(target.Position - unit.Position).magnitude() - target.Radius;
}

// The attack range itself counts as far: with a range of 4, a target at 4 is still approached and
// one at 3.9 is struck.
bool DevourService::IsFar(const DevourMachineState& state, const Unit& unit, const Unit& target) const {
    return DistanceTo(unit, target) >= Views::AttackRangeF64(*state.Config);
}

// Leaves EndTime and the ShouldAttack flags as they are; a state in None matches no timed case.
void DevourService::Drop(DevourMachineState& state) {
    state.CurrentPhase = Phase::None;
    state.SetTarget(nullptr);
}

void DevourService::StartApproach(Unit& unit, DevourMachineState& state, Unit& target) {
    state.CurrentPhase = Phase::Approaching;
    unit.DefaultAttackState->SetTarget(&target);
    ApproachStep(unit, state, target);
}

void DevourService::ApproachStep(Unit& unit, DevourMachineState& state, const Unit& target) {
    // Both points are read before the move. Taken afterwards, the difference would be zero if the
    // step had reached the target, and there would be no direction to face.
    const F64Vec3 from = unit.Position;
    const F64Vec3 to = target.Position;
    unit.Position = F64Vec3::MoveTowards(from, to, state.ApproachSpeed() * time_->deltaTime);
    unit.Rotation = FixMath::F64Quat::LookRotation(to - from);
    animationService_->SetAnimation(unit, CharacterAnimationType::Run,
                                    animationService_->GetAnimationDuration(unit, CharacterAnimationType::Run));
}

// The share of the attack animation that passes before the hit. Without one it is zero: the hit
// comes at once, and AttackEnd would wait the full attack time.
F64 DevourService::SwingProportion(Unit& unit) const {
    return animationService_->GetSwingProportion(unit, CharacterAnimationType::Attack).value_or(F64::Zero);
}

// Takes a pointer and tests it itself, so the dereference below does not depend on what the caller
// checked.
void DevourService::StartSwing(Unit& unit, DevourMachineState& state, Unit* target) {
    if (!IsAcceptable(state, target)) {
        Drop(state);
        return;
    }
    const F64 swing = Views::AspdAttackF64(*state.Config);
    state.CurrentPhase = Phase::Attack;
    // EndTime marks the hit, not the end of the animation. With an attack time of 2 and a
    // proportion of 0.4 the hit comes after 0.8, and AttackEnd covers the other 1.2.
    state.EndTime = time_->time + swing * SwingProportion(unit);
    unit.LookAt(target->Position);
    animationService_->SetAnimation(unit, CharacterAnimationType::Attack, swing);
}

// Once this has run the target is no longer consulted: the later phases run on time alone, so its
// death does not interrupt the eating.
void DevourService::DevourStart(Unit& unit, DevourMachineState& state, Unit& target) {
    state.AttackHitEvent.Invoke();
    // Read before the kill, so that the damage equals exactly what the target has left.
    const F64 health = target.Health;
    healthService_->KillByDamage(Damage(&unit, &target, health, state.Config->AttackType(), false, &state, health,
                                        false));
    EventUnitSetVisible hidden(&target, false);
    bus_->Publish(hidden);
    state.CurrentPhase = Phase::DevourStart;
    const F64 length = animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta);
    state.EndTime = time_->time + length;
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta, length);
}

// Sets no new animation; the one started by StartSwing plays out its remaining share.
void DevourService::AttackEnd(Unit& unit, DevourMachineState& state) {
    state.CurrentPhase = Phase::AttackEnd;
    state.EndTime = time_->time + Views::AspdAttackF64(*state.Config) * (F64::One - SwingProportion(unit));
}

void DevourService::DevourLoop(Unit& unit, DevourMachineState& state) {
    state.CurrentPhase = Phase::DevourLoop;
    // The config decides how long this phase lasts, while the animation is given its own length,
    // so the two may differ.
    state.EndTime = time_->time + Views::DevourTimeF64(*state.Config);
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta2,
                                    animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta2));
}

void DevourService::DevourEnd(Unit& unit, DevourMachineState& state) {
    state.CurrentPhase = Phase::DevourEnd;
    const F64 length = animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta3);
    state.EndTime = time_->time + length;
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta3, length);
}

// Closes both the full devour and the missed swing, so it resets the animations of either path,
// including ones that were not played.
void DevourService::End(Unit& unit, DevourMachineState& state) {
    Drop(state);
    for (auto type : {CharacterAnimationType::Attack, CharacterAnimationType::Ulta, CharacterAnimationType::Ulta2,
                      CharacterAnimationType::Ulta3}) {
        animationService_->ResetAnimation(unit, type, false);
    }
}

}  // namespace Battle
