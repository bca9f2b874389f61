#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"

#include <algorithm>

#include "battle/combat/AttackStateService.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSpeed.h"

namespace Battle {

namespace {

void Erase(std::vector<Unit*>& list, Unit* unit) { list.erase(std::remove(list.begin(), list.end(), unit), list.end()); }

}  // namespace

RangeUnitsKeepDistanceSystem::~RangeUnitsKeepDistanceSystem() { Dispose(); }

std::string_view RangeUnitsKeepDistanceSystem::GetSystemTypeName() const {
    return Ember::TypeName<RangeUnitsKeepDistanceSystem>();
}

void RangeUnitsKeepDistanceSystem::Initialize(IServiceLocator& locator) {
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventUnitCreated>(this, &RangeUnitsKeepDistanceSystem::OnUnitCreated);
    _bus->Subscribe<EventUnitDisposed>(this, &RangeUnitsKeepDistanceSystem::OnUnitDisposed);
    _bus->Subscribe<EventUnitKilled>(this, &RangeUnitsKeepDistanceSystem::OnUnitKilled);
}

void RangeUnitsKeepDistanceSystem::Dispose() {
    if (!_bus) {
        return;
    }
    _bus->Unsubscribe<EventUnitCreated>(this, &RangeUnitsKeepDistanceSystem::OnUnitCreated);
    _bus->Unsubscribe<EventUnitDisposed>(this, &RangeUnitsKeepDistanceSystem::OnUnitDisposed);
    _bus->Unsubscribe<EventUnitKilled>(this, &RangeUnitsKeepDistanceSystem::OnUnitKilled);
    _bus.reset();
}

int32_t RangeUnitsKeepDistanceSystem::GetSystemHashCode() {
    return static_cast<int32_t>(_units.size() + _movingUnits.size());
}

void RangeUnitsKeepDistanceSystem::Activate() {
    for (Unit* unit : _units) {
        unit->SetSpeed(RunSpeed);
        AttackStateService::DisableAttack(*unit);
        // A second activation lists the unit again; each entry is restored once.
        _movingUnits.push_back(unit);
    }
}

void RangeUnitsKeepDistanceSystem::RestoreUnit(Unit& unit) {
    RestoreStatSpeed(unit);
    AttackStateService::EnableAttack(unit);
}

void RangeUnitsKeepDistanceSystem::Update() {
    for (size_t i = _movingUnits.size(); i-- > 0;) {
        Unit* unit = _movingUnits[i];
        if (!unit->OverriddenMoveTarget()) {
            RestoreUnit(*unit);
            _movingUnits.erase(_movingUnits.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void RangeUnitsKeepDistanceSystem::ResetUnits() {
    for (Unit* unit : _movingUnits) {
        RestoreUnit(*unit);
    }
    _movingUnits.clear();
}

void RangeUnitsKeepDistanceSystem::OnUnitCreated(const EventUnitCreated& event) {
    const auto& type = event.Unit->Config->AttackType();
    if (!type || *type != "Melee") {
        _units.push_back(event.Unit);
    }
}

void RangeUnitsKeepDistanceSystem::Forget(Unit* unit) {
    Erase(_units, unit);
    Erase(_movingUnits, unit);
}

void RangeUnitsKeepDistanceSystem::OnUnitDisposed(const EventUnitDisposed& event) { Forget(event.Unit); }

void RangeUnitsKeepDistanceSystem::OnUnitKilled(const EventUnitKilled& event) { Forget(event.Unit); }

}  // namespace Battle
