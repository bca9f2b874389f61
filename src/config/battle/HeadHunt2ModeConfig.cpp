/*
 * Defines the mode row's declaration from its member list alone.
 */
#include "config/battle/HeadHunt2ModeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeadHunt2ModeConfig, EMBER_HEAD_HUNT2_MODE_MEMBERS)

}  // namespace Model::Configs
