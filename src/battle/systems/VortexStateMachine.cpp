/*
 * Runs two special attacks. Each service's Perform casts the general attack state to its own type,
 * updates its state machine and turns the outcome into an action result. The vortex works in two
 * halves joined by a timer: PerformAttack holds the target and disables the caster's AI, and
 * OnFinish undoes both, then stuns and damages. Between them the state's IsInProgress, HeldTarget
 * and TimerId describe the hold, and its ReleaseHold callback can end it without stun or damage.
 * The whirlwind has no such second half: each hit is one area strike handed to the area system.
 */
#include "battle/systems/VortexStateMachine.h"

#include <memory>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/StunService.h"
#include "battle/systems/UnitAreaOfEffectSystem.h"
#include "battle/world/Damage.h"
#include "battle/world/EffectService.h"
#include "battle/world/HealthService.h"
#include "battle/world/Modifiers.h"
#include "battle/world/StatService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/StatAliasConfig.h"

namespace Battle {

using FixMath::F64;
using ::Model::Configs::EffectConfig;

namespace {

// An ability without an info config has no effect here, so the result may be null. The parameter
// is the general attack state, which lets the vortex and the whirlwind share this helper.
const EffectConfig* SourceEffect(const AttackMachineState& state) {
    const auto* info = state.Ability().AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

const EffectConfig* TargetEffect(const AttackMachineState& state) {
    const auto* info = state.Ability().AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

const ::Model::Configs::AbilityRestrictionConfig* TargetRestriction(const AttackMachineState& state) {
    const auto* info = state.Ability().AbilityInfoIdRef();
    return info != nullptr ? info->TargetRestrictionIdRef() : nullptr;
}

// Perform receives its state as the general type. A state of another kind throws here, with both
// type names in the message, so callers can use the reference without a check.
template <class T>
T& Cast(AttackMachineState& state) {
    auto* typed = dynamic_cast<T*>(&state);
    if (typed == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                        std::string(state.MachineStateTypeName()),
                                                        Ember::TypeName<T>()));
    }
    return *typed;
}

}  // namespace

void VortexStateMachine::Initialize(IServiceLocator& locator) {
    effectService_ = locator.GetInstance<EffectService>().get();
    healthService_ = locator.GetInstance<HealthService>().get();
    stunService_ = locator.GetInstance<StunService>().get();
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>().get();
    statService_ = locator.GetInstance<StatService>().get();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>().get();
    SingleHitAttackStateMachine::Initialize(locator);
}

void VortexStateMachine::PerformAttack(VortexMachineState& state) {
    Unit* target = state.Target();
    if (target == nullptr) {
        return;
    }
    // One vortex at a time on a unit, whoever cast it.
    if (effectService_->HasEffect(target, TargetEffect(state)) ||
        restrictionService_->HasRestriction(target, TargetRestriction(state))) {
        // Nothing has been changed yet at this point: no timer, no event, and the hold already on
        // the target goes on untouched.
        return;
    }
    Unit& caster = state.Owner();
    effectService_->ApplyEffect(&caster, target, SourceEffect(state));
    effectService_->ApplyEffect(target, &caster, TargetEffect(state));

    animationService_->SetAnimation(*target, CharacterAnimationType::Idle, F64::Neg1);
    AttackStateService::DisableAttack(*target);
    // The modifier multiplies speed by zero and is stored under EffectId. Release removes it by
    // the same key, so the two must stay in step.
    target->MoveModifiers.SetItem(EffectId, stop_);
    RestoreStatSpeed(*target);
    // A unit may have no navigation agent; Release makes the same check before turning it back on.
    if (target->NavigationAgent) {
        target->NavigationAgent->SetEnabled(false);
    }

    state.IsInProgress = true;
    state.HeldTarget = target;
    // Ends a hold early. It does what OnFinish does to let both units go, but skips the stun and
    // the damage.
    state.ReleaseHold = [this](VortexMachineState& held, Unit& unit) {
        Release(held, unit);
        ChangeAiDisabled(held.Owner(), false);
    };
    // Raised after IsInProgress and HeldTarget are set, just as Release raises it after clearing
    // them, so a listener that reads the state sees the new values.
    state.InvokeVortexStateChanged(target);
    state.TimerId = "vortex_" + timerService_->NewUniqueIdText();
    ChangeAiDisabled(caster, true);
    // The timer keeps bare pointers to the state and the target, so both must still exist when it
    // fires.
    VortexMachineState* held = &state;
    timerService_->RegisterDelayed(
        state.Config->VortexDurationF64(), [this, held, target] { OnFinish(*held, *target); }, state.TimerId);
}

// Undoes PerformAttack step by step, with the same effect arguments and the same modifier key. A
// step added there needs its counterpart here. The caster's AI is left to the callers, which both
// restore it.
void VortexStateMachine::Release(VortexMachineState& state, Unit& target) {
    Unit& caster = state.Owner();
    state.IsInProgress = false;
    state.HeldTarget = nullptr;
    state.InvokeVortexStateChanged(&target);
    state.TimerId.clear();
    effectService_->RemoveEffect(&caster, &target, SourceEffect(state));
    effectService_->RemoveEffect(&target, &caster, TargetEffect(state));
    animationService_->ResetAnimation(target, CharacterAnimationType::Idle, false);
    AttackStateService::EnableAttack(target);
    target.MoveModifiers.Remove(EffectId);
    RestoreStatSpeed(target);
    if (target.NavigationAgent) {
        target.NavigationAgent->SetEnabled(true);
    }
}

// The target is released first, so the animation reset and EnableAttack come before the stun
// rather than on top of it.
void VortexStateMachine::OnFinish(VortexMachineState& state, Unit& target) {
    Unit& caster = state.Owner();
    Release(state, target);
    // A target whose AI is still disabled by something else gets no further stun, but it takes the
    // damage all the same.
    if (!target.IsAiDisabled()) {
        stunService_->AddStun(&caster, &target, state.Config->StunTimeF64(), nullptr,
                              state.Config->StunEffectIdRef());
    }
    const F64 damage(state.Config->Damage());
    healthService_->Damage(Battle::Damage(&caster, &target, damage, state.Config->AttackType(), false, &state, damage,
                                          false));
    ChangeAiDisabled(caster, false);
}

// Adds or removes exactly 1 of the AI-disabled stat, so every start of a hold must be matched by
// one end. Without the alias in the config both directions do nothing, and the pair stays
// balanced.
void VortexStateMachine::ChangeAiDisabled(Unit& caster, bool add) {
    const auto* alias = configManager_->StatAlias();
    if (alias == nullptr || !alias->AiDisabled()) {
        return;
    }
    if (add) {
        statService_->AddStat(caster, nullptr, *alias->AiDisabled(), 1);
    } else {
        statService_->RemoveStat(caster, nullptr, *alias->AiDisabled(), 1);
    }
}

void VortexService::Initialize(IServiceLocator& locator) {
    stateMachine_ = locator.GetInstance<VortexStateMachine>().get();
}

// The update comes before the flags are read, so a hold that starts in this very call already
// counts as Done.
UnitActionResult VortexService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    auto& typed = Cast<VortexMachineState>(state);
    stateMachine_->Update(typed);
    return typed.IsAttacking() || typed.IsInProgress ? UnitActionResult::Done : UnitActionResult::Skipped;
}

