/*
 * Declares the "bonus" row; no member refers to another table.
 */
#include "config/economy/BonusConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BonusConfig, EMBER_BONUS_MEMBERS)

}  // namespace Model::Configs
