/*
 * Starts, tracks and ends holds in which a caster turns an enemy to its own side. A hold begins in
 * AddMindControlled, which picks a unit, hooks the caster's damage, registers the end timer,
 * applies effects and flips the unit's group. Timer, damage, death, restriction, war end and
 * interruption all lead to CancelControl, which undoes those steps. The list of controlling states
 * is shared by the event handlers and the check for held units, so a state must be in it exactly
 * while its hold lasts. The service at the end lets the ability code trigger a hold and learn
 * whether one is running.
 */
#include "battle/combat/MindControlSystem.h"

#include "base/FixedText.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/MindControlMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/AnimationService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/BusEvents.h"
#include "battle/world/EffectService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMindControlConfig.h"

namespace Battle {

using FixMath::F64;
using ::BusEvents::EventInterruptingBattle;
using ::BusEvents::Abilities::Effects::EventEffectApplied;

namespace {

// Null when the config has no ability info. Start and end of a hold both look the effect up here,
// so the one removed is the one applied.
const ::Model::Configs::EffectConfig* SourceEffect(const MindControlMachineState& state) {
    const auto* info = state.Config().AbilityInfoIdRef();
    return info != nullptr ? info->SourceEffectIdRef() : nullptr;
}

const ::Model::Configs::EffectConfig* TargetEffect(const MindControlMachineState& state) {
    const auto* info = state.Config().AbilityInfoIdRef();
    return info != nullptr ? info->TargetEffectIdRef() : nullptr;
}

}  // namespace

void MindControlSystem::Initialize(IServiceLocator& locator) {
    battlefieldOwner_ = locator.GetInstance<BattlefieldOwner>();
    timerService_ = locator.GetInstance<BattleTimerService>();
    animationService_ = locator.GetInstance<IAnimationService>();
    restrictionService_ = locator.GetInstance<AbilityRestrictionService>();
    effectService_ = locator.GetInstance<EffectService>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitKilled>(this, &MindControlSystem::OnUnitKilled);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &MindControlSystem::OnWarEnded);
    bus_->Subscribe<EventInterruptingBattle>(this, &MindControlSystem::OnInterrupting);
    bus_->Subscribe<EventEffectApplied>(this, &MindControlSystem::OnEffectApplied);
}

// The bus is null if Initialize never ran. Running holds are forgotten rather than cancelled: no
// group is flipped back and no event is published.
void MindControlSystem::Dispose() {
    if (bus_) {
        bus_->Unsubscribe<EventUnitKilled>(this, &MindControlSystem::OnUnitKilled);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &MindControlSystem::OnWarEnded);
        bus_->Unsubscribe<EventInterruptingBattle>(this, &MindControlSystem::OnInterrupting);
        bus_->Unsubscribe<EventEffectApplied>(this, &MindControlSystem::OnEffectApplied);
    }
    damageHooks_.clear();
    controllerStates_.clear();
}

bool MindControlSystem::IsMindControlled(const Unit& unit) const {
    for (const MindControlMachineState* state : controllerStates_) {
        if (state->ControlTarget == &unit) {
            return true;
        }
    }
    return false;
}

bool MindControlSystem::CanTake(const Unit& unit, const MindControlMachineState& state) const {
    // The group test alone is not enough. When a caster of one side holds a unit, that unit
    // carries the caster's group and looks like an enemy to its former side, whose own casters
    // could then take it; the last check rules that out.
    return unit.Group == Invert(state.Owner().Group) && unit.CanBeMindControlled() && !IsMindControlled(unit);
}

Unit* MindControlSystem::ChooseControlTarget(const MindControlMachineState& state) const {
    // The unit already aimed at comes first; otherwise the first fitting unit in battlefield order
    // is taken, with no regard to distance.
    if (Unit* target = state.Target(); target != nullptr && CanTake(*target, state)) {
        return target;
    }
    const Battlefield* battlefield = battlefieldOwner_ ? battlefieldOwner_->CurrentBattlefield() : nullptr;
    if (battlefield == nullptr) {
        return nullptr;
    }
    for (Unit* unit : battlefield->Units) {
        if (unit != nullptr && CanTake(*unit, state)) {
            return unit;
        }
    }
    return nullptr;
}

