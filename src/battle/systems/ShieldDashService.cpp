/*
 * Carries a unit through the dash phases None, Start, Dash, End and back to None. Perform starts
 * the swing from None and moves the unit during Dash; in Start and End it only reports. The
 * swing's machine fixes the end point when it gains a target, and its PerformAttack switches to
 * Dash and creates the moving hit area. Arrive then takes down what the run set up, and its timer
 * leads to Finish, which makes the next dash possible. The steps share one machine state, which
 * carries the end point, the distance left, the area id and the timer id between calls.
 */
#include "battle/systems/ShieldDashService.h"

#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/systems/ThrowAoeSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/world/EffectService.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"
#include "battle/systems/UniqueTimerIds.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "math/VectorExtensions.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using Phase = ShieldDashMachineState::Phase;
namespace Views = ::Model::Configs::ConfigExtensions;
using ::Core::Extensions::VectorExtensions;

namespace {

// Within this squared horizontal distance of its end point the run is over.
constexpr F64 ArrivalSqrDistance = F64::Ratio1000(1);

// PerformAttack applies this effect and Arrive removes it, both through this lookup, so the two
// calls name the same one. It is null when the ability has no info record.
const ::Model::Configs::EffectConfig* SourceEffect(const ShieldDashMachineState& state) {
    const auto* info = state.Config->AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

const ::Model::Configs::EffectConfig* TargetEffect(const ShieldDashMachineState& state) {
    const auto* info = state.Config->AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

// The finishing timer looks its state up again: the unit may have lost or replaced the ability.
ShieldDashMachineState* StateWithEndTimer(const Unit& unit, const std::string& timerId) {
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        auto* dash = dynamic_cast<ShieldDashMachineState*>(entry.second.get());
        // The type alone is not enough: each arrival assigns a new id, so an older timer cannot
        // end a later dash of the same state.
        if (dash != nullptr && dash->EndTimerId == timerId) {
            return dash;
        }
    }
    return nullptr;
}

}  // namespace

ShieldDashStateMachine::ShieldDashStateMachine() {
    // After the swing start of the base machine.
    AddStateChangeHandler(AttackState::None, AttackState::HasTarget,
                          [this](ShieldDashMachineState& state, AttackState, AttackState) { SetEndPoint(state); });
}

void ShieldDashStateMachine::Initialize(IServiceLocator& locator) {
    SingleHitUltaAttackStateMachine<ShieldDashMachineState>::Initialize(locator);
    effectService_ = locator.GetInstance<EffectService>().get();
    piercingAoeSystem_ = locator.GetInstance<UnitPiercingAoeSystem>().get();
}

// The run covers the full dash distance along the line to the target instead of stopping there.
// From (0, 0, 0) with the target at (3, 0, 4) and a distance of 10, the direction is (0.6, 0, 0.8)
// and the end (6, 0, 8), twice as far as the target.
void ShieldDashStateMachine::SetEndPoint(ShieldDashMachineState& state) {
    Unit& unit = state.Owner();
    const F64Vec3 from = unit.Position;
    const F64Vec3 toward = state.Target() != nullptr ? state.Target()->Position : from;
    F64Vec3 end = from + (toward - from).normalized() * Views::DashDistanceF64(*state.Config);
    end.SetY(F64::Zero);
    if (unit.NavigationAgent) {
        F64Vec2 hit;
        // When the navigation ray reports a hit, the end point is pulled back to it; otherwise the
        // hit value is not read.
        if (unit.NavigationAgent->raycast(VectorExtensions::XZ(end), hit)) {
            end = VectorExtensions::FromXZ(hit);
        }
    }
    state.SetTargetPosition(end);
}

void ShieldDashStateMachine::PerformAttack(ShieldDashMachineState& state) {
    Unit& unit = state.Owner();
    const auto& config = *state.Config;
    state.SetCurrentPhase(Phase::Dash);
    // A distance left over from the previous dash would be tiny, so the first step of this one
    // would look blocked and end the run at once.
    state.DashLeftSqr.reset();
    effectService_->ApplyEffect(&unit, &unit, SourceEffect(state));
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta2,
                                    animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta2));
    const F64 attack(config.DashAttack());
    // The id is kept because Arrive needs it to remove the area.
    state.AoeId = piercingAoeSystem_->AddArrow(unit, state.Follow(), attack, Views::DashRadiusF64(config),
                                               Invert(unit.Group), nullptr, config.AttackType(), &state, attack, true,
                                               true);
}

void ShieldDashService::Initialize(IServiceLocator& locator) {
    stateMachine_ = locator.GetInstance<ShieldDashStateMachine>().get();
    moveService_ = locator.GetInstance<IMoveService>().get();
    animationService_ = locator.GetInstance<IAnimationService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    piercingAoeSystem_ = locator.GetInstance<UnitPiercingAoeSystem>().get();
    throwAoeSystem_ = locator.GetInstance<ThrowAoeSystem>().get();
    timerService_ = locator.GetInstance<BattleTimerService>().get();
    timeManager_ = locator.GetInstance<BattleTimeManager>().get();
}

