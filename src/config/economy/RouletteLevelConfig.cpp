#include "config/economy/RouletteLevelConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RouletteLevelConfig, EMBER_ROULETTE_LEVEL_MEMBERS)

}  // namespace Model::Configs
