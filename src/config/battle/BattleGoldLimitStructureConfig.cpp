/*
 * Supplies the row's declaration; its members are plain integers, so no referenced types are
 * included.
 */
#include "config/battle/BattleGoldLimitStructureConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattleGoldLimitStructureConfig, EMBER_BATTLE_GOLD_LIMIT_STRUCTURE_MEMBERS)

}  // namespace Model::Configs
