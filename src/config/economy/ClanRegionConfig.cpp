#include "config/economy/ClanRegionConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanRegionConfig, EMBER_CLAN_REGION_MEMBERS)

}  // namespace Model::Configs
