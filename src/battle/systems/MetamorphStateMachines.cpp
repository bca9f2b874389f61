/*
 * Runs a timed change of form and the shots fired during it. The outer machine's hit calls
 * ActivateMetamorph, which sets the phase to Cast and starts a timer for ActivateAttack; a second
 * timer, started at the same hit, later calls DeactivateMetamorph. The phase in the shared state
 * ties this together: MetamorphService::Perform reads it on each call and updates the inner
 * machine during Attack, the outer one otherwise. Both timers keep a raw pointer to the state, so
 * the state must live until they have fired or been killed.
 */
#include "battle/systems/MetamorphStateMachines.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/HeapEvents.h"
#include "base/TypeName.h"
#include "battle/combat/AttackService.h"
#include "battle/combat/AttackStateExtensions.h"
#include "battle/combat/RangeAttackService.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/EffectService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/MultiplyAttackModifier.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"

namespace Battle {

using FixMath::F64;

namespace {

// Null when the ability has no info row, so callers pass a null effect on rather than failing
// here.
const ::Model::Configs::EffectConfig* SourceEffect(const ::Model::Configs::IAbility& ability) {
    const auto* info = ability.AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

const ::Model::Configs::EffectConfig* TargetEffect(const ::Model::Configs::IAbility& ability) {
    const auto* info = ability.AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

}  // namespace

void MetamorphStateMachine::Initialize(IServiceLocator& locator) {
    battlefieldService_ = locator.GetInstance<BattlefieldService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    timers_ = locator.GetInstance<BattleTimerService>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void MetamorphStateMachine::PerformAttack(MetamorphMachineState& state) {
    // A hit during a running form changes nothing, so it cannot extend the duration or start a
    // second cast.
    if (state.IsMetamorph()) {
        return;
    }
    // A form change rebuilds the unit's modifier tables: counted per event, not per step.
    const Ember::HeapEventScope formChange;
    ActivateMetamorph(state);
    // DeactivateMetamorph leaves the id in place, so from the second form on this names the
    // earlier form's timer.
    if (state.MetamorphTimer) {
        timers_->Kill(*state.MetamorphTimer, true);
    }
    state.MetamorphTimer = "Metamorph_" + timers_->NewUniqueIdText();
    MetamorphMachineState* target = &state;
    timers_->RegisterDelayed(
        state.Config().DurationF64(), [this, target] { DeactivateMetamorph(*target); }, *state.MetamorphTimer);
}

void MetamorphStateMachine::ActivateMetamorph(MetamorphMachineState& state) {
    Unit& unit = state.Owner();
    ResetAttackStates(unit);
    effectService_->ApplyEffect(&unit, &unit, SourceEffect(state.Config()));
    state.Phase = MetamorphPhase::Cast;
    // The cast lasts for what is left of the swing after its hit: an attack duration of 2 with a
    // proportion of 0.4 waits 2 * (1 - 0.4) = 1.2. Without a known proportion the whole duration
    // is waited.
    const F64 swing = SwingProportion(state).value_or(F64::Zero);
    const F64 delay = GetAttackDuration(state) * (F64::One - swing);
    // A cast timer can outlast a short form; left running, it would switch the new form to Attack
    // too soon.
    if (state.CastTimer) {
        timers_->Kill(*state.CastTimer, true);
    }
    state.CastTimer = "MetamorphCast_" + timers_->NewUniqueIdText();
    MetamorphMachineState* target = &state;
    timers_->RegisterDelayed(delay, [this, target] { ActivateAttack(*target); }, *state.CastTimer);
}

void MetamorphStateMachine::ActivateAttack(MetamorphMachineState& state) {
    // A form that already ended (its duration shorter than the cast) stays ended.
    if (state.Phase != MetamorphPhase::Cast) {
        return;
    }
    state.Phase = MetamorphPhase::Attack;
    const Ember::HeapEventScope formChange;
    Unit& unit = state.Owner();
    // Both modifiers are set under one fixed key, so DeactivateMetamorph can take out these two
    // entries and leave the unit's others alone.
    const std::string key(ModifierId);
    unit.AttackModifiers.SetItem(key, std::make_shared<MultiplyAttackModifier>(state.Config().DamageMultiplierF64()));
    unit.AspdModifiers.SetItem(key, std::make_shared<MultiplyAspdModifier>(true, state.Config().AspdMultiplierF64()));
}

// Called by the duration timer, whether the phase is Cast or Attack. If the cast is still running,
// this form has set no modifiers yet, and the None set here makes the pending ActivateAttack
// return early.
void MetamorphStateMachine::DeactivateMetamorph(MetamorphMachineState& state) {
    const Ember::HeapEventScope formChange;
    Unit& unit = state.Owner();
    const std::string key(ModifierId);
    unit.AttackModifiers.Remove(key);
    unit.AspdModifiers.Remove(key);
    state.Phase = MetamorphPhase::None;
    effectService_->RemoveEffect(&unit, &unit, SourceEffect(state.Config()));
}

void MetamorphStateMachine::ResetAttackStates(Unit& metamorph) {
    Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
    if (battlefield == nullptr) {
        return;
    }
    // A copy: a reset may change the battlefield's list.
    const std::vector<Unit*> units = battlefield->Units;
    for (Unit* unit : units) {
        // Heroes and bosses keep their aim; the remaining units of the battlefield are checked,
        // whatever their group.
        if (unit != nullptr && !unit->IsBoss() && !unit->IsHero()) {
            TryResetAttackState(*unit, metamorph);
        }
    }
}

void MetamorphStateMachine::TryResetAttackState(Unit& unit, Unit& metamorph) {
    if (unit.DefaultAttackState) {
        TryResetAttackState(*unit.DefaultAttackState, metamorph);
    }
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        TryResetAttackState(*entry.second, metamorph);
    }
}

// The transformed unit's own states are spared, and so are states aiming at someone else.
void MetamorphStateMachine::TryResetAttackState(AttackMachineState& state, Unit& metamorph) {
    if (&state.Owner() != &metamorph && state.Target() == &metamorph) {
        state.Reset();
    }
}

void MetamorphAttackStateMachine::Initialize(IServiceLocator& locator) {
    rangeAttackService_ = locator.GetInstance<RangeAttackService>().get();
    attackService_ = locator.GetInstance<AttackService>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void MetamorphAttackStateMachine::PerformAttack(MetamorphAttackMachineState& state) {
    Unit& unit = state.Owner();
    if (!unit.DefaultAttackState) {
        return;
    }
    const DefaultAttackMachineState& defaultState = *unit.DefaultAttackState;
    const ::Model::Configs::IAbility& ability = defaultState.Ability();
    const F64 attack = F64::FromInt(defaultState.Attack());
    // The shot carries two figures: damage, with the unit's modifiers applied, and the raw attack
    // it was derived from.
    const F64 damage = attackService_->ApplyAttackModifiers(unit, attack);
    std::optional<std::string> attackType = AttackStateExtensions::GetAttackType(&ability);
    // An ability without an attack type shoots as Range.
    if (!attackType) {
        attackType = std::string(AttackService::Range);
    }
    rangeAttackService_->ShootProjectile(std::string(state.Pivot()), unit, state.Target(), damage, F64::Neg1, 0,
                                         F64::Zero, attackType, SourceEffect(ability), TargetEffect(ability), false,
                                         &state, attack, std::nullopt, std::nullopt, false, std::nullopt);
}

void MetamorphService::Initialize(IServiceLocator& locator) {
    stateMachine_ = locator.GetInstance<MetamorphStateMachine>().get();
    attackStateMachine_ = locator.GetInstance<MetamorphAttackStateMachine>().get();
}

UnitActionResult MetamorphService::Perform(Unit& /*unit*/, AttackMachineState& machineState) {
    auto* state = dynamic_cast<MetamorphMachineState*>(&machineState);
    if (state == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(machineState.MachineStateTypeName()),
                                                        Ember::TypeName<MetamorphMachineState>()));
    }
    if (state->Phase == MetamorphPhase::Attack) {
        attackStateMachine_->Update(state->Inner());
        // The form may have ended by the time the update returns, and the call then reports
        // Skipped.
        if (!state->IsMetamorph()) {
            return UnitActionResult::Skipped;
        }
        // While the inner attack runs the result is Done; between shots it is the one that also
        // asks for movement and animation.
        return state->Inner().IsAttacking() ? UnitActionResult::Done : UnitActionResult::DoneAndMoveAndSetAnimation;
    }
    stateMachine_->Update(*state);
    return UnitActionResult::Done;
}

}  // namespace Battle
