/*
 * Carries a unit through a series of blinks, one step per Perform call. The first call sets up the
 * series and its first blink; later calls turn the unit, move it along an eased path and start the
 * next blink once the end is near. When the blinks are used up, the unit is brought back inside
 * the bounds if needed and a timer runs the cooldown. All progress lives in the machine state,
 * while the service holds just the pointers that Initialize looked up.
 */
#include "battle/systems/PiercingMoveService.h"

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/PiercingMoveMachineState.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/systems/UnitPiercingMoveSystem.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "math/Easing.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
namespace ConfigExtensions = ::Model::Configs::ConfigExtensions;

void PiercingMoveService::Initialize(IServiceLocator& locator) {
    random_ = locator.GetInstance<BattleRandom>().get();
    time_ = locator.GetInstance<BattleTimeManager>().get();
    timers_ = locator.GetInstance<BattleTimerService>().get();
    animationService_ = locator.GetInstance<IAnimationService>().get();
    location_ = locator.GetInstance<LocationWrap>().get();
    poisonSystem_ = locator.GetInstance<UnitPiercingMoveSystem>().get();
}

// Throws when the state is of another kind. The result is Skipped on the call that starts the
// cooldown and Done on the steps before it. A call during the cooldown would overwrite CoolDown
// with PreAttack, so the caller has to wait until the timer resets the state.
UnitActionResult PiercingMoveService::Perform(Unit& unit, AttackMachineState& state) {
    auto* move = dynamic_cast<PiercingMoveMachineState*>(&state);
    if (move == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<PiercingMoveMachineState>()));
    }
    move->SetState(AttackState::PreAttack);
    // Both tests are needed: during the walk back IsBlinking is already false while CurrentBlink
    // is still above zero, and that must not open a new series.
    if (!move->IsBlinking && move->CurrentBlink == 0) {
        StartSeries(unit, *move);
    }
    // With NumBlinks at 3, reaching the end of the third blink sets CurrentBlink to 4, and the
    // next call lands in EndSeries.
    if (move->CurrentBlink > move->Config().NumBlinks()) {
        EndSeries(unit, *move);
    } else {
        BlinkSteps(unit, *move);
    }
    return move->State() == AttackState::CoolDown ? UnitActionResult::Skipped : UnitActionResult::Done;
}

bool PiercingMoveService::IsImmortalWhenActive(const PiercingMoveMachineState& state) {
    const auto* info = state.Config().AbilityInfoIdRef();
    return info != nullptr && info->IsImmortalWhenActive();
}

void PiercingMoveService::StartSeries(Unit& unit, PiercingMoveMachineState& state) {
    state.IsBlinking = true;
    if (unit.NavigationAgent) {
        // The agent stays off while the position is written by hand, and comes back once the unit
        // is within bounds.
        unit.NavigationAgent->SetEnabled(false);
    }
    state.CurrentBlink = 1;
    // Cleared so that BlinkPoint picks the target's position afresh; the later blinks of the
    // series keep that point even if the target moves.
    state.BlinkFinalPosition.reset();
    if (IsImmortalWhenActive(state)) {
        // A factor of zero cancels damage during the series; EndSeries removes the modifier by the
        // same id.
        unit.DamageModifiers.SetItem(AttackMachineState::ImmortalDamageModifierId,
                                     std::make_shared<MultiplyDamageModifier>(std::string(), F64::Zero));
    }
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta, F64::Neg1);
    StartBlink(unit, state);
}

// Once inside the bounds the cooldown starts; outside, one step of the walk back per call.
void PiercingMoveService::EndSeries(Unit& unit, PiercingMoveMachineState& state) {
    state.IsBlinking = false;
    if (IsImmortalWhenActive(state)) {
        unit.DamageModifiers.Remove(AttackMachineState::ImmortalDamageModifierId);
    }
    if (location_->IsPointWithinBounds(unit.Position)) {
        if (unit.NavigationAgent) {
            unit.NavigationAgent->SetEnabled(true);
        }
        StartCooldown(state);
        // Reset here and not when the blinks run out, so a walk back that takes several calls
        // keeps coming to EndSeries.
        state.CurrentBlink = 0;
        return;
    }
    F64Vec3 inside = location_->GetClosestPointToFlagBounds(unit.Position);
    inside.SetY(unit.Position.Y());
    // The speed is left over from the last StartBlink. At speed 20 and a frame of 0.05, the unit
    // moves at most 1 towards the bounds, at its own height.
    unit.Position = F64Vec3::MoveTowards(unit.Position, inside, state.CurrentBlinkSpeed * time_->deltaTime);
    const F64Vec3 towards = inside - unit.Position;
    // The step may have reached the point, which leaves no direction to look in.
    if (F64Vec3::LengthSqr(towards) > F64::Zero) {
        Turn(unit, F64Quat::LookRotation(towards));
    }
}

// The speed is the length over a fixed duration, so a longer blink is faster and takes the same
// time. Everything is measured from where the unit stands now, so its position must be settled
// before the call.
void PiercingMoveService::StartBlink(Unit& unit, PiercingMoveMachineState& state) {
    state.CurrentBlinkStartPosition = unit.Position;
    state.CurrentBlinkTargetPosition = BlinkPoint(unit, state);
    state.BlinkDeltaPosition = state.CurrentBlinkTargetPosition - unit.Position;
    const F64 length = F64Vec3::Length(state.BlinkDeltaPosition);
    state.CurrentBlinkSpeed = length / PiercingMoveMachineState::BlinkDurationConst;
    // Zero marks a blink whose clock has not started; BlinkStep stamps it when the unit first
    // moves, so turning beforehand uses up none of the blink.
    state.BlinkStartTime = F64::Zero;
    // A blink of no length (both radii 0) takes no time rather than dividing by zero.
    state.CurrentBlinkDuration = state.CurrentBlinkSpeed > F64::Zero ? length / state.CurrentBlinkSpeed : F64::Zero;
}

