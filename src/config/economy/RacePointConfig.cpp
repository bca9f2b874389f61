#include "config/economy/RacePointConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RacePointConfig, EMBER_RACE_POINT_MEMBERS)

}  // namespace Model::Configs