void WhirlwindAttackStateMachine::Initialize(IServiceLocator& locator) {
    DamageOverTimeStateMachine::Initialize(locator);
    unitAreaOfEffectSystem_ = locator.GetInstance<UnitAreaOfEffectSystem>().get();
}

// The area is centred on the caster's position at the moment of each hit, so the strikes follow a
// caster that moves. The inverted group aims them at the other side.
void WhirlwindAttackStateMachine::PerformSingleAttack(WhirlwindAttackMachineState& state) {
    Unit& caster = state.Owner();
    const F64 attack(state.Config->Attack());
    unitAreaOfEffectSystem_->AddAoe(attack, state.Config->AoeRadiusF64(), caster.Position, caster,
                                    Invert(caster.Group), state.Config->StunTimeF64(), state.Config->AttackType(),
                                    false, &state, attack, 360, std::nullopt, false, SourceEffect(state),
                                    TargetEffect(state), true, false, false);
}

void WhirlwindAttackService::Initialize(IServiceLocator& locator) {
    stateMachine_ = locator.GetInstance<WhirlwindAttackStateMachine>().get();
}

UnitActionResult WhirlwindAttackService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    auto& typed = Cast<WhirlwindAttackMachineState>(state);
    stateMachine_->Update(typed);
    return typed.IsAttacking() ? UnitActionResult::DoneAndMove : UnitActionResult::Skipped;
}

}  // namespace Battle