UnitActionResult ShieldDashService::Perform(Unit& unit, AttackMachineState& attackState) {
    auto* state = dynamic_cast<ShieldDashMachineState*>(&attackState);
    if (state == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(attackState.MachineStateTypeName()),
                                                        Ember::TypeName<ShieldDashMachineState>()));
    }
    // Raised on every call and lowered in Finish, so it stays up through the closing animation.
    state->IsApproaching = true;
    if (state->CurrentPhase() == Phase::Dash) {
        DashStep(unit, *state);
    } else if (state->CurrentPhase() == Phase::None) {
        Start(unit, *state);
    }
    return state->IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

void ShieldDashService::Start(Unit& unit, ShieldDashMachineState& state) {
    if (state.Target() == nullptr) {
        return;
    }
    // Taken before Update, since afterwards a swing that has just begun looks the same as one that
    // was already running.
    const AttackState before = state.State();
    // Set before Update: PerformAttack sets Dash, and writing Start after it would throw that
    // away.
    state.SetCurrentPhase(Phase::Start);
    stateMachine_->Update(state);
    // A swing that did not begin (a target gone or out of reach, a swing still running) would
    // hold the unit in the start for good: the dash waits for its next chance instead.
    if (before != AttackState::None || state.State() == AttackState::None) {
        state.SetCurrentPhase(Phase::None);
        return;
    }
    // Arrive reverses both settings: it leaves charge mode and puts PrevOverridenMoveTarget back
    // as the move target.
    moveService_->SetChargeMode(unit, true);
    unit.SetOverriddenMoveTarget(std::nullopt);
}

void ShieldDashService::DashStep(Unit& unit, ShieldDashMachineState& state) {
    const F64 speed = Views::DashSpeedF64(*state.Config);
    const F64Vec3 end = state.TargetPosition();
    // Height is dropped, so a unit above or below the end point still arrives; the squared length
    // spares a root.
    const F64 leftSqr = F64Vec3::LengthSqr(VectorExtensions::WithY(end - unit.Position, F64::Zero));
    // No speed, or a wall or crowd that kept the unit from closing in since the last step, would
    // never arrive: the run ends where the unit stands.
    const bool blocked = state.DashLeftSqr.has_value() && leftSqr >= *state.DashLeftSqr;
    // Stored only after the comparison above, or the distance would be compared with itself and
    // every step would count as blocked. With 25 left after the last step, 16 now lets the run go
    // on, while 25 again ends it.
    state.DashLeftSqr = leftSqr;
    if (speed > F64::Zero && leftSqr > ArrivalSqrDistance && !blocked) {
        unit.SetSpeed(speed);
        unit.Position = F64Vec3::MoveTowards(unit.Position, end, speed * timeManager_->deltaTime);
        return;
    }
    Arrive(unit, state);
}

void ShieldDashService::Arrive(Unit& unit, ShieldDashMachineState& state) {
    const auto& config = *state.Config;
    // From here Perform neither steps nor starts a dash, so the explosion below happens once per
    // run.
    state.SetCurrentPhase(Phase::End);
    // Takes back the dash speed that DashStep set on the unit.
    RestoreStatSpeed(unit);
    const F64 ending = animationService_->GetAnimationDuration(unit, CharacterAnimationType::Ulta3);
    animationService_->SetAnimation(unit, CharacterAnimationType::Ulta3, ending);
    AssignUniqueTimerId(state.EndTimerId, "ShieldDashEnd_", *timerService_);
    Unit* owner = &unit;
    // The timer carries its own copy of the id and no pointer to the state, which may be replaced
    // before the animation ends. The unit is held by plain pointer and has to outlive the timer.
    const std::string timerId = state.EndTimerId;
    timerService_->RegisterDelayed(ending, [this, owner, timerId] { Finish(*owner, timerId); }, timerId);
    moveService_->SetChargeMode(unit, false);
    effectService_->RemoveEffect(&unit, &unit, SourceEffect(state));
    piercingAoeSystem_->RemoveArrow(state.AoeId);
    // The blast is centred on where the unit stands, which is short of the end point when the run
    // was blocked.
    throwAoeSystem_->AddAoe(unit, Views::ExplosionRadiusF64(config), F64(config.ExplosionAttack()), config.AttackType(),
                            Views::ExplosionDistanceF64(config), Views::ExplosionStunTimeF64(config),
                            Views::ExplosionMoveTimeF64(config), unit.Position, Invert(unit.Group),
                            config.ExplosionTargetRestrictionIdRef(), TargetEffect(state), &state);
    unit.SetOverriddenMoveTarget(state.PrevOverridenMoveTarget);
}

void ShieldDashService::Finish(Unit& unit, const std::string& timerId) {
    ShieldDashMachineState* state = StateWithEndTimer(unit, timerId);
    // The ability was lost or replaced, or has a newer timer: there is nothing left to finish.
    if (state == nullptr) {
        return;
    }
    state->IsApproaching = false;
    // Back in None, the next Perform may start a new dash.
    state->SetCurrentPhase(Phase::None);
    if (unit.DefaultAttackState) {
        unit.DefaultAttackState->Reset();
    }
}

}  // namespace Battle
