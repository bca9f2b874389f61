#include "config/economy/PvpMatchesConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpMatchesConfig, EMBER_PVP_MATCHES_MEMBERS)

}  // namespace Model::Configs
