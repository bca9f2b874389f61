#include "battle/navigation/UnitMoveToBossSystem.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "battle/combat/AttackStateExtensions.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/navigation/ILocation.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleService.h"
#include "battle/world/Unit.h"
#include "math/VectorExtensions.h"
#include "records/modes/BattleMode.h"

namespace Battle {

using Core::Extensions::VectorExtensions;
using FixMath::F64;
using FixMath::F64Vec3;

namespace {

const char* const AreaTypeNames[] = {"Melee", "Range"};

std::string AreaTypeName(UnitMoveToBossSystem::AreaTypes type) { return AreaTypeNames[static_cast<int32_t>(type)]; }

DefaultAttackMachineState& DefaultStateOf(const Unit& unit) {
    if (!unit.DefaultAttackState) {
        throw Ember::NullReferenceException("The unit has no default attack state");
    }
    return *unit.DefaultAttackState;
}

// The map of type counts takes no null key, so neither does this.
std::string DefaultAttackType(const Unit& unit) {
    std::optional<std::string> type = AttackStateExtensions::GetAttackType(&DefaultStateOf(unit).Ability());
    if (!type) {
        throw Ember::ArgumentNullException("key");
    }
    return *type;
}

F64 SqrHorizontalDistance(F64Vec3 a, F64Vec3 b) {
    F64 dx = a.X() - b.X();
    F64 dz = a.Z() - b.Z();
    return dx * dx + dz * dz;
}

}  // namespace

UnitMoveToBossSystem::~UnitMoveToBossSystem() { Dispose(); }

std::string_view UnitMoveToBossSystem::GetSystemTypeName() const {
    return Ember::TypeName<UnitMoveToBossSystem>();
}

void UnitMoveToBossSystem::Initialize(IServiceLocator& locator) {
    _battleService = locator.GetInstance<IBattleService>();
    _location = locator.GetInstance<ILocation>();
    _navigationSystem = locator.GetInstance<NavigationSystem>();
    _bus = locator.GetInstance<IBattleServiceBus>();
    _bus->Subscribe<EventUnitCreated>(this, &UnitMoveToBossSystem::OnUnitCreated);
    _bus->Subscribe<EventUnitDisposed>(this, &UnitMoveToBossSystem::OnUnitDisposed);
    _bus->Subscribe<EventWarManagerWarStarted>(this, &UnitMoveToBossSystem::OnWarStarted);
    _bus->Subscribe<EventWarManagerWarEnded>(this, &UnitMoveToBossSystem::OnWarEnded);
    _bus->Subscribe<EventMinAttackDistanceForMoveChanged>(this, &UnitMoveToBossSystem::OnMinAttackDistanceForMoveChanged);
    _bus->Subscribe<EventUnitStatusMindControl>(this, &UnitMoveToBossSystem::OnUnitMindControlled);
    _bus->Subscribe<EventUnitReturnedToNavMesh>(this, &UnitMoveToBossSystem::OnUnitReturnedToNavMesh);
}

void UnitMoveToBossSystem::Dispose() {
    if (!_bus) {
        return;
    }
    _bus->Unsubscribe<EventUnitCreated>(this, &UnitMoveToBossSystem::OnUnitCreated);
    _bus->Unsubscribe<EventUnitDisposed>(this, &UnitMoveToBossSystem::OnUnitDisposed);
    _bus->Unsubscribe<EventWarManagerWarStarted>(this, &UnitMoveToBossSystem::OnWarStarted);
    _bus->Unsubscribe<EventWarManagerWarEnded>(this, &UnitMoveToBossSystem::OnWarEnded);
    _bus->Unsubscribe<EventMinAttackDistanceForMoveChanged>(this,
                                                            &UnitMoveToBossSystem::OnMinAttackDistanceForMoveChanged);
    _bus->Unsubscribe<EventUnitStatusMindControl>(this, &UnitMoveToBossSystem::OnUnitMindControlled);
    _bus->Unsubscribe<EventUnitReturnedToNavMesh>(this, &UnitMoveToBossSystem::OnUnitReturnedToNavMesh);
    _bus.reset();
}

int32_t UnitMoveToBossSystem::GetSystemHashCode() {
    return static_cast<int32_t>(_units.size()) + _unitInfos.Count() + _unitTypeCounts.Count();
}

bool UnitMoveToBossSystem::IsBossMode() const { return Meta::Modes::IsBoss(_battleService->CurrentBattleMode()); }

bool UnitMoveToBossSystem::IsRegistered(const Unit& unit) const {
    return _unitInfos.ContainsKey(const_cast<Unit*>(&unit));
}

void UnitMoveToBossSystem::ResetUnits() {
    if (_isBlocked) {
        return;
    }
    for (Unit* unit : _units) {
        ResetUnit(*unit, _unitInfos.Item(unit));
    }
    _isBlocked = true;
}

void UnitMoveToBossSystem::ActivateUnits() {
    std::vector<Unit*> units = _units;
    for (Unit* unit : units) {
        RegisterUnit(*unit, std::nullopt);
        ActivateUnit(*unit);
    }
    _isBlocked = false;
}

void UnitMoveToBossSystem::MakeUnitReadyToAttack(Unit& unit) {
    DefaultAttackMachineState& state = DefaultStateOf(unit);
    state.SetMinAttackDistance(MaxRange);
    state.SetAttackRange(MaxRange);
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        entry.second->SetMinAttackDistance(MaxRange);
        entry.second->SetAttackRange(MaxRange);
    }
    unit.SetOverriddenMoveTarget(std::nullopt);
    unit.MinAttackDistanceForMove.Restore();
}