void MindControlSystem::AddMindControlled(MindControlMachineState& state) {
    if (state.ControlState == ControlState::Controlling) {
        return;
    }
    Unit* target = ChooseControlTarget(state);
    if (target == nullptr) {
        return;
    }
    // Set before ResetAttackStates, which reads the held unit from the state and does nothing
    // while it is null.
    state.ControlTarget = target;
    Unit& caster = state.Owner();
    ResetAttackStates(state);
    MindControlMachineState* held = &state;
    // Stored together with the state, because CancelControl finds the hook by that pointer.
    damageHooks_.emplace_back(held, caster.Damaged.Subscribe([this](Unit& unit, const Damage& damage) {
        OnCasterDamaged(unit, damage);
    }));
    // Written in place into the state's text, which keeps its room from cast to cast.
    Ember::FixedText<40> cancelId;
    // The number keeps the timers of several holds apart: id 7 gives cancelMindControl_7.
    state.CancelTimer.assign(cancelId.Assign("cancelMindControl_").AppendNumber(timerService_->NewUniqueId()).View());
    timerService_->RegisterDelayed(
        state.Config().DurationF64(), [this, held] { CancelControl(*held); }, state.CancelTimer);
    state.ControlState = ControlState::Controlling;
    animationService_->SetAnimation(caster, CharacterAnimationType::Ulta,
                                    animationService_->GetAnimationDuration(caster, CharacterAnimationType::Ulta));
    controllerStates_.push_back(held);
    effectService_->ApplyEffect(&caster, &caster, SourceEffect(state));
    effectService_->ApplyEffect(target, &caster, TargetEffect(state));
    // The group flips after the effects are applied, and CancelControl flips it back before
    // removing them, so both steps see the unit in its original group. The event follows last,
    // once the new side is in place.
    target->Group = Invert(target->Group);
    bus_->Publish(EventUnitStatusMindControl(&caster, target, true));
}

void MindControlSystem::CancelControl(MindControlMachineState& state) {
    // Has to come first, while the state still names the held unit.
    ResetAttackStates(state);
    for (auto it = damageHooks_.begin(); it != damageHooks_.end(); ++it) {
        if (it->first == &state) {
            // Moved out first: the hook may be the one running now.
            Subscription hook = std::move(it->second);
            damageHooks_.erase(it);
            hook.Reset();
            break;
        }
    }
    timerService_->Kill(state.CancelTimer, false);
    state.ControlState = ControlState::None;
    std::erase(controllerStates_, &state);
    Unit* target = state.ControlTarget;
    // Cleared before the event goes out, so a listener already sees the hold as ended.
    state.ControlTarget = nullptr;
    // A second call for a hold that has ended stops here; going on would flip the group once more
    // and leave the unit on the wrong side.
    if (target == nullptr) {
        return;
    }
    Unit& caster = state.Owner();
    target->Group = Invert(target->Group);
    effectService_->RemoveEffect(&caster, &caster, SourceEffect(state));
    effectService_->RemoveEffect(target, &caster, TargetEffect(state));
    bus_->Publish(EventUnitStatusMindControl(&caster, target, false));
}

void MindControlSystem::ResetAttackStates(const MindControlMachineState& state) const {
    Unit* controlled = state.ControlTarget;
    if (controlled == nullptr) {
        return;
    }
    const Unit* caster = &state.Owner();
    // Clears an attack state's target if it aims at the held unit or belongs to it. The caster's
    // own states are left alone, so the caster may keep aiming at the unit it holds.
    auto clear = [controlled, caster](AttackMachineState* attack) {
        if (attack == nullptr || &attack->Owner() == caster || attack->Target() == nullptr) {
            return;
        }
        if (attack->Target() == controlled || &attack->Owner() == controlled) {
            attack->SetTarget(nullptr);
        }
    };
    auto visit = [&clear](Unit& unit) {
        clear(unit.DefaultAttackState.get());
        for (const auto& entry : unit.SpecialAttackStateMachines) {
            clear(entry.second.get());
        }
    };
    // The held unit is visited on its own, so its targets are cleared even without a current
    // battlefield. Meeting it again in the loop below changes nothing, as its targets are already
    // null.
    visit(*controlled);
    const Battlefield* battlefield = battlefieldOwner_ ? battlefieldOwner_->CurrentBattlefield() : nullptr;
    if (battlefield == nullptr) {
        return;
    }
    for (Unit* unit : battlefield->Units) {
        if (unit != nullptr) {
            visit(*unit);
        }
    }
}

