/*
 * Finds a unit's attack state for an ability, reads its cooldown, and puts new hero and boss
 * abilities into their first cooldown. Most calls go through TryGetAbilityState, which checks the
 * default state and then the special states. The initial cooldown is kept in three places that
 * must agree: the state's timer id, its CoolDown timer entry and the timer service. Initialize
 * must run first, since the other methods use the locator and timer service it stores.
 */
#include "battle/combat/AbilityManager.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/kernel/BattleTimerService.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/BossAbilityConfig.h"
#include "config/battle/BossLevelConfig.h"
#include "config/battle/ConfigExtensions.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/economy/ConstantsConfig.h"

namespace Battle {

using FixMath::F64;
using ::Model::Configs::IAbility;

void AbilityManager::Initialize(IServiceLocator& locator) {
    // Kept by address for later look-ups, so the locator must outlive this manager's use of it.
    locator_ = &locator;
    timerService_ = locator.GetInstance<BattleTimerService>();
}

bool AbilityManager::TryGetAbilityState(const Unit& unit, const IAbility* ability, AttackMachineState*& state) const {
    state = nullptr;
    if (ability == nullptr) {
        return false;
    }
    // The default state is matched by the row's address, not by key.
    if (unit.DefaultAttackState && &unit.DefaultAttackState->Ability() == ability) {
        state = unit.DefaultAttackState.get();
        return true;
    }
    // Special states are stored under the key of the ability's info row, so two rows that share an
    // info row reach the same state. An ability without one is not found.
    const auto* info = ability->AbilityInfoIdRef();
    // In place: a copy of the pointer would pay two atomic counts on every unit's step.
    const auto* found = info == nullptr ? nullptr : unit.SpecialAttackStateMachines.ValueOrNull(info->Key());
    if (found == nullptr) {
        return false;
    }
    state = found->get();
    return true;
}

AttackMachineState& AbilityManager::GetAbilityState(const Unit& unit, const IAbility* ability) const {
    // Null is caught here because the message below reads the ability's own keys.
    if (ability == nullptr) {
        throw Ember::ArgumentOutOfRangeException(
            "ability", Ember::Format("State machine of type '{0}' is not found on unit [{1}]", "", unit.ToString()));
    }
    AttackMachineState* state = nullptr;
    if (!TryGetAbilityState(unit, ability, state)) {
        const auto* info = ability->AbilityInfoIdRef();
        throw Ember::ArgumentOutOfRangeException(
            "ability", Ember::Format("State machine with key '{0}' is not found on unit [{1}]",
                                     info != nullptr ? info->Key() : ability->Key(), unit.ToString()));
    }
    return *state;
}

F64 AbilityManager::GetAbilityNormalizedCooldown(const Unit& unit, const IAbility* ability,
                                                 bool& isCooldownTimerSet) const {
    AttackMachineState& state = GetAbilityState(unit, ability);
    isCooldownTimerSet = state.CooldownTimerId.has_value();
    F64 remaining = F64::Zero;
    // The flag tells a set timer id apart from none, even where the result is 0 because the
    // service has no remaining time for that id.
    if (!state.CooldownTimerId || !timerService_->TryGetRemaining(*state.CooldownTimerId, remaining)) {
        return F64::Zero;
    }
    // With 3 seconds left of a 12-second duration this gives 0.25.
    return remaining / AttackMachineStateExtensions::GetCooldownDuration(state);
}

F64 AbilityManager::GetAbilityCooldownDuration(const Unit& unit, const IAbility* ability) const {
    return AttackMachineStateExtensions::GetCooldownDuration(GetAbilityState(unit, ability));
}

void AbilityManager::InitializeState(Unit& unit, const IAbility& ability, AttackMachineState& state) {
    // Units that are neither case get no initial cooldown and are just marked initialized.
    if (IsHeroAbility(unit, ability)) {
        SetInitialHeroCooldown(state);
    } else if (unit.IsBoss()) {
        SetInitialBossCooldown(state);
    }
    state.IsInitialized = true;
}

bool AbilityManager::IsHeroAbility(const Unit& unit, const IAbility& ability) {
    // A unit without a config or stats gives false. The ability is compared by address, so an
    // equal copy of the row does not count.
    return dynamic_cast<const ::Model::Configs::HeroConfig*>(unit.Config.get()) != nullptr && unit.Stats != nullptr &&
           unit.Stats->ActiveAbility() == &ability;
}

void AbilityManager::SetInitialHeroCooldown(AttackMachineState& state) {
    auto configManager = locator_->GetInstance<::Model::Configs::IConfigManager>();
    const F64 cooldown = ::Model::Configs::ConfigExtensions::InitialHeroAbilityCooldownF64(*configManager->Constants());
    SetInitialCooldown(state, cooldown, false);
}

void AbilityManager::SetInitialBossCooldown(AttackMachineState& state) {
    const auto* stats = dynamic_cast<const ::Model::Configs::BossLevelConfig*>(state.Owner().Stats.get());
    if (stats == nullptr) {
        throw Ember::InvalidCastException("The boss's stats are not a boss level row");
    }
    // The first row for this ability wins; without one the state is left as it was.
    for (const auto* row : stats->BossAbilities()) {
        if (row != nullptr && row->AbilityIdRef() == &state.Ability()) {
            SetInitialCooldown(state, F64(row->StartCooldownInSeconds()), true);
            return;
        }
    }
}

void AbilityManager::SetInitialCooldown(AttackMachineState& state, F64 initialCooldown, bool updateCooldownDuration) {
    state.SetState(AttackState::CoolDown);
    const std::string id = timerService_->NewUniqueIdText();
    state.CooldownTimerId = id;
    // Read before the overwrite below so that the callback can put it back: with a normal 20 and
    // an initial 5, the state holds 5 until the timer fires, then 20 again.
    const F64 cooldownDuration = state.CooldownDuration();
    if (updateCooldownDuration) {
        state.SetCooldownDuration(initialCooldown);
    }
    auto& entries = state.TimerEntries();
    std::string pending;
    // An earlier cooldown timer is killed before its entry is replaced, or its callback would
    // clear the new id and end the new cooldown early.
    if (entries.TryGetValue(AttackState::CoolDown, pending)) {
        timerService_->Kill(pending, false);
    }
    entries.SetItem(AttackState::CoolDown, id);
    AttackMachineState* target = &state;
    timerService_->RegisterDelayed(
        initialCooldown,
        [target, cooldownDuration, updateCooldownDuration] {
            target->CooldownTimerId.reset();
            target->TimerEntries().Remove(AttackState::CoolDown);
            target->SetState(AttackState::None);
            if (updateCooldownDuration) {
                target->SetCooldownDuration(cooldownDuration);
            }
        },
        id);
}

void AbilityManager::AddAbility(Unit& unit, const IAbility& ability) {
    locator_->GetInstance<AttackMachineStateFactory>()->AddSpecialAttackState(unit, ability);
}

void AbilityManager::RemoveAbility(Unit& unit, const IAbility& ability) {
    AttackMachineState* state = nullptr;
    if (!TryGetAbilityState(unit, &ability, state)) {
        return;
    }
    // Disposed while the map still holds the state, because the local pointer does not own it.
    state->Dispose();
    auto& queue = unit.SpecialAttackStateQueue;
    if (auto it = std::find(queue.begin(), queue.end(), &ability); it != queue.end()) {
        queue.erase(it);
    }
    unit.SpecialAttackStateMachines.Remove(AttackMachineStateFactory::GetStateKey(ability));
}

}  // namespace Battle
