/*
 * Collects the units whose attack type is not melee and, on Activate, makes them run with attacks
 * disabled. Each Update then restores a running unit once it has no overridden move target, while
 * ResetUnits restores them all at once. No move target is set here, so a unit that has none at the
 * next Update gets its speed and attacks back straight away. The lists hold raw pointers that stay
 * valid only because the killed and disposed events take a unit out of both.
 */
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"

#include <algorithm>

#include "battle/combat/AttackStateService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"

namespace Battle {

namespace {

// Removes every occurrence, which matters for movingUnits_, where a unit can be listed twice; an
// absent unit changes nothing.
void Erase(std::vector<Unit*>& list, Unit* unit) { list.erase(std::remove(list.begin(), list.end(), unit), list.end()); }

}  // namespace

RangeUnitsKeepDistanceSystem::~RangeUnitsKeepDistanceSystem() { Dispose(); }

std::string_view RangeUnitsKeepDistanceSystem::GetSystemTypeName() const {
    return Ember::TypeName<RangeUnitsKeepDistanceSystem>();
}

void RangeUnitsKeepDistanceSystem::Initialize(IServiceLocator& locator) {
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &RangeUnitsKeepDistanceSystem::OnUnitCreated);
    bus_->Subscribe<EventUnitDisposed>(this, &RangeUnitsKeepDistanceSystem::OnUnitDisposed);
    bus_->Subscribe<EventUnitKilled>(this, &RangeUnitsKeepDistanceSystem::OnUnitKilled);
}

void RangeUnitsKeepDistanceSystem::Dispose() {
    // An empty bus_ means not initialized or already disposed, so the destructor can call this
    // again after an explicit Dispose.
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventUnitCreated>(this, &RangeUnitsKeepDistanceSystem::OnUnitCreated);
    bus_->Unsubscribe<EventUnitDisposed>(this, &RangeUnitsKeepDistanceSystem::OnUnitDisposed);
    bus_->Unsubscribe<EventUnitKilled>(this, &RangeUnitsKeepDistanceSystem::OnUnitKilled);
    bus_.reset();
}

int32_t RangeUnitsKeepDistanceSystem::GetSystemHashCode() {
    return static_cast<int32_t>(units_.size() + movingUnits_.size());
}

void RangeUnitsKeepDistanceSystem::Activate() {
    for (Unit* unit : units_) {
        unit->SetSpeed(RunSpeed);
        AttackStateService::DisableAttack(*unit);
        // A second activation lists the unit again; each entry is restored once.
        movingUnits_.push_back(unit);
    }
}

void RangeUnitsKeepDistanceSystem::RestoreUnit(Unit& unit) {
    RestoreStatSpeed(unit);
    AttackStateService::EnableAttack(unit);
}

void RangeUnitsKeepDistanceSystem::Update() {
    // Walks backwards so that an erase shifts only entries already visited: erasing index 1 of
    // three moves entry 2 into slot 1, and the loop goes on to index 0.
    for (size_t i = movingUnits_.size(); i-- > 0;) {
        Unit* unit = movingUnits_[i];
        if (!unit->OverriddenMoveTarget()) {
            RestoreUnit(*unit);
            movingUnits_.erase(movingUnits_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void RangeUnitsKeepDistanceSystem::ResetUnits() {
    for (Unit* unit : movingUnits_) {
        RestoreUnit(*unit);
    }
    movingUnits_.clear();
}

void RangeUnitsKeepDistanceSystem::OnUnitCreated(const EventUnitCreated& event) {
    const auto& type = event.Unit->Config->AttackType();
    // A unit with no attack type counts as ranged.
    if (!type || *type != "Melee") {
        units_.push_back(event.Unit);
    }
}

void RangeUnitsKeepDistanceSystem::Forget(Unit* unit) {
    Erase(units_, unit);
    Erase(movingUnits_, unit);
}

void RangeUnitsKeepDistanceSystem::OnUnitDisposed(const EventUnitDisposed& event) { Forget(event.Unit); }

void RangeUnitsKeepDistanceSystem::OnUnitKilled(const EventUnitKilled& event) { Forget(event.Unit); }

}  // namespace Battle