// Damage ends the hold only once the grace time is over. With a duration of 10 and a
// DurationAfterDamage of 3 the limit is 7: a hit after 2 seconds leaves 8 and is ignored, a hit
// after 4 leaves 6 and cancels. A timer that is no longer known also leads to the cancel.
void MindControlSystem::OnCasterDamaged(Unit& caster, const Damage& /*damage*/) {
    auto* state = AbilityManager::GetAbilityState<::Model::Configs::AbilityMindControlConfig, MindControlMachineState>(caster);
    if (state == nullptr || state->CancelTimer.empty() || state->ControlState != ControlState::Controlling) {
        return;
    }
    F64 remaining = F64::Zero;
    // The first DurationAfterDamage seconds of a hold are a grace time.
    if (timerService_->TryGetRemaining(state->CancelTimer, remaining) &&
        remaining >= state->Config().DurationF64() - state->Config().DurationAfterDamageF64()) {
        return;
    }
    CancelControl(*state);
}

void MindControlSystem::OnUnitKilled(const EventUnitKilled& event) {
    // Runs from the back because CancelControl erases the state from this list, which would make a
    // forward loop skip the next entry. The unit may be the caster of one hold and the target of
    // another, so the loop does not stop at the first match.
    for (size_t i = controllerStates_.size(); i-- > 0;) {
        // Cancelling publishes an event, and the list may have shrunk by more than one entry since
        // the last step.
        if (i >= controllerStates_.size()) {
            continue;
        }
        MindControlMachineState* state = controllerStates_[i];
        if (&state->Owner() == event.Unit || state->ControlTarget == event.Unit) {
            CancelControl(*state);
        }
    }
}

void MindControlSystem::OnEffectApplied(const EventEffectApplied& event) {
    for (MindControlMachineState* state : controllerStates_) {
        const bool casterRestricted =
            &state->Owner() == event.Unit &&
            restrictionService_->HasRestriction(event.Unit, state->Config().SourceControlRestrictionIdRef());
        const bool targetRestricted =
            state->ControlTarget == event.Unit &&
            restrictionService_->HasRestriction(event.Unit, state->Config().TargetControlRestrictionIdRef());
        if (casterRestricted || targetRestricted) {
            // The cancel erases from the list being iterated, so the loop must be left at once.
            // One event therefore ends at most one hold in this handler.
            CancelControl(*state);
            return;
        }
    }
}

void MindControlSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { CancelAllFromLast(); }

void MindControlSystem::OnInterrupting(const EventInterruptingBattle& /*event*/) { CancelAllFromLast(); }

void MindControlSystem::CancelAllFromLast() {
    // Ends because each cancel takes its state out of the list, whether or not a unit was held.
    while (!controllerStates_.empty()) {
        CancelControl(*controllerStates_.back());
    }
}

void MindControlService::Initialize(IServiceLocator& locator) { system_ = locator.GetInstance<MindControlSystem>().get(); }

UnitActionResult MindControlService::Perform(Unit& /*unit*/, AttackMachineState& state) {
    // The cast is unchecked, so this service must be given mind control states only.
    auto& control = static_cast<MindControlMachineState&>(state);
    system_->AddMindControlled(control);
    // Reports the state after the attempt: a hold that was already running also counts as Done,
    // while finding no unit to take gives Skipped.
    return control.ControlState == ControlState::Controlling ? UnitActionResult::Done : UnitActionResult::Skipped;
}

}  // namespace Battle
