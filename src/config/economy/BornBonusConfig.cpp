#include "config/economy/BornBonusConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BornBonusConfig, EMBER_BORN_BONUS_MEMBERS)

}  // namespace Model::Configs
