/*
 * Builds the row's declaration from the header's own member list.
 */
#include "config/battle/TroopsSquadCellPatternConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TroopsSquadCellPatternConfig, EMBER_TROOPS_SQUAD_CELL_PATTERN_MEMBERS)

}  // namespace Model::Configs
