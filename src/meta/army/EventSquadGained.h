#pragma once
// Published when a squad joined the army, after its placement.

#include <cstdint>
#include <memory>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/army/SquadData.h"

namespace Meta::Managers {

class EventSquadGained final : public Ember::ClassEvent {
public:
    EventSquadGained(std::shared_ptr<Army::SquadData> squadData, int32_t resultCell)
        : SquadData(std::move(squadData)), ResultCell(resultCell) {}

    // The squad itself, as the army lists hold it.
    std::shared_ptr<Army::SquadData> SquadData;
    // The cell the squad landed in, 0 to 48, or -1 when it went to the inventory.
    int32_t ResultCell;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventSquadGained, "Meta.Managers.EventSquadGained")
