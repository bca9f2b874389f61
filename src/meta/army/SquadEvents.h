#pragma once
// The army's change events. Squads travel by pointer: the lists, the events and the callers see
// the same objects.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/army/SquadData.h"
#include "services/AbstractInstanceEvent.h"

namespace Meta::Managers {

// After every change of the battlefield list.
class EventSquadsChangedBattlefield final : public ::BusEvents::AbstractInstanceEvent<EventSquadsChangedBattlefield> {};

// After every change of the inventory list.
class EventSquadsChangedInventory final : public ::BusEvents::AbstractInstanceEvent<EventSquadsChangedInventory> {};

// After a merge by drag or by placement.
class EventMergeSuccess final : public ::BusEvents::AbstractInstanceEvent<EventMergeSuccess> {};

// An inventory squad was asked onto the first free cell (also when none was free).
class EventSquadMovedToBattlefield final : public Ember::ClassEvent {
public:
    explicit EventSquadMovedToBattlefield(std::shared_ptr<Army::SquadData> squadData)
        : SquadData(std::move(squadData)) {}

    std::shared_ptr<Army::SquadData> SquadData;
};

// One single merge: the target gained a level, the sacrificed squad is gone.
class EventSquadUpgraded final : public Ember::ClassEvent {
public:
    EventSquadUpgraded(std::shared_ptr<Army::SquadData> targetSquad, std::shared_ptr<Army::SquadData> sacrificedSquad,
                       bool playSound)
        : TargetSquad(std::move(targetSquad)), SacrificedSquad(std::move(sacrificedSquad)), PlaySound(playSound) {}

    std::shared_ptr<Army::SquadData> TargetSquad;
    std::shared_ptr<Army::SquadData> SacrificedSquad;
    bool PlaySound;
};

// One merge-all: per merge, in merge order, the troop key and the new level.
class EventSquadUpgradedMergeAll final : public Ember::ClassEvent {
public:
    EventSquadUpgradedMergeAll(std::list<std::string> upgradeListKeys, std::list<int32_t> upgradeListLevels)
        : UpgradeListKeys(std::move(upgradeListKeys)), UpgradeListLevels(std::move(upgradeListLevels)) {}

    std::list<std::string> UpgradeListKeys;
    std::list<int32_t> UpgradeListLevels;
};

// The army-setup screen dropped a squad on the delete zone.
class EventSquadRemoved final : public Ember::ClassEvent {
public:
    explicit EventSquadRemoved(std::shared_ptr<Army::SquadData> squad) : Squad(std::move(squad)) {}

    std::shared_ptr<Army::SquadData> Squad;
};

// A drop on the inventory asks for an inventory sound.
class EventPlayInventoryContentsSound final : public Ember::ClassEvent {
public:
    explicit EventPlayInventoryContentsSound(std::string soundKey) : SoundKey(std::move(soundKey)) {}

    std::string SoundKey;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventSquadsChangedBattlefield, "Meta.Managers.EventSquadsChangedBattlefield")
EMBER_TYPE_NAME(Meta::Managers::EventSquadsChangedInventory, "Meta.Managers.EventSquadsChangedInventory")
EMBER_TYPE_NAME(Meta::Managers::EventMergeSuccess, "Meta.Managers.EventMergeSuccess")
EMBER_TYPE_NAME(Meta::Managers::EventSquadMovedToBattlefield, "Meta.Managers.EventSquadMovedToBattlefield")
EMBER_TYPE_NAME(Meta::Managers::EventSquadUpgraded, "Meta.Managers.EventSquadUpgraded")
EMBER_TYPE_NAME(Meta::Managers::EventSquadUpgradedMergeAll, "Meta.Managers.EventSquadUpgradedMergeAll")
EMBER_TYPE_NAME(Meta::Managers::EventSquadRemoved, "Meta.Managers.EventSquadRemoved")
EMBER_TYPE_NAME(Meta::Managers::EventPlayInventoryContentsSound, "Meta.Managers.EventPlayInventoryContentsSound")
