/*
 * Swaps the regular targeting for one restricted to the living non-boss enemies, and swaps it back
 * when too few remain. Activation collects those enemies in possibleEnemies_ and registers the
 * battlefield's units against that list, then turns the regular system off and subscribes. The
 * handlers keep the list current, and CheckForTurnOff decides after a loss whether to go on.
 * Deactivation undoes the swap, guarded by isInProgress_, so a phase that found no enemies undoes
 * nothing.
 */
#include "battle/systems/TargetingSystemTargetMinions.h"

#include <algorithm>

#include "battle/combat/Placeholders.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/Unit.h"

namespace Battle {

namespace {

bool Contains(const std::vector<Unit*>& list, const Unit* unit) {
    return std::find(list.begin(), list.end(), unit) != list.end();
}

// Keeps the order of the remaining units; a unit that is not in the list is ignored.
void RemoveFirst(std::vector<Unit*>& list, const Unit* unit) {
    auto it = std::find(list.begin(), list.end(), unit);
    if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace

std::string_view TargetingSystemTargetMinions::GetSystemTypeName() const {
    return Ember::TypeName<TargetingSystemTargetMinions>();
}

void TargetingSystemTargetMinions::Initialize(IServiceLocator& locator) {
    TargetingSystemBase::Initialize(locator);
    // targetingSystem_ and the other systems are still null here. OnDeactivate does not touch
    // them, because isInProgress_ is still false.
    SetIsActive(false);
    targetingSystem_ = locator.GetInstance<TargetingSystem>();
    rangeUnitsKeepDistanceSystem_ = locator.GetInstance<RangeUnitsKeepDistanceSystem>();
    unitMoveToBossSystem_ = locator.GetInstance<UnitMoveToBossSystem>();
    battlefieldOwner_ = locator.GetInstance<BattlefieldOwner>();
    // The rest is subscribed only while a minion phase runs.
    bus_->Subscribe<EventUnitCreated>(this, &TargetingSystemTargetMinions::OnUnitCreated);
}

void TargetingSystemTargetMinions::Dispose() {
    TargetingSystemBase::Dispose();
    ClearLists();
    if (bus_) {
        bus_->Unsubscribe<EventUnitCreated>(this, &TargetingSystemTargetMinions::OnUnitCreated);
    }
}

void TargetingSystemTargetMinions::Subscribe() {
    bus_->Subscribe<EventUnitKilled>(this, &TargetingSystemTargetMinions::OnUnitKilled);
    bus_->Subscribe<EventUnitDisposed>(this, &TargetingSystemTargetMinions::OnUnitDisposed);
    bus_->Subscribe<EventUnitStatusMindControl>(this, &TargetingSystemTargetMinions::OnUnitMindControlled);
    bus_->Subscribe<EventStatChanged>(this, &TargetingSystemTargetMinions::OnStatChanged);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &TargetingSystemTargetMinions::OnWarEnded);
}

void TargetingSystemTargetMinions::Unsubscribe() {
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventUnitKilled>(this, &TargetingSystemTargetMinions::OnUnitKilled);
    bus_->Unsubscribe<EventUnitDisposed>(this, &TargetingSystemTargetMinions::OnUnitDisposed);
    bus_->Unsubscribe<EventUnitStatusMindControl>(this, &TargetingSystemTargetMinions::OnUnitMindControlled);
    bus_->Unsubscribe<EventStatChanged>(this, &TargetingSystemTargetMinions::OnStatChanged);
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &TargetingSystemTargetMinions::OnWarEnded);
}

void TargetingSystemTargetMinions::OnUnitCreated(const EventUnitCreated& event) {
    Unit& unit = *event.Unit;
    // The boss is remembered even while this system is inactive, because CheckForTurnOff needs it
    // at the end of a phase that starts later.
    if (unit.Group == CharacterGroup::Enemy && unit.IsBoss()) {
        bossUnit_ = &unit;
    }
    if (!IsActive()) {
        return;
    }
    // The minion must be in possibleEnemies_ before InitializeUnit runs, since IsCanBeTargeted
    // looks it up there.
    if (unit.IsActive() && unit.Group == CharacterGroup::Enemy && !unit.IsBoss()) {
        possibleEnemies_.push_back(&unit);
    }
    InitializeUnit(unit);
}

// An enemy's answer depends on possibleEnemies_ at the time of the call, so the list has to be
// filled first.
bool TargetingSystemTargetMinions::IsCanBeTargeted(const Unit& unit) const {
    return unit.Group == CharacterGroup::Player || Contains(possibleEnemies_, &unit);
}

void TargetingSystemTargetMinions::InitializeUnit(Unit& unit) {
    TargetingSystemBase::InitializeUnit(unit, IsCanBeTargeted(unit));
    if (unit.Group == CharacterGroup::Player) {
        const Unit* target = unit.DefaultAttackState ? unit.DefaultAttackState->Target() : nullptr;
        // A player unit still aimed at the boss loses both its current and its next target. One
        // without a target takes the same path, as null is not in the list.
        if (!Contains(possibleEnemies_, target)) {
            SetTargetForUnit(unit, nullptr, true, true);
        }
    }
}

void TargetingSystemTargetMinions::OnActivate() {
    Battlefield* battlefield = battlefieldService_->CurrentBattlefield();
    if (battlefield != nullptr) {
        // The list is completed before any unit is initialized; otherwise a player unit aimed at a
        // minion further down would be stripped of a valid target.
        for (const auto& unit : battlefield->Units) {
            if (unit->IsActive() && unit->Group == CharacterGroup::Enemy && !unit->IsBoss()) {
                possibleEnemies_.push_back(unit);
            }
        }
    }
    if (possibleEnemies_.empty()) {
        SetIsActive(false);
        return;
    }
    // Set only once there is a minion to fight, so the early exit above leaves the regular
    // targeting running.
    isInProgress_ = true;
    if (battlefield != nullptr) {
        for (const auto& unit : battlefield->Units) {
            InitializeUnit(*unit);
        }
    }
    targetingSystem_->SetIsActive(false);
    rangeUnitsKeepDistanceSystem_->ResetUnits();
    unitMoveToBossSystem_->ResetUnits();
    Subscribe();
}

void TargetingSystemTargetMinions::OnDeactivate() {
    if (!isInProgress_) {
        return;
    }
    targetingSystem_->SetIsActive(true);
    // OnActivate appends to possibleEnemies_, so leftovers from this phase would count as minions
    // in the next one.
    ClearLists();
    unitMoveToBossSystem_->ActivateUnits();
    rangeUnitsKeepDistanceSystem_->Activate();
    Unsubscribe();
    isInProgress_ = false;
}

// The parallel lists are emptied together so that their indices keep matching. bossUnit_ stays,
// because CheckForTurnOff reads it after deactivation has cleared the rest.
void TargetingSystemTargetMinions::ClearLists() {
    characterDatas.clear();
    npcDatas.clear();
    possibleEnemies_.clear();
    agressableCharacters.clear();
    npcs.clear();
    npcsNeedInvalidation_.clear();
    aggressivePairs.Clear();
}

void TargetingSystemTargetMinions::DisposeUnit(Unit& unit) {
    TargetingSystemBase::DisposeUnit(unit);
    if (unit.Group == CharacterGroup::Enemy) {
        RemoveFirst(possibleEnemies_, &unit);
    }
    // Runs after the removal, so that the death of the last minion ends the phase at once.
    CheckForTurnOff();
}

void TargetingSystemTargetMinions::UpdateGroup(Unit& unit) {
    TargetingSystemBase::UpdateGroup(unit);
    CheckForTurnOff();
}

void TargetingSystemTargetMinions::OnStatChanged(const EventStatChanged& event) {
    if (!unTargetableStat_ || event.StatId != *unTargetableStat_) {
        return;
    }
    TargetingSystemBase::OnStatChanged(event);
    Unit& unit = *event.Unit;
    if (unit.Group != CharacterGroup::Enemy) {
        return;
    }
    // Gaining the untargetable stat takes the enemy off the list and may end the phase; losing it
    // puts the enemy back.
    if (event.HasStat()) {
        RemoveFirst(possibleEnemies_, &unit);
        CheckForTurnOff();
    } else {
        possibleEnemies_.push_back(&unit);
    }
}

// Ends the phase without aiming anyone at the boss, unlike CheckForTurnOff.
void TargetingSystemTargetMinions::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { SetIsActive(false); }

void TargetingSystemTargetMinions::CheckForTurnOff() {
    const Battlefield* battlefield = battlefieldOwner_->CurrentBattlefield();
    const int32_t activeEnemies = battlefield != nullptr ? battlefield->ActiveEnemyCount : 0;
    // Both conditions must hold to go on. With two listed minions and three active enemies the
    // phase continues; with one active enemy it ends even if the list is not empty. A missing
    // battlefield counts as zero.
    if (!possibleEnemies_.empty() && activeEnemies > 1) {
        return;
    }
    SetIsActive(false);
    if (battlefield == nullptr) {
        return;
    }
    for (const auto& unit : battlefield->Units) {
        if (unit->Group != CharacterGroup::Player) {
            continue;
        }
        if (unit->DefaultAttackState) {
            // Comes after the deactivation above, which switches the regular system back on and
            // clears this one's lists. The target has to be registered with the regular system.
            targetingSystem_->SetNextTargetForState(*unit->DefaultAttackState, bossUnit_);
        }
        for (const auto& entry : unit->SpecialAttackStateMachines) {
            // Special attacks that do not follow the default target keep the next target they
            // have.
            if (entry.second->UseDefaultTarget) {
                entry.second->SetNextTarget(bossUnit_);
            }
        }
    }
}

}  // namespace Battle
