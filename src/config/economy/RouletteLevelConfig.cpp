#include "config/economy/RouletteLevelConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IRewardLine.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RouletteLevelConfig, EMBER_ROULETTE_LEVEL_MEMBERS)

}  // namespace Model::Configs
