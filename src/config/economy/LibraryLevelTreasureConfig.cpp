#include "config/economy/LibraryLevelTreasureConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IRewardLibrary.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LibraryLevelTreasureConfig, EMBER_LIBRARY_LEVEL_TREASURE_MEMBERS)

}  // namespace Model::Configs
