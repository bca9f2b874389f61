#include "config/economy/RouletteRollConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IRewardRoulette.h"
#include "config/economy/RouletteRollLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RouletteRollConfig, EMBER_ROULETTE_ROLL_MEMBERS)

}  // namespace Model::Configs
