/*
 * Declares the "rouletteRollLink" row, whose single Key refers to no other table.
 */
#include "config/economy/RouletteRollLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RouletteRollLinkConfig, EMBER_ROULETTE_ROLL_LINK_MEMBERS)

}  // namespace Model::Configs
