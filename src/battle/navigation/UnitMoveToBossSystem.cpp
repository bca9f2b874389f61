/*
 * Sends registered units to spots in the areas of their attack type and, on arrival, widens their
 * attack ranges so that they can attack from there. Registration records each unit's ranges in
 * unitInfos_, activation picks the spot and sets the move target, Update detects arrival, and
 * ResetUnit puts the recorded ranges back. units_ and unitInfos_ must name the same units, since
 * loops over the first look up the second. Activation on creation waits until the war has started,
 * and ResetUnits suspends arrival checks and attack type changes until ActivateUnits.
 */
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

// Indexed by the value of AreaTypes, so the order must match the enum. The names also serve as
// keys of unitTypeCounts_ and as the area type asked of the location.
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

// Leaves out Y, so a height difference never keeps a unit from arriving. The result is squared:
// offsets of 3 and 4 give 25, not 5.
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
    battleService_ = locator.GetInstance<IBattleService>();
    location_ = locator.GetInstance<ILocation>();
    navigationSystem_ = locator.GetInstance<NavigationSystem>();
    bus_ = locator.GetInstance<IBattleServiceBus>();
    bus_->Subscribe<EventUnitCreated>(this, &UnitMoveToBossSystem::OnUnitCreated);
    bus_->Subscribe<EventUnitDisposed>(this, &UnitMoveToBossSystem::OnUnitDisposed);
    bus_->Subscribe<EventWarManagerWarStarted>(this, &UnitMoveToBossSystem::OnWarStarted);
    bus_->Subscribe<EventWarManagerWarEnded>(this, &UnitMoveToBossSystem::OnWarEnded);
    bus_->Subscribe<EventMinAttackDistanceForMoveChanged>(this, &UnitMoveToBossSystem::OnMinAttackDistanceForMoveChanged);
    bus_->Subscribe<EventUnitStatusMindControl>(this, &UnitMoveToBossSystem::OnUnitMindControlled);
    bus_->Subscribe<EventUnitReturnedToNavMesh>(this, &UnitMoveToBossSystem::OnUnitReturnedToNavMesh);
}

void UnitMoveToBossSystem::Dispose() {
    if (!bus_) {
        return;
    }
    bus_->Unsubscribe<EventUnitCreated>(this, &UnitMoveToBossSystem::OnUnitCreated);
    bus_->Unsubscribe<EventUnitDisposed>(this, &UnitMoveToBossSystem::OnUnitDisposed);
    bus_->Unsubscribe<EventWarManagerWarStarted>(this, &UnitMoveToBossSystem::OnWarStarted);
    bus_->Unsubscribe<EventWarManagerWarEnded>(this, &UnitMoveToBossSystem::OnWarEnded);
    bus_->Unsubscribe<EventMinAttackDistanceForMoveChanged>(this,
                                                            &UnitMoveToBossSystem::OnMinAttackDistanceForMoveChanged);
    bus_->Unsubscribe<EventUnitStatusMindControl>(this, &UnitMoveToBossSystem::OnUnitMindControlled);
    bus_->Unsubscribe<EventUnitReturnedToNavMesh>(this, &UnitMoveToBossSystem::OnUnitReturnedToNavMesh);
    bus_.reset();
}

int32_t UnitMoveToBossSystem::GetSystemHashCode() {
    return static_cast<int32_t>(units_.size()) + unitInfos_.Count() + unitTypeCounts_.Count();
}

bool UnitMoveToBossSystem::IsBossMode() const { return Meta::Modes::IsBoss(battleService_->CurrentBattleMode()); }

bool UnitMoveToBossSystem::IsRegistered(const Unit& unit) const {
    return unitInfos_.ContainsKey(const_cast<Unit*>(&unit));
}

void UnitMoveToBossSystem::ResetUnits() {
    // A second call must do nothing: ResetUnit clears the move target, which by then may belong to
    // whichever system took the units over.
    if (isBlocked_) {
        return;
    }
    for (Unit* unit : units_) {
        ResetUnit(*unit, unitInfos_.Item(unit));
    }
    isBlocked_ = true;
}

void UnitMoveToBossSystem::ActivateUnits() {
    // Iterates over a copy because RegisterUnit can append to units_, which would invalidate the
    // iteration.
    std::vector<Unit*> units = units_;
    for (Unit* unit : units) {
        // For a unit already registered this only sets the agent's radius again and makes sure its
        // type has a count; the recorded ranges stay untouched.
        RegisterUnit(*unit, std::nullopt);
        ActivateUnit(*unit);
    }
    isBlocked_ = false;
}

void UnitMoveToBossSystem::MakeUnitReadyToAttack(Unit& unit) {
    DefaultAttackMachineState& state = DefaultStateOf(unit);
    state.SetMinAttackDistance(MaxRange);
    state.SetAttackRange(MaxRange);
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        entry.second->SetMinAttackDistance(MaxRange);
        entry.second->SetAttackRange(MaxRange);
    }
    // Clearing the target also ends the arrival check for this unit, so Update does not widen its
    // ranges again on the next pass. Restore undoes the Override made when the unit was sent off.
    unit.SetOverriddenMoveTarget(std::nullopt);
    unit.MinAttackDistanceForMove.Restore();
}

