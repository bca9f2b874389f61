#pragma once
// Events that exist once per class: every publication hands over the same object, which
// subscribers must neither keep nor change.

namespace BusEvents {

template <class T>
class AbstractInstanceEvent {
public:
    // Made on first read, lives until the program ends.
    static const T& Instance() {
        static const T instance{};
        return instance;
    }
};

}  // namespace BusEvents

namespace Meta::BusEvents {

// Published once per daily reset.
class EventNewDay final : public ::BusEvents::AbstractInstanceEvent<EventNewDay> {};

}  // namespace Meta::BusEvents

namespace Meta::BusEvents::BlackTower {

// Published when the library activates a season.
class EventLibrarySeasonChanged final : public ::BusEvents::AbstractInstanceEvent<EventLibrarySeasonChanged> {};

}  // namespace Meta::BusEvents::BlackTower

namespace Meta::BusEvents::BattlePass {

// Published when the arena battle pass resets.
class EventBattlePassArenaReset final : public ::BusEvents::AbstractInstanceEvent<EventBattlePassArenaReset> {};

}  // namespace Meta::BusEvents::BattlePass
