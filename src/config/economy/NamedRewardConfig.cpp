/*
 * Supplies the declaration of a row whose one member is Key.
 */
#include "config/economy/NamedRewardConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(NamedRewardConfig, EMBER_NAMED_REWARD_MEMBERS)

}  // namespace Model::Configs