void UnitMoveToBossSystem::SetUnitMoveCollisions(Unit& /*unit*/, bool /*enabled*/) {}

void UnitMoveToBossSystem::RegisterUnit(Unit& unit, const std::optional<std::string>& forceAttackType) {
    if (unit.Group == CharacterGroup::Enemy) {
        return;
    }
    if (unit.NavigationAgent) {
        // Computed from unit.Radius and not from the agent's current radius, so repeated
        // registration does not shrink it further.
        unit.NavigationAgent->setRadius(unit.Radius / F64::Ratio10(15));
    }
    std::string type = forceAttackType ? *forceAttackType : DefaultAttackType(unit);
    // The key has to exist before the count is read and raised below: the first unit of a type
    // adds 0 and then stores 1.
    if (!unitTypeCounts_.ContainsKey(type)) {
        unitTypeCounts_.Add(type, 0);
    }
    // Stops a second entry in units_ and, as important, keeps the recorded ranges from being
    // overwritten by temporary ones such as MaxRange.
    if (IsRegistered(unit)) {
        return;
    }
    units_.push_back(&unit);
    DefaultAttackMachineState& state = DefaultStateOf(unit);
    // A kept entry of a unit gone (or freed from control) serves with its room.
    RecordStates(unit, state, unitInfos_.GetOrAddEmpty(&unit));
    unitTypeCounts_.SetItem(type, unitTypeCounts_.Item(type) + 1);
}

// Registration again of a registered unit, its entry refilled in place so that its map keeps
// its room; the unit must be out of units_.
void UnitMoveToBossSystem::RegisterUnitAgain(Unit& unit, const std::string& type) {
    if (unit.Group == CharacterGroup::Enemy) {
        // The caller has already taken the unit out of units_, so its entry must go too, or the
        // two would disagree.
        unitInfos_.Remove(&unit);
        return;
    }
    if (unit.NavigationAgent) {
        unit.NavigationAgent->setRadius(unit.Radius / F64::Ratio10(15));
    }
    if (!unitTypeCounts_.ContainsKey(type)) {
        unitTypeCounts_.Add(type, 0);
    }
    units_.push_back(&unit);
    DefaultAttackMachineState& state = DefaultStateOf(unit);
    UnitInfo& info = unitInfos_.Item(&unit);
    // The old ranges are dropped, and what the states hold at this moment becomes what a later
    // ResetUnit returns to.
    info.States.Clear();
    RecordStates(unit, state, info);
    unitTypeCounts_.SetItem(type, unitTypeCounts_.Item(type) + 1);
}

void UnitMoveToBossSystem::RecordStates(Unit& unit, DefaultAttackMachineState& state, UnitInfo& info) {
    // One place for the default state plus one for each special state: a unit with two special
    // states needs 3. The keys are plain state pointers used for lookup and own nothing.
    info.States.KeepRoom(static_cast<int32_t>(1 + unit.SpecialAttackStateMachines.Count()));
    info.States.Add(&state, {state.MinAttackDistance(), state.AttackRange()});
    for (const auto& entry : unit.SpecialAttackStateMachines) {
        info.States.Add(entry.second.get(), {entry.second->MinAttackDistance(), entry.second->AttackRange()});
    }
}

void UnitMoveToBossSystem::ActivateUnit(Unit& unit, const std::optional<std::string>& forceAttackType,
                                        std::optional<F64> forceAoeRadius) {
    if (unit.Group == CharacterGroup::Enemy) {
        return;
    }
    std::string type = forceAttackType ? *forceAttackType : DefaultAttackType(unit);
    F64 aoeRadius = forceAoeRadius ? *forceAoeRadius : DefaultStateOf(unit).AoeRadius();
    F64Vec3 spot = unit.Position;
    // A unit already standing in a fitting area takes its own position as the spot. The distance
    // is then 0, so unless it is moved first, the next Update that is not blocked makes it ready
    // to attack.
    if (!location_->IsPointInSomeArea(spot, type)) {
        F64Vec3 random = location_->GetRandomPositionMoveTo(type, aoeRadius);
        // The random point is clamped by the navigation system in the XZ plane before use. Its
        // height is irrelevant to the arrival test, which reads only X and Z.
        spot = VectorExtensions::FromXZ(navigationSystem_->ClampPosition(VectorExtensions::XZ(random)));
    }
    MakeUnitReadyMoveToPosition(unit, spot);
}

void UnitMoveToBossSystem::MakeUnitReadyMoveToPosition(Unit& unit, F64Vec3 position) {
    unit.SetOverriddenMoveTarget(position);
    unit.MinAttackDistanceForMove.Override(F64::Zero);
    // Only the default state's minimum distance is changed for the walk; its attack range and the
    // special states keep their values until arrival.
    DefaultStateOf(unit).SetMinAttackDistance(F64::Zero);
}

