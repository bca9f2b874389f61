#pragma once
// Published when squads were fused into a new one at the temple.

#include <memory>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/army/SquadData.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace Meta::Managers {

class EventTempleFuse final : public Ember::ClassEvent {
public:
    using SquadList = std::vector<std::shared_ptr<Army::SquadData>>;

    EventTempleFuse(SquadList sacrificedSquads, const Model::Configs::TroopsConfig* resultSquad)
        : SacrificedSquads(std::move(sacrificedSquads)), ResultSquad(resultSquad) {}

    // The fused squads, shared with the lists they were taken from.
    SquadList SacrificedSquads;
    // The troop drawn.
    const Model::Configs::TroopsConfig* ResultSquad;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventTempleFuse, "Meta.Managers.EventTempleFuse")
