/*
 * Defines Declaration() for the four integer channels, with no Key among them.
 */
#include "config/battle/ColorStructureConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ColorStructureConfig, EMBER_COLOR_STRUCTURE_MEMBERS)

}  // namespace Model::Configs
