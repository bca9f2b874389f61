#pragma once
// The unit stats of a squad at its level, from the troop or else the hero of its name.

#include "config/battle/IUnitStats.h"
#include "records/army/SquadData.h"

namespace Model::Configs {
class IConfigManager;
}  // namespace Model::Configs

namespace Client {

class SquadDataExtensions {
public:
    SquadDataExtensions() = delete;

    // ArgumentOutOfRangeException when neither table has the name; KeyNotFoundException when
    // the unit has no stats for the level.
    static Model::Configs::IUnitStats& GetStats(const Meta::Army::SquadData& squad,
                                                Model::Configs::IConfigManager& configManager);
};

}  // namespace Client
