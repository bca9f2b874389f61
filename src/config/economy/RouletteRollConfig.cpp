#include "config/economy/RouletteRollConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RouletteRollConfig, EMBER_ROULETTE_ROLL_MEMBERS)

}  // namespace Model::Configs
