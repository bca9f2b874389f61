#pragma once
// Published when squads were fused into a new one at the temple.

#include <list>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/army/SquadData.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace Meta::Managers {

class EventTempleFuse final : public Ember::ClassEvent {
public:
    EventTempleFuse(std::list<Army::SquadData> sacrificedSquads, const Model::Configs::TroopsConfig* resultSquad)
        : SacrificedSquads(std::move(sacrificedSquads)), ResultSquad(resultSquad) {}

    std::list<Army::SquadData> SacrificedSquads;
    // The troop drawn.
    const Model::Configs::TroopsConfig* ResultSquad;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventTempleFuse, "Meta.Managers.EventTempleFuse")
