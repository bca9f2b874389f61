#include "config/economy/CommunityConstantsConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ContentConfig.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(CommunityConstantsConfig, EMBER_COMMUNITY_CONSTANTS_MEMBERS)

}  // namespace Model::Configs
