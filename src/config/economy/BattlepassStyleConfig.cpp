#include "config/economy/BattlepassStyleConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BattlepassStyleConfig, EMBER_BATTLEPASS_STYLE_MEMBERS)

}  // namespace Model::Configs
