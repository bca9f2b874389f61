#pragma once
// Events that exist once per class: every publication hands over the same object, which
// subscribers must neither keep nor change. Like every meta event they are class events.

#include <string_view>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace BusEvents {

template <class T>
class AbstractInstanceEvent : public Ember::ClassEvent {
public:
    // Made on first read, lives until the program ends. Not a const object, since buses
    // hand class events to handlers by reference.
    static const T& Instance() {
        static T instance{};
        return instance;
    }
};

}  // namespace BusEvents

namespace Meta::BusEvents {

// Published once per daily reset.
class EventNewDay final : public ::BusEvents::AbstractInstanceEvent<EventNewDay> {};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventNewDay, "Meta.BusEvents.EventNewDay")

namespace Meta::BusEvents::BlackTower {

// Published when the library activates a season.
class EventLibrarySeasonChanged final : public ::BusEvents::AbstractInstanceEvent<EventLibrarySeasonChanged> {
};

}  // namespace Meta::BusEvents::BlackTower

EMBER_TYPE_NAME(Meta::BusEvents::BlackTower::EventLibrarySeasonChanged,
                "Meta.BusEvents.BlackTower.EventLibrarySeasonChanged")

namespace Meta::BusEvents::BattlePass {

// Published when the arena battle pass resets.
class EventBattlePassArenaReset final : public ::BusEvents::AbstractInstanceEvent<EventBattlePassArenaReset> {
};

}  // namespace Meta::BusEvents::BattlePass

EMBER_TYPE_NAME(Meta::BusEvents::BattlePass::EventBattlePassArenaReset,
                "Meta.BusEvents.BattlePass.EventBattlePassArenaReset")
