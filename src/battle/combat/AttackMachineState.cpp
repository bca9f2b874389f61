/*
 * Keeps the data of one unit's use of one ability and the basic operations on it: choosing
 * targets, switching the attack on and off, resetting and disposing. The constructor takes the
 * criterion and the cooldown from the ability row, and CheckCriteria later hands the state itself
 * to that criterion. Targets move from next to current, and a saved transform stands in when there
 * is no current target. The duration helpers pass a base value through the unit's attack-speed
 * modifiers on each call, so the stored durations stay unmodified.
 */
#include "battle/combat/AttackMachineState.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AbilityCooldownProviderStorage.h"
#include "battle/combat/AttackCriteriaFactory.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityRestrictionConfig.h"
#include "config/battle/EffectConfig.h"

namespace Battle {

using FixMath::F64;

// Unit, ability and locator are kept as plain pointers, so all three must outlive the state. The
// two services are held by shared pointers.
AttackMachineState::AttackMachineState(IServiceLocator& locator, Unit& unit, const ::Model::Configs::IAbility& ability,
                                       F64 attackDuration, F64 attackRange, F64 minAttackDistance,
                                       bool useDefaultTarget)
    : DelayedMachineState<AttackState>(locator),
      battleTimeManager_(locator.GetInstance<BattleTimeManager>()),
      playerAbilitiesSystem_(locator.GetInstance<PlayerAbilitiesSystem>()),
      unit_(&unit),
      ability_(&ability),
      locator_(&locator) {
    Criteria = locator.GetInstance<AttackCriteriaFactory>()->GetCriteria(&ability);
    attackDuration_ = attackDuration;
    cooldownDuration_ = locator.GetInstance<AbilityCooldownProviderStorage>()->GetAbilityCooldown(&ability);
    // Called from here, a setter of a derived kind would not run yet: kinds that keep the reach
    // elsewhere set it again in their own constructor.
    SetAttackRange(attackRange);
    SetMinAttackDistance(minAttackDistance);
    UseDefaultTarget = useDefaultTarget;
}

bool AttackMachineState::CheckCriteria() const {
    // Criteria is a public field and can be replaced or cleared after construction, so it is
    // tested at each call.
    if (Criteria == nullptr) {
        throw Ember::Exception("The attack state has no criteria");
    }
    return Criteria->Check(*locator_, *this);
}

void AttackMachineState::SetTarget(Unit* value) {
    // Setting the same unit again keeps the old timestamp, so the time counts from when the target
    // was first taken. Clearing a target is a change too and is stamped. The comparison must come
    // before the assignment.
    if (value != target_) {
        TargetSetTimestamp = battleTimeManager_->time;
    }
    target_ = value;
}

void AttackMachineState::EnableAttack() {
    // For a hero's special state without auto use, ShouldAttack keeps the value it had; it is not
    // set to false. The hook below runs in either case.
    if (IsDefaultAttackState() || !unit_->IsHero() || playerAbilitiesSystem_->IsAutoUse()) {
        ShouldAttack = true;
    }
    OnEnableAttack();
}

void AttackMachineState::DisableAttack() {
    ShouldAttack = false;
    // Reset comes before the hook, so for units other than heroes OnDisableAttack already sees the
    // None phase and no targets.
    if (!unit_->IsHero()) {
        Reset();
    }
    OnDisableAttack();
}

void AttackMachineState::Reset() {
    // The base part goes first and stops the delayed switches; one left pending could move the
    // state out of None again later.
    DelayedMachineState<AttackState>::Reset();
    SetState(AttackState::None);
    // Goes through the virtual setters, so kinds that keep their targets elsewhere clear them as
    // well.
    SetTarget(nullptr);
    SetNextTarget(nullptr);
    const auto* info = ability_->AbilityInfoIdRef();
    // Abilities that make their unit immortal while active give up that damage modifier here,
    // whatever phase the reset interrupts. A row without ability info has nothing to remove.
    if (info != nullptr && info->IsImmortalWhenActive()) {
        unit_->DamageModifiers.Remove(ImmortalDamageModifierId);
    }
}

const ::Model::Configs::AbilityRestrictionConfig* AttackMachineState::SourceRestrictionConfig() const {
    const auto* info = ability_->AbilityInfoIdRef();
    return info == nullptr ? nullptr : info->SourceRestrictionIdRef();
}

const ::Model::Configs::AbilityRestrictionConfig* AttackMachineState::TargetRestrictionConfig() const {
    const auto* info = ability_->AbilityInfoIdRef();
    return info == nullptr ? nullptr : info->TargetRestrictionIdRef();
}

// With a target, its live position is returned, not the saved one. The saved position is only as
// recent as the last SetTargetTransform call.
FixMath::F64Vec3 AttackMachineState::TargetPosition() const {
    Unit* target = Target();
    return target != nullptr ? target->Position : targetTransform_.Position;
}

void AttackMachineState::SetTargetTransform() {
    // Without a target the earlier transform is kept, which is what lets TargetPosition go on
    // answering after the target is gone.
    if (Unit* target = Target()) {
        targetTransform_ = SimpleTransform{target->Position, target->Rotation};
    }
}

void AttackMachineState::PickNextTarget() {
    // The next target must be read before it is cleared. If none is queued, the current target
    // becomes null as well.
    SetTarget(NextTarget());
    SetNextTarget(nullptr);
}

bool AttackMachineState::IsDefaultAttackState() const {
    // Compares identity, not kind: another state made from the same ability row is not the default
    // one.
    return unit_->DefaultAttackState.get() == this;
}

F64 AttackMachineState::GetAttackDuration() const {
    F64 duration = AttackDuration();
    // Zero or less means no length was configured, so the animation's length is the base value.
    // This happens before the modifiers, which therefore change the animation length too.
    if (duration <= F64::Zero) {
        duration = locator_->GetInstance<IAnimationService>()->GetAnimationDuration(*unit_, AnimationType());
    }
    const bool isDefault = IsDefaultAttackState();
    for (const auto& entry : unit_->AspdModifiers) {
        if (entry.second->OnlyDefaultAttack() && !isDefault) {
            continue;
        }
        // Each modifier receives the result of the one before it, so their order can affect the
        // final length.
        duration = entry.second->ModifyAspd(duration);
    }
    return duration;
}

void AttackMachineState::Dispose() {
    // The kind's own cleanup runs before the listeners, so they receive a state that is already
    // cleaned up but still exists during the call.
    DisposeInternal();
    if (!Disposed.Empty()) {
        Disposed.Invoke(*this);
    }
}

std::string AttackMachineState::ToString() const {
    // TimerEntries has no const form in use here, so the cast is needed; the entries are only
    // read.
    auto& self = const_cast<AttackMachineState&>(*this);
    std::string timers;
    for (const auto& entry : self.TimerEntries()) {
        if (!timers.empty()) {
            // The separator goes before each entry but the first: timers a and b give "a| b".
            timers += "| ";
        }
        timers += entry.second;
    }
    // A missing unit is printed as -1, so an absent target can be told from one with an id.
    auto id = [](const Unit* unit) { return unit == nullptr ? -1 : unit->Id(); };
    auto pair = [](std::string_view name, const std::string& value) {
        return Ember::Format("{0}: {1}, ", std::string(name), value);
    };
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
    const auto* info = ability_->AbilityInfoIdRef();
    std::string line = "Key: " + ability_->Key() + ", Type name: " + std::string(MachineStateTypeName()) + ", ";
    line += pair("State", EnumName(State()));
    line += "TimerEntries: " + timers + ", ";
    line += pair("AttackDuration", std::to_string(AttackDuration().Float()));
    line += pair("CooldownDuration", std::to_string(CooldownDuration().Float()));
    line += pair("AttackRange", std::to_string(AttackRange().Float()));
    line += pair("MinAttackDistance", std::to_string(MinAttackDistance().Float()));
    line += pair("UseDefaultTarget", flag(UseDefaultTarget));
    // Criteria carry no names of their own; the line tells whether one is held.
    line += pair("Criteria", flag(Criteria != nullptr));
    line += pair("AttackCount", std::to_string(AttackCount));
    line += pair("ShouldAttack", flag(ShouldAttack));
    line += pair("Target", std::to_string(id(Target())));
    line += pair("NextTarget", std::to_string(id(NextTarget())));
    line += pair("IsAttacking", flag(IsAttacking()));
    line += pair("CurrentTriggerCount", std::to_string(CurrentTriggerCount));
    line += pair("RotationMode", std::to_string(static_cast<int32_t>(RotationMode())));
    line += pair("AnimationType", std::to_string(static_cast<int32_t>(AnimationType())));
    line += pair("IsCanAttackBehindBack", flag(IsCanAttackBehindBack()));
    // The restriction and effect ids come from the ability info and are left out when the row has
    // none; the line then ends in a comma and a space. An id that is not set is printed as empty
    // text.
    if (info != nullptr) {
        line += "SourceRestrictionId: " + text(info->SourceRestrictionId()) +
                ", TargetRestrictionId: " + text(info->TargetRestrictionId()) +
                ", SourceEffectId: " + text(info->SourceEffectId()) + ", TargetEffectId: " + text(info->TargetEffectId()) +
                ", " + Ember::Format("IsImmortalWhenActive: {0}", flag(info->IsImmortalWhenActive()));
    }
    return line;
}

namespace AttackMachineStateExtensions {

F64 GetCooldownDuration(const AttackMachineState& state) {
    // Starts from the virtual getter, so a kind that computes its own cooldown is respected before
    // the modifiers apply.
    F64 value = state.CooldownDuration();
    const bool isDefault = state.IsDefaultAttackState();
    for (const auto& entry : state.Owner().AspdModifiers) {
        if (entry.second->OnlyDefaultAttack() && !isDefault) {
            continue;
        }
        value = entry.second->ModifyAspd(value);
    }
    return value;
}

// Unlike the member of the same name, this does not skip modifiers meant for the default attack
// only, and a duration of 0 is not replaced by the animation's length. The state serves only to
// reach its unit.
F64 GetAttackDuration(const AttackMachineState& state, F64 defaultAttackDuration) {
    F64 value = defaultAttackDuration;
    for (const auto& entry : state.Owner().AspdModifiers) {
        value = entry.second->ModifyAspd(value);
    }
    return value;
}

}  // namespace AttackMachineStateExtensions

}  // namespace Battle
