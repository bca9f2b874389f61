#include "config/economy/ClanRegionConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanRegionConfig, EMBER_CLAN_REGION_MEMBERS)

}  // namespace Model::Configs
