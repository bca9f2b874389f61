#include "config/economy/CommunityConstantsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CommunityConstantsConfig, EMBER_COMMUNITY_CONSTANTS_MEMBERS)

}  // namespace Model::Configs
