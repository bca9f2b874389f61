/*
 * Defines the mode row's declaration, passing its levels as child rows.
 */
#include "config/battle/HeadHuntModeConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeadHuntModeConfig, EMBER_HEAD_HUNT_MODE_MEMBERS,
                         D::Children<&Self::LevelRows>("Levels"))

}  // namespace Model::Configs
