#include "config/economy/PvpExtraBattlesConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(PvpExtraBattlesConfig, EMBER_PVP_EXTRA_BATTLES_MEMBERS)

}  // namespace Model::Configs
