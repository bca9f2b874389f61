#include "config/economy/RouletteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RouletteConfig, EMBER_ROULETTE_MEMBERS)

}  // namespace Model::Configs
