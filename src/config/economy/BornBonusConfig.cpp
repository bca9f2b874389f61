#include "config/economy/BornBonusConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/BonusConfig.h"
#include "config/economy/NamedRewardConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(BornBonusConfig, EMBER_BORN_BONUS_MEMBERS)

}  // namespace Model::Configs
