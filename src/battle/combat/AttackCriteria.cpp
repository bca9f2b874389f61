/*
 * Decides whether an ability may act right now, as a yes or no read from its attack state without
 * changing it. The checks that need data of one state kind first cast the state to that kind, then
 * look at its flags, targets or distances. Two shared rules carry most of the timing: one reads
 * the pending phase timers, the other counts hits of the unit's default attack. Several checks
 * pass early while their action is under way, so a condition that held at the start need not hold
 * until the end.
 */
#include "battle/combat/AttackCriteria.h"

#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/combat/MachineStates.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "battle/combat/PassiveAbilityMachineState.h"
#include "battle/combat/TeleportMachineState.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "config/battle/IUnitStats.h"
#include "records/modes/BattleMode.h"

namespace Battle {

using FixMath::F64;

namespace {

// Casts through a pointer, so a mismatch gives null and the exception can name both the actual and
// the wanted type. The result refers to the caller's own state and lives no longer than it. A
// criterion paired with the wrong state kind therefore fails at its first check.
template <class T>
const T& StateAs(const AttackMachineState& state) {
    const auto* typed = dynamic_cast<const T*>(&state);
    if (typed == nullptr) {
        throw Ember::InvalidCastException(Ember::Format("Unable to cast {0} to {1}", state.MachineStateTypeName(),
                                                        Ember::TypeName<T>()));
    }
    return *typed;
}

// The time left on a battle timer; 0 when the service does not know the id.
F64 Remaining(const BattleTimerService& timerService, const std::string& id) {
    F64 remaining = F64::Zero;
    return timerService.TryGetRemaining(id, remaining) ? remaining : F64::Zero;
}

}  // namespace

bool AttackCriteriaRules::IsAttackStateCooldown(const BattleTimerService& timerService, AttackState phase,
                                                const AttackMachineState& state) {
    // Reading the pending switches changes nothing.
    auto& entries = const_cast<AttackMachineState&>(state).TimerEntries();
    // The key is tested before the lookup, so a phase with no pending switch counts as not cooling
    // down. A timer with exactly 0 left no longer blocks.
    return entries.ContainsKey(phase) && Remaining(timerService, entries.Item(phase)) > F64::Zero;
}

bool AttackCriteriaRules::CooldownRule(IServiceLocator& locator, const AttackMachineState& state) {
    if (state.IsAttacking()) {
        return true;
    }
    (void)locator;
    // The state's own timer service is the battle's.
    const BattleTimerService& timers = *state.TimerService;
    // Both phases must be clear: with CoolDown run out but 0.4 seconds left on Hold, the answer is
    // still no.
    return !IsAttackStateCooldown(timers, AttackState::CoolDown, state) &&
           !IsAttackStateCooldown(timers, AttackState::Hold, state);
}

// Example with triggerNumber 3 and CurrentTriggerCount 2: a count of 4 fails, since 4 < 5, and a
// count of 5 passes. Once the use is recorded as CurrentTriggerCount 5, the first test needs 8, so
// only the second one keeps the running swing valid.
bool AttackCriteriaRules::TriggerNumberRule(const AttackMachineState& state, int32_t triggerNumber) {
    // The hits are those of the unit's default attack, not of the state being checked, so the unit
    // must already have its default state here.
    const int32_t count = state.Owner().DefaultAttackState->AttackCount;
    // Widened: a trigger count near the top of the range must not wrap.
    if (count > 0 && static_cast<int64_t>(count) >= static_cast<int64_t>(state.CurrentTriggerCount) + triggerNumber) {
        return true;
    }
    // As soon as the default attack lands another hit, the counts differ and this test no longer
    // passes.
    return state.IsAttacking() && count == state.CurrentTriggerCount;
}

bool TrueAttackCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& /*state*/) const { return true; }
bool AoeSuicideAttackCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& /*state*/) const {
    return true;
}
bool FireGolemAttackCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& /*state*/) const {
    return true;
}
bool ResurrectionCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& /*state*/) const {
    return true;
}
bool SummonCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& /*state*/) const { return true; }
bool FakeAbilityCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& /*state*/) const {
    return false;
}

// A queued target is enough, so a state whose current target is gone can still go on and take over
// the next one.
bool DefaultAttackCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    return state.Target() != nullptr || state.NextTarget() != nullptr;
}

bool CooldownAttackCriteria::Check(IServiceLocator& locator, const AttackMachineState& state) const {
    return AttackCriteriaRules::CooldownRule(locator, state);
}

bool LevelUpCriteria::Check(IServiceLocator& locator, const AttackMachineState& state) const {
    const Unit& unit = state.Owner();
    // The level limit holds during a swing too, where the cooldown rule alone would pass. With a
    // maximum of 10, level 9 may fire and level 10 may not.
    return AttackCriteriaRules::CooldownRule(locator, state) && unit.Stats->Level() < unit.Config->MaxLevel();
}

bool MetamorphCriteria::Check(IServiceLocator& locator, const AttackMachineState& state) const {
    const auto& metamorph = StateAs<MetamorphMachineState>(state);
    // The cooldown rule lets a running swing through as well; what this adds is that a unit
    // already in metamorph passes whatever its timers say.
    if (metamorph.IsAttacking() || metamorph.IsMetamorph()) {
        return true;
    }
    return CooldownAttackCriteria::Check(locator, state);
}

