/*
 * Expands the row declaration of StatConfig, whose single member is Key.
 */
#include "config/battle/StatConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(StatConfig, EMBER_STAT_MEMBERS)

}  // namespace Model::Configs
