/*
 * Declares the "battlepassType" row, whose only listed member is its key.
 */
#include "config/economy/BattlepassTypeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassTypeConfig, EMBER_BATTLEPASS_TYPE_MEMBERS)

}  // namespace Model::Configs
