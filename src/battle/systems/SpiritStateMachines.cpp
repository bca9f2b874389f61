/*
 * Drives a unit's spirit form with two attack cycles, an outer one that switches the form on and
 * an inner one that strikes while it lasts. SpiritAttackService::Perform chooses between them by
 * IsSpiritActive on the outer state. The outer cycle's PerformAttack applies modifiers, effect and
 * movement distance, then asks for the teleport; a timer later calls DeactivateSpirit, which takes
 * the same things back. Both sides use the one modifier key and the fields of the outer state, so
 * a change made in one needs its counterpart in the other.
 */
#include "battle/systems/SpiritStateMachines.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/HeapEvents.h"
#include "base/TypeName.h"
#include "battle/combat/AttackStateExtensions.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/systems/UnitSpiritTeleportSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/IUnitStats.h"

namespace Battle {

using FixMath::F64;

namespace {

// A unit without stats counts as speed zero, which SpeedFactor then turns into a factor of 1.
F64 StatsMoveSpeed(const Unit& unit) { return unit.Stats ? unit.Stats->MoveSpeedF64() : F64::Zero; }

// The factor that brings the unit's own speed to the row's; 1 for a unit that has none.
F64 SpeedFactor(const Unit& unit, F64 moveSpeed) {
    // With an own speed of 2 and a row speed of 5 the factor is 2.5. The test for more than zero
    // also keeps a zero speed out of the division.
    const F64 own = StatsMoveSpeed(unit);
    return own > F64::Zero ? moveSpeed / own : F64::One;
}

// Activation and deactivation both look the effect up here, so what is removed matches what was
// applied. The result is null when the ability has no info row.
const ::Model::Configs::EffectConfig* SourceEffect(const ::Model::Configs::IAbility& ability) {
    const auto* info = ability.AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

}  // namespace

// The services are borrowed as plain pointers, so they have to live in the locator for as long as
// this machine is used. moveService_, which DeactivateSpirit needs, is inherited rather than
// fetched here.
void SpiritActivationStateMachine::Initialize(IServiceLocator& locator) {
    healthService_ = locator.GetInstance<HealthService>().get();
    effectService_ = locator.GetInstance<EffectService>().get();
    teleportSystem_ = locator.GetInstance<UnitSpiritTeleportSystem>().get();
    bus_ = locator.GetInstance<IBattleServiceBus>().get();
    timers_ = locator.GetInstance<BattleTimerService>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void SpiritActivationStateMachine::PerformAttack(SpiritMachineState& state) {
    // The modifiers are added: a second activation would fail on their keys.
    if (state.IsSpiritActive()) {
        return;
    }
    // A form change rebuilds the unit's modifier tables: counted per event, not per step.
    const Ember::HeapEventScope formChange;
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    const std::string key(HealthModifierId);
    // The unit's health is handed over before the modifier is in place, so it is the health from
    // before the change of form.
    healthService_->AddHealthModifier(unit, key,
                                      std::make_shared<FixHealthModifier>(F64::FromInt(config.AdditionalHealth()),
                                                                          unit.Health));
    unit.MoveModifiers.Add(key, std::make_shared<MultiplySpeedModifier>(SpeedFactor(unit, config.MoveSpeedF64())));
    // Set again from the stats once the modifier table has changed; DeactivateSpirit does the same
    // after its removal.
    unit.SetSpeed(StatsMoveSpeed(unit));
    effectService_->ApplyEffect(&unit, &unit, SourceEffect(config));
    // The unique part keeps apart the timers of units that share an ability, and of repeated
    // activations: key "k" and unique text "7" give "k_7".
    state.TimerId = config.Key() + "_" + timers_->NewUniqueIdText();
    SpiritMachineState* target = &state;
    // The callback holds plain pointers to the machine and the state, so both must outlive the
    // timer. DeactivateSpirit checks again whether there is still a form to end.
    timers_->RegisterDelayed(config.DurationF64(), [this, target] { DeactivateSpirit(*target); }, state.TimerId);
    unit.MinAttackDistanceForMove.Override(config.MinAttackDistanceF64());
    EventMinAttackDistanceForMoveChanged changed(&unit, true, false, config.AoeRadiusF64());
    bus_->Publish(changed);
    // Has to come before the teleport request: a reset after it would wipe a mark set during that
    // call, and the unit would not be brought back at the end.
    state.IsTeleportedThisActivation = false;
    teleportSystem_->Teleport(unit);
    // Called last, so whoever is notified finds the modifiers, the timer and the distance already
    // in place.
    state.CallActivation();
}

// Reverses PerformAttack under the same key. For an inactive unit, or when the form is not on, it
// returns before touching anything, so a timer that fires late has no effect.
void SpiritActivationStateMachine::DeactivateSpirit(SpiritMachineState& state) {
    Unit& unit = state.Owner();
    if (!unit.IsActive() || !state.IsSpiritActive()) {
        return;
    }
    const Ember::HeapEventScope formChange;
    // Targets picked near the spirit mean little once the unit is back at its start. Only current
    // targets are cleared here, on the outer state and the default attack; next targets stay.
    state.SetTarget(nullptr);
    if (unit.DefaultAttackState) {
        unit.DefaultAttackState->SetTarget(nullptr);
    }
    const std::string key(HealthModifierId);
    healthService_->RemoveHealthModifier(unit, key);
    unit.MoveModifiers.Remove(key);
    unit.SetSpeed(StatsMoveSpeed(unit));
    effectService_->RemoveEffect(&unit, &unit, SourceEffect(state.Config()));
    state.TimerId.clear();
    unit.MinAttackDistanceForMove.Restore();
    // A spirit that never left (no enemy, or its request replaced) stays where it is.
    if (state.IsTeleportedThisActivation) {
        moveService_->Teleport(unit, state.StartPosition());
    }
    state.IsTeleportedThisActivation = false;
    EventMinAttackDistanceForMoveChanged restored(&unit, false, true, F64::Zero);
    bus_->Publish(restored);
    // Comes after the move back and the removals, so a listener sees the unit in its ordinary
    // form.
    state.CallDeactivation();
}

void SpiritAttackStateMachine::Initialize(IServiceLocator& locator) {
    areas_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
    SingleHitUltaAttackStateMachine::Initialize(locator);
}

void SpiritAttackStateMachine::StartSwing(SpiritAttackMachineState& state, AttackState /*from*/, AttackState /*to*/) {
    if (IsImmortalWhenActive(state)) {
        state.Owner().DamageModifiers.Add(AttackMachineState::ImmortalDamageModifierId,
                                          std::make_shared<DamageResistModifier>(F64::One));
    }
    // The swing is a share of the whole attack: a duration of 2 with a proportion of 0.4 swings
    // for 0.8. GetSwingProportion returns the same field, which keeps both timings in agreement.
    StartSwingInner(state, GetAttackDuration(state) * state.SwingProportion);
}

void SpiritAttackStateMachine::PerformAttack(SpiritAttackMachineState& state) {
    Unit& unit = state.Owner();
    const auto& config = state.Config();
    // A default attack of 50 and an addition of 30 strike for 80; without a default attack only
    // the 30 remain, and the attack type is left empty.
    const F64 attack = F64::FromInt((unit.DefaultAttackState ? unit.DefaultAttackState->Attack() : 0) +
                                    config.AdditionalAttack());
    const auto* info = config.AbilityInfoIdRef();
    std::optional<std::string> attackType =
        unit.DefaultAttackState ? AttackStateExtensions::GetAttackType(&unit.DefaultAttackState->Ability())
                                : std::nullopt;
    // The area is centred on the spirit's own position, not on its target. The group is inverted
    // at the moment of the strike, so a unit that has changed sides hits its former allies.
    areas_->AddAoe(attack, config.AoeRadiusF64(), unit.Position, unit, Invert(unit.Group), F64::Zero, attackType,
                   false, &state, attack, config.AoeAngle(), HitEffectKey, false, nullptr,
                   info != nullptr ? info->TargetEffectIdRef() : nullptr, true, false, false);
}

void SpiritAttackService::Initialize(IServiceLocator& locator) {
    activation_ = locator.GetInstance<SpiritActivationStateMachine>().get();
    strikes_ = locator.GetInstance<SpiritAttackStateMachine>().get();
}

UnitActionResult SpiritAttackService::Perform(Unit& unit, AttackMachineState& machineState) {
    auto* state = dynamic_cast<SpiritMachineState*>(&machineState);
    if (state == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(machineState.MachineStateTypeName()),
                                                        Ember::TypeName<SpiritMachineState>()));
    }
    // Until the form is on, only the outer cycle advances. The call in which it switches on still
    // answers for the outer cycle; strikes begin with the next call.
    if (!state->IsSpiritActive()) {
        activation_->Update(*state);
        return state->IsAttacking() ? UnitActionResult::Done : UnitActionResult::Skipped;
    }
    SpiritAttackMachineState& inner = state->Inner();
    strikes_->Update(inner);
    // The outer state is only read here. While either cycle is in a swing the answer is Done,
    // without the leave to move that the last return gives.
    const AttackState outer = state->State();
    if (outer == AttackState::PreAttack || outer == AttackState::PostAttack || inner.IsAttacking()) {
        return UnitActionResult::Done;
    }
    unit.MinAttackDistanceForMove.Override(state->Config().MinAttackDistanceF64());
    // The default attack follows the strikes' target. The cooldown is reset only when the target
    // changes, so a new path is due at once but an unchanged target does not force one at every
    // step.
    if (unit.DefaultAttackState && unit.DefaultAttackState->Target() != inner.Target()) {
        unit.DefaultAttackState->SetTarget(inner.Target());
        unit.PathfindingCooldownAt = F64::MinValue;
    }
    return UnitActionResult::DoneAndMoveAndSetAnimation;
}

}  // namespace Battle
