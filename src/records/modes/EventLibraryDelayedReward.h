#pragma once

#include <cstdint>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/core/PlacementToken.h"

namespace Meta::BusEvents {

// A library floor's reward is granted and waits to be shown.
class EventLibraryDelayedReward final : public Ember::ClassEvent {
public:
    EventLibraryDelayedReward(int32_t floor, Core::PlacementTokenPtr token)
        : Floor(floor), Token(std::move(token)) {}

    int32_t Floor;
    Core::PlacementTokenPtr Token;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventLibraryDelayedReward, "Meta.BusEvents.EventLibraryDelayedReward")
