/*
 * Registers units as they are created and keeps parallel lists of their positions, groups,
 * radiuses and existence, all addressed by the unit's index. After Initialize the bus events drive
 * it: creation appends, death or disposal clears a flag, mind control rewrites the group, and an
 * army reset empties everything. Update records the positions that later count as the previous
 * ones.
 */
#include "battle/world/UnitSystem.h"

#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"

namespace Battle {

std::string_view UnitSystem::GetSystemTypeName() const { return Ember::TypeName<UnitSystem>(); }

void UnitSystem::Initialize(IServiceLocator& locator) {
    BaseSystem::Initialize(locator);
    timeManager_ = locator.GetInstance<BattleTimeManager>();
    // Teleports of a step; a step that moves more grows the list once.
    charactersNeedInvalidation.reserve(32);
    serviceBus_ = locator.GetInstance<IBattleServiceBus>();
    serviceBus_->Subscribe<EventUnitCreated>(this, &UnitSystem::OnUnitCreated);
    serviceBus_->Subscribe<EventUnitDisposed>(this, &UnitSystem::OnUnitDisposed);
    serviceBus_->Subscribe<EventUnitKilled>(this, &UnitSystem::OnUnitKilled);
    serviceBus_->Subscribe<EventUnitStatusMindControl>(this, &UnitSystem::OnUnitMindControlled);
    serviceBus_->Subscribe<EventWarManagerResetArmy>(this, &UnitSystem::OnResetArmy);
}

// The bus is tested because Dispose may run on a system that was never initialized.
void UnitSystem::Dispose() {
    // The army reset stays subscribed: a client battle locator serves the next battle.
    if (serviceBus_) {
        serviceBus_->Unsubscribe<EventUnitCreated>(this, &UnitSystem::OnUnitCreated);
        serviceBus_->Unsubscribe<EventUnitDisposed>(this, &UnitSystem::OnUnitDisposed);
        serviceBus_->Unsubscribe<EventUnitKilled>(this, &UnitSystem::OnUnitKilled);
        serviceBus_->Unsubscribe<EventUnitStatusMindControl>(this, &UnitSystem::OnUnitMindControlled);
    }
    BaseSystem::Dispose();
}

void UnitSystem::Register(Unit& unit) {
    // A unit announced twice keeps its first index and adds no second row.
    if (characters.IndexOf(&unit) != -1) {
        return;
    }
    // The count is read before the unit is added, so it equals the new index: with three units
    // present the fourth gets id 3. The lists below must grow together, or the index would point
    // at different units in each.
    unit.SetId(characters.Count());
    characters.Add(&unit);
    previousPositions.push_back(unit.Position);
    groups.push_back(GroupIndex(unit.Group));
    existingCharacters.push_back(true);
    unitsRadiuses.push_back(unit.Radius);
}

void UnitSystem::UpdateGroup(Unit& unit) {
    int32_t index = characters.IndexOf(&unit);
    // The negative index is tested before the cast, which would turn -1 into a huge number. An
    // unregistered unit ends in the exception.
    if (index < 0 || static_cast<size_t>(index) >= groups.size()) {
        throw Ember::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    groups[static_cast<size_t>(index)] = GroupIndex(unit.Group);
}

void UnitSystem::Update() {
    // A step that did not advance the clock keeps the positions, and the teleports, it has.
    if (timeManager_->deltaTime <= FixMath::F64::Zero) {
        return;
    }
    for (int32_t i = 0; i < characters.Count(); ++i) {
        // A unit that no longer exists keeps the last position recorded for it.
        if (existingCharacters[static_cast<size_t>(i)]) {
            previousPositions[static_cast<size_t>(i)] = characters[i]->Position;
        }
    }
    charactersNeedInvalidation.clear();
}

// The result is the group's place in allGroups, not its enum value; -1 means it is not listed
// there.
int32_t UnitSystem::GroupIndex(CharacterGroup group) const {
    for (size_t i = 0; i < allGroups.size(); ++i) {
        if (allGroups[i] == group) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The row is flagged rather than erased, so the indexes of the other units stay valid. A unit that
// is killed and later disposed comes here twice with the same result.
void UnitSystem::MarkNotExisting(const Unit& unit) {
    int32_t index = characters.IndexOf(&unit);
    if (index != -1) {
        existingCharacters[static_cast<size_t>(index)] = false;
    }
}

void UnitSystem::OnUnitCreated(const EventUnitCreated& event) { Register(*event.Unit); }
void UnitSystem::OnUnitDisposed(const EventUnitDisposed& event) { MarkNotExisting(*event.Unit); }
void UnitSystem::OnUnitKilled(const EventUnitKilled& event) { MarkNotExisting(*event.Unit); }
// UpdateGroup reads the unit's Group, so the new side must be set before this event is published.
void UnitSystem::OnUnitMindControlled(const EventUnitStatusMindControl& event) { UpdateGroup(*event.Target); }

// Numbering starts again at 0 for the next unit registered. The units themselves are not touched
// and keep their old ids.
void UnitSystem::OnResetArmy(const EventWarManagerResetArmy& /*event*/) {
    characters.Clear();
    existingCharacters.clear();
    previousPositions.clear();
    groups.clear();
    unitsRadiuses.clear();
    charactersNeedInvalidation.clear();
}

}  // namespace Battle
