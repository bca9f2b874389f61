#include "config/economy/BattlepassLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassLinkConfig, EMBER_BATTLEPASS_LINK_MEMBERS)

}  // namespace Model::Configs
