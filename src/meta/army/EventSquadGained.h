#pragma once
// Published when a squad joined the army, after its placement.

#include <cstdint>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/army/SquadData.h"

namespace Meta::Managers {

class EventSquadGained final : public Ember::ClassEvent {
public:
    EventSquadGained(Army::SquadData squadData, int32_t resultCell)
        : SquadData(std::move(squadData)), ResultCell(resultCell) {}

    Army::SquadData SquadData;
    // The cell the squad landed in, 0 to 48, or -1 when it went to the inventory.
    int32_t ResultCell;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventSquadGained, "Meta.Managers.EventSquadGained")
