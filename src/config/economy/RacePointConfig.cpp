#include "config/economy/RacePointConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/RarityConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(RacePointConfig, EMBER_RACE_POINT_MEMBERS)

}  // namespace Model::Configs