void UnitMoveToBossSystem::SetUnitMoveCollisions(Unit& /*unit*/, bool /*enabled*/) {}

void UnitMoveToBossSystem::RegisterUnit(Unit& unit, const std::optional<std::string>& forceAttackType) {
    if (unit.Group == CharacterGroup::Enemy) {
        return;
    }
    if (unit.NavigationAgent) {
        unit.NavigationAgent->setRadius(unit.Radius / F64::Ratio10(15));
    }
    std::string type = forceAttackType ? *forceAttackType : DefaultAttackType(unit);
    if (!_unitTypeCounts.ContainsKey(type)) {
        _unitTypeCounts.Add(type, 0);
    }
    if (IsRegistered(unit)) {
        return;
    }
    _units.push_back(&unit);
    UnitInfo info;
    DefaultAttackMachineState& state = DefaultStateOf(unit);
    info.States.Add(&state, {state.MinAttackDistance(), state.AttackRange()});
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        info.States.Add(entry.second.get(), {entry.second->MinAttackDistance(), entry.second->AttackRange()});
    }
    _unitInfos.Add(&unit, info);
    _unitTypeCounts.SetItem(type, _unitTypeCounts.Item(type) + 1);
}

void UnitMoveToBossSystem::ActivateUnit(Unit& unit, const std::optional<std::string>& forceAttackType,
                                        std::optional<F64> forceAoeRadius) {
    if (unit.Group == CharacterGroup::Enemy) {
        return;
    }
    std::string type = forceAttackType ? *forceAttackType : DefaultAttackType(unit);
    F64 aoeRadius = forceAoeRadius ? *forceAoeRadius : DefaultStateOf(unit).AoeRadius();
    F64Vec3 spot = unit.Position;
    if (!_location->IsPointInSomeArea(spot, type)) {
        F64Vec3 random = _location->GetRandomPositionMoveTo(type, aoeRadius);
        spot = VectorExtensions::FromXZ(_navigationSystem->ClampPosition(VectorExtensions::XZ(random)));
    }
    MakeUnitReadyMoveToPosition(unit, spot);
}

void UnitMoveToBossSystem::MakeUnitReadyMoveToPosition(Unit& unit, F64Vec3 position) {
    unit.SetOverriddenMoveTarget(position);
    unit.MinAttackDistanceForMove.Override(F64::Zero);
    DefaultStateOf(unit).SetMinAttackDistance(F64::Zero);
}

