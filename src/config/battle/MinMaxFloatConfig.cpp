/*
 * Expands the row declaration of MinMaxFloatConfig, whose members are Min and Max.
 */
#include "config/battle/MinMaxFloatConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(MinMaxFloatConfig, EMBER_MIN_MAX_FLOAT_MEMBERS)

}  // namespace Model::Configs
