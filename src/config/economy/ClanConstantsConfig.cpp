#include "config/economy/ClanConstantsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ClanConstantsConfig, EMBER_CLAN_CONSTANTS_MEMBERS)

}  // namespace Model::Configs