void UnitMoveToBossSystem::ResetUnit(Unit& unit, const UnitInfo& info) {
    unit.SetOverriddenMoveTarget(std::nullopt);
    unit.MinAttackDistanceForMove.Restore();
    DefaultAttackMachineState& state = DefaultStateOf(unit);
    UnitInfo::PrevAttackStateInfo prev;
    if (info.States.TryGetValue(&state, prev)) {
        state.SetMinAttackDistance(prev.MinAttackDistance);
        state.SetAttackRange(prev.AttackRange);
    }
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        if (info.States.TryGetValue(entry.second.get(), prev)) {
            entry.second->SetMinAttackDistance(prev.MinAttackDistance);
            entry.second->SetAttackRange(prev.AttackRange);
        }
    }
}

void UnitMoveToBossSystem::AddUnit(Unit& unit) {
    RegisterUnit(unit, std::nullopt);
    if (_isBattleStarted) {
        DefaultStateOf(unit).SetTarget(_bossUnit);
        ActivateUnit(unit);
    }
}

void UnitMoveToBossSystem::RemoveUnit(Unit& unit) {
    if (!IsRegistered(unit)) {
        return;
    }
    _unitInfos.Remove(&unit);
    _units.erase(std::find(_units.begin(), _units.end(), &unit));
    std::string type = DefaultAttackType(unit);
    _unitTypeCounts.SetItem(type, _unitTypeCounts.Item(type) - 1);
}

void UnitMoveToBossSystem::OnUnitCreated(const EventUnitCreated& event) {
    if (!IsBossMode()) {
        return;
    }
    Unit& unit = *event.Unit;
    if (unit.IsBoss()) {
        _bossUnit = &unit;
    } else if (unit.Group == CharacterGroup::Player) {
        AddUnit(unit);
    }
}

void UnitMoveToBossSystem::OnUnitDisposed(const EventUnitDisposed& event) {
    if (!IsBossMode() || event.Unit == _bossUnit) {
        return;
    }
    RemoveUnit(*event.Unit);
}

void UnitMoveToBossSystem::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    if (!IsBossMode()) {
        return;
    }
    _isBattleStarted = true;
    std::vector<Unit*> units = _units;
    for (Unit* unit : units) {
        ActivateUnit(*unit);
    }
}

// The boss goes with the war's units.
void UnitMoveToBossSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    _isBattleStarted = false;
    _bossUnit = nullptr;
    _units.clear();
    _unitInfos.Clear();
    _unitTypeCounts.Clear();
    _isBlocked = false;
}

void UnitMoveToBossSystem::Update() {
    if (!_isBattleStarted || _isBlocked) {
        return;
    }
    for (Unit* unit : _units) {
        const std::optional<F64Vec3>& target = unit->OverriddenMoveTarget();
        if (target && SqrHorizontalDistance(*target, unit->Position) <= StopDistance) {
            MakeUnitReadyToAttack(*unit);
        }
    }
}

void UnitMoveToBossSystem::OnMinAttackDistanceForMoveChanged(const EventMinAttackDistanceForMoveChanged& event) {
    if (!_isBattleStarted || _isBlocked) {
        return;
    }
    Unit& unit = *event.Unit;
    // An unregistered unit fails with the map's missing-key error.
    const UnitInfo& info = _unitInfos.Item(&unit);
    if (event.IsRestored) {
        ResetUnit(unit, info);
        return;
    }
    // The type count stays as it is.
    _unitInfos.Remove(&unit);
    _units.erase(std::find(_units.begin(), _units.end(), &unit));
    std::string type = AreaTypeName(event.IsBecomeMelee ? AreaTypes::Melee : AreaTypes::Range);
    RegisterUnit(unit, type);
    ActivateUnit(unit, type, event.AoeRadius);
}

void UnitMoveToBossSystem::OnUnitMindControlled(const EventUnitStatusMindControl& event) {
    if (event.Source == nullptr || event.Source->Group != CharacterGroup::Player) {
        return;
    }
    Unit& target = *event.Target;
    if (event.IsActive) {
        AddUnit(target);
    } else if (IsRegistered(target)) {
        // The navigation radius stays as registration set it.
        ResetUnit(target, _unitInfos.Item(&target));
        RemoveUnit(target);
    }
}

void UnitMoveToBossSystem::OnUnitReturnedToNavMesh(const EventUnitReturnedToNavMesh& event) {
    Unit& unit = *event.Unit;
    ResetUnit(unit, _unitInfos.Item(&unit));
    ActivateUnit(unit);
}

}  // namespace Battle
