/*
 * Defines the tower id row's Declaration() from its one-member list.
 */
#include "config/battle/BsTowerIdConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BsTowerIdConfig, EMBER_BS_TOWER_ID_MEMBERS)

}  // namespace Model::Configs
