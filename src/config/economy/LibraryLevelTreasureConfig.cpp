#include "config/economy/LibraryLevelTreasureConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LibraryLevelTreasureConfig, EMBER_LIBRARY_LEVEL_TREASURE_MEMBERS)

}  // namespace Model::Configs