// Does not use the shared cooldown rule: a pending Hold is ignored, and a running swing gives no
// pass of its own.
bool CooldownSpiritCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    const auto& spirit = StateAs<SpiritMachineState>(state);
    const auto& timers = spirit.TimerService;
    auto& entries = const_cast<SpiritMachineState&>(spirit).TimerEntries();
    const F64 cooldown =
        entries.ContainsKey(AttackState::CoolDown) ? Remaining(*timers, entries.Item(AttackState::CoolDown)) : F64::Zero;
    if (cooldown <= F64::Zero) {
        return true;
    }
    // During the cooldown the state still passes as long as its own timer, named by TimerId, has
    // time left. An empty id means there is no such timer, so the cooldown blocks.
    return !spirit.TimerId.empty() && Remaining(*timers, spirit.TimerId) > F64::Zero;
}

// Works the other way round from the checks that pass while their action runs: progress blocks
// here, so a second start cannot overlap the first.
bool AggressionCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    return !StateAs<AoeAggressionMachineState>(state).IsInProgress;
}

bool PassiveAbilityAttackCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    return !StateAs<PassiveAbilityMachineState>(state).IsAbilityApplied;
}

bool RebirthCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    const auto& rebirth = StateAs<RebirthMachineStateBase>(state);
    // Passes before the first use and during the rebirth itself. Once the ability is applied and
    // the rebirth is over, it fails.
    return !rebirth.IsAbilityApplied || rebirth.IsRebirthInProgress();
}

bool MultiShotDebuffAttackCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    const auto& multiShot = StateAs<MultiShotDebuffMachineState>(state);
    // Collected targets allow the start; a swing under way goes on even when the list has become
    // empty.
    return multiShot.IsAttacking() || !multiShot.MultipleTargets.empty();
}

bool TeleportCriteria::Check(IServiceLocator& locator, const AttackMachineState& state) const {
    const auto& teleport = StateAs<TeleportMachineState>(state);
    // The phase is tested first, so the battle service is not looked up once the unit has
    // teleported. The mode is read at each check rather than stored, because this criterion object
    // is shared between battles.
    return teleport.TeleportState() != TeleportPhase::Teleported &&
           !Meta::Modes::BattleModeExtensions::IsBoss(locator.GetInstance<IBattleService>()->CurrentBattleMode());
}

bool TeleportProjectileCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    const auto& teleport = StateAs<TeleportProjectileMachineState>(state);
    if (teleport.IsInProgress || teleport.IsAttacking()) {
        return true;
    }
    // Squared values are compared, which avoids a square root. A target exactly at the minimum
    // range passes.
    return teleport.Target() != nullptr && teleport.SqDistance() >= teleport.SqMinRange();
}

bool TriggerNumberAttackCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    return AttackCriteriaRules::TriggerNumberRule(state, AttackCount);
}

bool PowerJumpAttackCriteria::Check(IServiceLocator& locator, const AttackMachineState& state) const {
    const auto& jump = StateAs<PowerJumpMachineState>(state);
    // Both phases belong to a jump already begun, so the hit count is not asked again until they
    // end.
    if (jump.IsApproaching || jump.IsSearchingEnemy) {
        return true;
    }
    // The qualified name calls the base version directly; a plain virtual call would come back to
    // this method without end.
    return TriggerNumberAttackCriteria::Check(locator, state);
}

// The pointer is built from an empty owner, so it holds an address without keeping the battlefield
// owner alive. That object must outlive this criterion. An owning pointer could close a cycle in
// which nothing is ever freed.
MindControlCriteria::MindControlCriteria(int32_t attackCount, IServiceLocator& locator)
    : TriggerNumberAttackCriteria(attackCount),
      // Not owning: the battlefield's units hold their states, which hold this criteria.
      battlefieldOwner_(std::shared_ptr<void>(), locator.GetInstance<BattlefieldOwner>().get()) {}

bool MindControlCriteria::Check(IServiceLocator& locator, const AttackMachineState& state) const {
    const auto& control = StateAs<MindControlMachineState>(state);
    // Control already running passes before the hit count, target and unit counts are looked at,
    // so a change in them does not end it from here.
    if (control.ControlState == ControlState::Controlling) {
        return true;
    }
    if (!TriggerNumberAttackCriteria::Check(locator, state) || control.Target() == nullptr) {
        return false;
    }
    const Battlefield* battlefield = battlefieldOwner_->CurrentBattlefield();
    if (battlefield == nullptr) {
        return false;
    }
    // The side is chosen from the controlling unit's group: a player's unit needs at least one
    // active enemy, any other unit at least one active player unit.
    const int32_t opposing = control.Owner().Group == CharacterGroup::Player ? battlefield->ActiveEnemyCount
                                                                            : battlefield->ActivePlayerCount;
    return opposing > 0;
}

bool ApproachCriteria::Check(IServiceLocator& /*locator*/, const AttackMachineState& state) const {
    const auto& approach = StateAs<ApproachMachineState>(state);
    // The minimum distance matters only for the start. With a minimum of 3 the limit is 9: a
    // target at distance 3 is refused, one at 3.5 (12.25) is accepted, and once approaching the
    // unit may come closer. Losing the target fails in both cases.
    return approach.Target() != nullptr && (approach.IsApproaching || approach.SqDistance() > SqMinChargeRange);
}

}  // namespace Battle
