/*
 * Declares the "rouletteLink" row, whose single Key refers to no other table.
 */
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RouletteLinkConfig, EMBER_ROULETTE_LINK_MEMBERS)

}  // namespace Model::Configs
