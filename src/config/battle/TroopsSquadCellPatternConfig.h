#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// How many units a squad has and the key of the layout that places them in its cell.
#define EMBER_TROOPS_SQUAD_CELL_PATTERN_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                         \
    FIELD(int32_t, Count)                                           \
    FIELD(std::optional<std::string>, PatternId)

class TroopsSquadCellPatternConfig final : public IConfig {
    EMBER_CONFIG_ROW(TroopsSquadCellPatternConfig, "troopsSquadCellPattern", EMBER_TROOPS_SQUAD_CELL_PATTERN_MEMBERS)
};

}  // namespace Model::Configs
