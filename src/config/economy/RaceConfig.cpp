#include "config/economy/RaceConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RaceConfig, EMBER_RACE_MEMBERS)

}  // namespace Model::Configs