// Undoes both the walk and the arrival changes. A range recorded as 5 and raised to 999 on arrival
// goes back to 5, while a state that was not there at registration has no record and is left as it
// is.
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
    // Before the war starts a unit is only registered, and OnWarStarted activates it later. One
    // that joins during the war gets the boss as its target and a spot at once.
    if (isBattleStarted_) {
        DefaultStateOf(unit).SetTarget(bossUnit_);
        ActivateUnit(unit);
    }
}

void UnitMoveToBossSystem::RemoveUnit(Unit& unit) {
    // Also guarantees that the find below succeeds, because a registered unit is in units_ as
    // well; erasing the end iterator would be undefined behaviour.
    if (!IsRegistered(unit)) {
        return;
    }
    unitInfos_.Remove(&unit);
    units_.erase(std::find(units_.begin(), units_.end(), &unit));
    std::string type = DefaultAttackType(unit);
    unitTypeCounts_.SetItem(type, unitTypeCounts_.Item(type) - 1);
}

void UnitMoveToBossSystem::OnUnitCreated(const EventUnitCreated& event) {
    if (!IsBossMode()) {
        return;
    }
    Unit& unit = *event.Unit;
    // The boss is only remembered as a target and never registered, so it gets no spot. Units of
    // other groups are ignored.
    if (unit.IsBoss()) {
        bossUnit_ = &unit;
    } else if (unit.Group == CharacterGroup::Player) {
        AddUnit(unit);
    }
}

void UnitMoveToBossSystem::OnUnitDisposed(const EventUnitDisposed& event) {
    if (!IsBossMode() || event.Unit == bossUnit_) {
        return;
    }
    RemoveUnit(*event.Unit);
}

void UnitMoveToBossSystem::OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
    if (!IsBossMode()) {
        return;
    }
    isBattleStarted_ = true;
    std::vector<Unit*> units = units_;
    for (Unit* unit : units) {
        ActivateUnit(*unit);
    }
}

// The boss goes with the war's units.
void UnitMoveToBossSystem::OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
    // Only the bookkeeping is dropped; the units' ranges and move targets are not restored.
    // Lifting the block lets Update work in the next war even if this one ended while blocked.
    isBattleStarted_ = false;
    bossUnit_ = nullptr;
    units_.clear();
    unitInfos_.Clear();
    unitTypeCounts_.Clear();
    isBlocked_ = false;
}

void UnitMoveToBossSystem::Update() {
    if (!isBattleStarted_ || isBlocked_) {
        return;
    }
    for (Unit* unit : units_) {
        const std::optional<F64Vec3>& target = unit->OverriddenMoveTarget();
        if (target && SqrHorizontalDistance(*target, unit->Position) <= StopDistance) {
            MakeUnitReadyToAttack(*unit);
        }
    }
}

void UnitMoveToBossSystem::OnMinAttackDistanceForMoveChanged(const EventMinAttackDistanceForMoveChanged& event) {
    if (!isBattleStarted_ || isBlocked_) {
        return;
    }
    Unit& unit = *event.Unit;
    // An unregistered unit fails with the map's missing-key error.
    const UnitInfo& info = unitInfos_.Item(&unit);
    if (event.IsRestored) {
        // The unit stays registered but gets no new spot here, as ResetUnit clears its move
        // target.
        ResetUnit(unit, info);
        return;
    }
    // The type count stays as it is.
    units_.erase(std::find(units_.begin(), units_.end(), &unit));
    std::string type = AreaTypeName(event.IsBecomeMelee ? AreaTypes::Melee : AreaTypes::Range);
    // Appends the unit to units_, so it had to be erased first or it would be listed twice. With
    // IsBecomeMelee set, the count of "Melee" rises by one and the spot is sought in a "Melee"
    // area, whatever the unit's default type.
    RegisterUnitAgain(unit, type);
    ActivateUnit(unit, type, event.AoeRadius);
}

void UnitMoveToBossSystem::OnUnitMindControlled(const EventUnitStatusMindControl& event) {
    if (event.Source == nullptr || event.Source->Group != CharacterGroup::Player) {
        return;
    }
    Unit& target = *event.Target;
    if (event.IsActive) {
        // Registration turns down a unit whose Group is Enemy, so the target joins only if its
        // group has changed by the time this event arrives.
        AddUnit(target);
    } else if (IsRegistered(target)) {
        // The navigation radius stays as registration set it.
        ResetUnit(target, unitInfos_.Item(&target));
        // Must come after ResetUnit, which reads the recorded ranges from the entry removed here.
        RemoveUnit(target);
    }
}

void UnitMoveToBossSystem::OnUnitReturnedToNavMesh(const EventUnitReturnedToNavMesh& event) {
    Unit& unit = *event.Unit;
    // Reset comes first because activation alone would leave the wide ranges of an earlier arrival
    // on the special states and the default attack range. The new spot is then chosen from where
    // the unit now stands.
    ResetUnit(unit, unitInfos_.Item(&unit));
    ActivateUnit(unit);
}

}  // namespace Battle
