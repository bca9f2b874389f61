/*
 * Turns one cast into two delayed area effects, a flame and a buff. SunriseService::Perform
 * advances the state machine, whose PerformAttack only registers timers; their callbacks
 * FlameActivate and BuffActivate then hand the work to the two area systems. Both callbacks work
 * on the caster's state, which also stores the timer ids.
 */
#include "battle/systems/SunriseStateMachine.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/systems/UniqueTimerIds.h"
#include "battle/systems/UnitFlameSystem.h"
#include "battle/systems/UnitSunriseBuffSystem.h"
#include "battle/world/Unit.h"

namespace Battle {

using FixMath::F64;

void SunriseStateMachine::Initialize(IServiceLocator& locator) {
    unitFlameSystem_ = locator.GetInstance<UnitFlameSystem>().get();
    unitSunriseBuffSystem_ = locator.GetInstance<UnitSunriseBuffSystem>().get();
    battleTimerService_ = locator.GetInstance<BattleTimerService>().get();
    SingleHitAttackStateMachine::Initialize(locator);
}

// Plays the idle animation at its own length instead of stretching it over the cast.
void SunriseStateMachine::SetAttackAnimation(SunriseMachineState& state) {
    Unit& unit = state.Owner();
    animationService_->SetAnimation(unit, CharacterAnimationType::Idle,
                                    animationService_->GetAnimationDuration(unit, CharacterAnimationType::Idle));
}

void SunriseStateMachine::PerformAttack(SunriseMachineState& state) {
    // Both callbacks keep this plain pointer, so the state must outlive the two timers.
    SunriseMachineState* target = &state;
    // Written into the state's own ids, which keep their room from cast to cast.
    AssignUniqueTimerId(state.FlameActivationTimerId, "sunshineFlameActivate_", *battleTimerService_);
    battleTimerService_->RegisterDelayed(
        SunriseMachineState::ActivationDelay, [this, target] { FlameActivate(*target); },
        state.FlameActivationTimerId);
    AssignUniqueTimerId(state.BuffActivationTimerId, "sunshineBuffActivate_", *battleTimerService_);
    const F64 ulta = animationService_->GetAnimationDuration(state.Owner(), CharacterAnimationType::Ulta);
    // Counts back from the end of the attack by 65 percent of the ultimate animation: an attack of
    // 4 with an animation of 2 starts the buff after 2.7.
    battleTimerService_->RegisterDelayed(
        state.AttackDuration() - ulta * F64::Ratio100(65), [this, target] { BuffActivate(*target); },
        state.BuffActivationTimerId);
}

void SunriseStateMachine::FlameActivate(SunriseMachineState& state) { unitFlameSystem_->AddAoe(state); }

// Position and config are read when the timer fires, so the buff opens where the caster stands
// then, not where the cast began. Its radius starts at zero and reaches the configured one over
// BuffRadiusIncreaseTime.
void SunriseStateMachine::BuffActivate(SunriseMachineState& state) {
    Unit& caster = state.Owner();
    const auto& config = state.Config();
    unitSunriseBuffSystem_->AddAoe(caster, F64::Zero, F64::FromInt(config.BuffAoeRadius()),
                                   SunriseMachineState::BuffRadiusIncreaseTime, caster.Position,
                                   config.BuffDamageReduceCoefficientF64(), config.BuffAdditionalAttack(),
                                   config.BuffDurationF64(), config);
}

void SunriseService::Initialize(IServiceLocator& locator) {
    stateMachine_ = locator.GetInstance<SunriseStateMachine>().get();
}

UnitActionResult SunriseService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    // A state of another kind gives a null pointer, which is reported with both type names instead
    // of being passed over.
    auto* sunrise = dynamic_cast<SunriseMachineState*>(&state);
    if (sunrise == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<SunriseMachineState>()));
    }
    stateMachine_->Update(*sunrise);
    // Read after the update, so the step in which the attack ends already answers Skipped.
    return sunrise->IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
}

}  // namespace Battle
