/*
 * Defines Declaration() for the colour row, whose ColorCode is a nested row.
 */
#include "config/battle/ColorConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ColorConfig, EMBER_COLOR_MEMBERS)

}  // namespace Model::Configs