F64Vec3 PiercingMoveService::BlinkPoint(Unit& unit, PiercingMoveMachineState& state) {
    const auto& config = state.Config();
    if (!state.BlinkFinalPosition) {
        const Unit* target = state.PromoteTarget();
        // Without a target, the point lies one unit along the world's forward axis, not along the
        // unit's facing.
        state.BlinkFinalPosition = target != nullptr ? target->Position : unit.Position + F64Vec3::forward;
    }
    const F64Vec3 towards = *state.BlinkFinalPosition - unit.Position;
    // Standing on the final point gives no direction: the unit blinks on from where it faces.
    F64Vec3 direction =
        F64Vec3::LengthSqr(towards) > F64::Zero ? F64Vec3::Normalize(towards) : unit.Rotation * F64Vec3::forward;
    // A quarter turn to either side at most, so a blink never heads backwards from the final
    // point.
    const int32_t angle = random_->Range(-90, 90);
    direction = F64Quat::FromAxisAngle(F64Vec3::up, F64(angle)) * direction;
    F64Vec3 point = unit.Position + direction * ConfigExtensions::BlinkRadiusF64(config);
    const F64 minDistance = ConfigExtensions::MinBlinkDistanceF64(config);
    // The minimum wins over the radius: with a radius of 2 and a minimum of 3, the point lies 3
    // away in the same direction.
    if (F64Vec3::Distance(point, unit.Position) < minDistance) {
        point = unit.Position + direction * minDistance;
    }
    return point;
}

void PiercingMoveService::BlinkSteps(Unit& unit, PiercingMoveMachineState& state) {
    // Arriving starts the next blink and takes its first step within the same call.
    if (F64Vec3::LengthSqr(unit.Position - state.CurrentBlinkTargetPosition) < CloseTargetSqDistance) {
        state.CurrentBlink += 1;
        StartBlink(unit, state);
    }
    if (state.CurrentBlink > 0) {
        BlinkStep(unit, state);
    }
}

void PiercingMoveService::BlinkStep(Unit& unit, PiercingMoveMachineState& state) {
    const F64Quat look = F64Quat::LookRotation(state.BlinkDeltaPosition);
    const F64 angle = F64Quat::Angle(unit.Rotation, look);
    // Outside the angle limit the unit turns without moving, and a blink not yet begun keeps its
    // clock at zero.
    if (angle < F64(MaxMoveAngle)) {
        const F64 now = time_->time;
        if (state.BlinkStartTime <= F64::Zero) {
            state.BlinkStartTime = now;
        }
        // With a duration of 0.4, a step 0.1 after the start gives t = 0.25, which the sine easing
        // turns into about 15 percent of the way. The clamp stops a late step at the target.
        F64 t = state.CurrentBlinkDuration > F64::Zero ? (now - state.BlinkStartTime) / state.CurrentBlinkDuration
                                                       : F64::Zero;
        t = F64::Clamp01(t);
        unit.Position = ::Utils::Easings::Easing::Ease(state.CurrentBlinkStartPosition,
                                                       state.CurrentBlinkTargetPosition, t,
                                                       ::Utils::Easings::EasingFunction::Ease::EaseInOutSine);
    }
    Turn(unit, look);
    // Reached on steps that merely turn the unit as well, so poison is laid before it starts
    // moving.
    poisonSystem_->AddAoe(unit, ConfigExtensions::AoeRadiusF64(state.Config()), unit.Position, Invert(unit.Group),
                          state);
}

// Closes the same share of the remaining angle at every step.
void PiercingMoveService::Turn(Unit& unit, F64Quat look) const {
    // For instance, 40 degrees left, a rotation duration of 0.2 and a frame of 0.05 give a turn of
    // 10 degrees, then 7.5 from the remaining 30, so the turn slows as it closes in.
    const F64 angle = F64Quat::Angle(unit.Rotation, look);
    unit.Rotation = F64Quat::RotateTowards(unit.Rotation, look,
                                           angle / PiercingMoveMachineState::RotationDuration * time_->deltaTime);
}

void PiercingMoveService::StartCooldown(PiercingMoveMachineState& state) {
    state.SetState(AttackState::CoolDown);
    const std::string id = Ember::Format("{0}_{1}", "CoolDown", timers_->NewUniqueIdText());
    state.CooldownTimerId = id;
    state.TimerEntries().SetItem(AttackState::CoolDown, id);
    // The callback holds a plain pointer, so the state has to outlive the timer. It drops both
    // records of the id before the state returns to None.
    PiercingMoveMachineState* owner = &state;
    timers_->RegisterDelayed(
        AttackMachineStateExtensions::GetCooldownDuration(state),
        [owner] {
            owner->TimerEntries().Remove(AttackState::CoolDown);
            owner->CooldownTimerId.reset();
            owner->SetState(AttackState::None);
        },
        id);
}

}  // namespace Battle
