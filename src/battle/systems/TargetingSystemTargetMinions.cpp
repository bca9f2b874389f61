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
    SetIsActive(false);
    _targetingSystem = locator.GetInstance<TargetingSystem>();
    _rangeUnitsKeepDistanceSystem = locator.GetInstance<RangeUnitsKeepDistanceSystem>();
    _unitMoveToBossSystem = locator.GetInstance<UnitMoveToBossSystem>();
    _battlefieldOwner = locator.GetInstance<BattlefieldOwner>();
    // The rest is subscribed only while a minion phase runs.
    _bus->Subscribe<EventUnitCreated>(this, &TargetingSystemTargetMinions::OnUnitCreated);
}

void TargetingSystemTargetMinions::Dispose() {
    TargetingSystemBase::Dispose();
    ClearLists();
    if (_bus) {
        _bus->Unsubscribe<EventUnitCreated>(this, &TargetingSystemTargetMinions::OnUnitCreated);
    }
}

void TargetingSystemTargetMinions::Subscribe() {
    _bus->Subscribe<EventUnitKilled>(this, &TargetingSystemTargetMinions::OnUnitKilled);
    _bus->Subscribe<EventUnitDisposed>(this, &TargetingSystemTargetMinions::OnUnitDisposed);
    _bus->Subscribe<EventUnitStatusMindControl>(this, &TargetingSystemTargetMinions::OnUnitMindControlled);
    _bus->Subscribe<EventStatChanged>(this, &TargetingSystemTargetMinions::OnStatChanged);
    _bus->Subscribe<EventWarManagerWarEnded>(this, &TargetingSystemTargetMinions::OnWarEnded);
}

void TargetingSystemTargetMinions::Unsubscribe() {
    if (!_bus) {
        return;
    }
    _bus->Unsubscribe<EventUnitKilled>(this, &TargetingSystemTargetMinions::OnUnitKilled);
    _bus->Unsubscribe<EventUnitDisposed>(this, &TargetingSystemTargetMinions::OnUnitDisposed);
    _bus->Unsubscribe<EventUnitStatusMindControl>(this, &TargetingSystemTargetMinions::OnUnitMindControlled);
    _bus->Unsubscribe<EventStatChanged>(this, &TargetingSystemTargetMinions::OnStatChanged);
    _bus->Unsubscribe<EventWarManagerWarEnded>(this, &TargetingSystemTargetMinions::OnWarEnded);
}

void TargetingSystemTargetMinions::OnUnitCreated(const EventUnitCreated& event) {
    Unit& unit = *event.Unit;
    if (unit.Group == CharacterGroup::Enemy && unit.IsBoss()) {
        _bossUnit = &unit;
    }
    if (!IsActive()) {
        return;
    }
    if (unit.IsActive() && unit.Group == CharacterGroup::Enemy && !unit.IsBoss()) {
        _possibleEnemies.push_back(&unit);
    }
    InitializeUnit(unit);
}

bool TargetingSystemTargetMinions::IsCanBeTargeted(const Unit& unit) const {
    return unit.Group == CharacterGroup::Player || Contains(_possibleEnemies, &unit);
}

void TargetingSystemTargetMinions::InitializeUnit(Unit& unit) {
    TargetingSystemBase::InitializeUnit(unit, IsCanBeTargeted(unit));
    if (unit.Group == CharacterGroup::Player) {
        const Unit* target = unit.DefaultAttackState ? unit.DefaultAttackState->Target() : nullptr;
        if (!Contains(_possibleEnemies, target)) {
            SetTargetForUnit(unit, nullptr, true, true);
        }
    }
}

void TargetingSystemTargetMinions::OnActivate() {
    Battlefield* battlefield = _battlefieldService->CurrentBattlefield();
    if (battlefield != nullptr) {
        for (const auto& unit : battlefield->Units) {
            if (unit->IsActive() && unit->Group == CharacterGroup::Enemy && !unit->IsBoss()) {
                _possibleEnemies.push_back(unit);
            }
        }
    }
    if (_possibleEnemies.empty()) {
        SetIsActive(false);
        return;
    }
    _isInProgress = true;
    if (battlefield != nullptr) {
        for (const auto& unit : battlefield->Units) {
            InitializeUnit(*unit);
        }
    }
    _targetingSystem->SetIsActive(false);
    _rangeUnitsKeepDistanceSystem->ResetUnits();
    _unitMoveToBossSystem->ResetUnits();
    Subscribe();
}

void TargetingSystemTargetMinions::OnDeactivate() {
    if (!_isInProgress) {
        return;
    }
    _targetingSystem->SetIsActive(true);
    ClearLists();
    _unitMoveToBossSystem->ActivateUnits();
    _rangeUnitsKeepDistanceSystem->Activate();
    Unsubscribe();
    _isInProgress = false;
}

void TargetingSystemTargetMinions::ClearLists() {
    characterDatas.clear();
    npcDatas.clear();
    _possibleEnemies.clear();
    agressableCharacters.clear();
    npcs.clear();
    _npcsNeedInvalidation.clear();
    aggressivePairs.Clear();
}

void TargetingSystemTargetMinions::DisposeUnit(Unit& unit) {
    TargetingSystemBase::DisposeUnit(unit);
    if (unit.Group == CharacterGroup::Enemy) {
        RemoveFirst(_possibleEnemies, &unit);
    }
    CheckForTurnOff();
}

void TargetingSystemTargetMinions::UpdateGroup(Unit& unit) {
    TargetingSystemBase::UpdateGroup(unit);
    CheckForTurnOff();
}

void TargetingSystemTargetMinions::OnStatChanged(const EventStatChanged& event) {
    if (!_unTargetableStat || event.StatId != *_unTargetableStat) {
        return;
    }
    TargetingSystemBase::OnStatChanged(event);
    Unit& unit = *event.Unit;
    if (unit.Group != CharacterGroup::Enemy) {
        return;
    }
    if (event.HasStat()) {
        RemoveFirst(_possibleEnemies, &unit);
        CheckForTurnOff();
    } else {
        _possibleEnemies.push_back(&unit);
    }
}

void TargetingSystemTargetMinions::OnWarEnded(const EventWarManagerWarEnded& /*event*/) { SetIsActive(false); }

void TargetingSystemTargetMinions::CheckForTurnOff() {
    const Battlefield* battlefield = _battlefieldOwner->CurrentBattlefield();
    const int32_t activeEnemies = battlefield != nullptr ? battlefield->ActiveEnemyCount : 0;
    if (!_possibleEnemies.empty() && activeEnemies > 1) {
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
            _targetingSystem->SetNextTargetForState(*unit->DefaultAttackState, _bossUnit);
        }
        for (const auto& entry : unit->SpecialAttackStateMachines) {
            if (entry.second->UseDefaultTarget) {
                entry.second->SetNextTarget(_bossUnit);
            }
        }
    }
}

}  // namespace Battle
