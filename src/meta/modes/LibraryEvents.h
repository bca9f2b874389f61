/*
 * Messages that LibraryService publishes on the bus as the player climbs, each carrying a floor
 * index counted from zero. Arriving at a treasure floor sends the unlock message first and the
 * reached message after it.
 */
#pragma once
// The library tower's floor events; the season change is the shared instance event.

#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/modes/EventLibraryDelayedReward.h"
#include "services/AbstractInstanceEvent.h"

namespace Meta::BusEvents::BlackTower {

class EventLibraryFloorUnlocked final : public Ember::ClassEvent {
public:
    explicit EventLibraryFloorUnlocked(int32_t floor) : Floor(floor) {}
    int32_t Floor;
};

class EventLibraryFloorReached final : public Ember::ClassEvent {
public:
    explicit EventLibraryFloorReached(int32_t floor) : Floor(floor) {}
    // One past the last index once the top floor is cleared, so a listener may find no floor entry
    // for it.
    int32_t Floor;
};

// A treasure taken or a combat floor won.
class EventLibraryRewardGathered final : public Ember::ClassEvent {
public:
    explicit EventLibraryRewardGathered(int32_t floor) : Floor(floor) {}
    // The floor just cleared, sent while the saved current floor still points at it.
    int32_t Floor;
};

}  // namespace Meta::BusEvents::BlackTower

EMBER_TYPE_NAME(Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked,
                "Meta.BusEvents.BlackTower.EventLibraryFloorUnlocked")
EMBER_TYPE_NAME(Meta::BusEvents::BlackTower::EventLibraryFloorReached,
                "Meta.BusEvents.BlackTower.EventLibraryFloorReached")
EMBER_TYPE_NAME(Meta::BusEvents::BlackTower::EventLibraryRewardGathered,
                "Meta.BusEvents.BlackTower.EventLibraryRewardGathered")
