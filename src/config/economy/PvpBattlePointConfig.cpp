/*
 * Emits the row's declaration; without references it needs no other row headers.
 */
#include "config/economy/PvpBattlePointConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpBattlePointConfig, EMBER_PVP_BATTLE_POINT_MEMBERS)

}  // namespace Model::Configs
