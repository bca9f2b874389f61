#include "config/economy/GloryRoadConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/IRewardGloryRoad.h"
#include "config/economy/NamedRewardConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(GloryRoadConfig, EMBER_GLORY_ROAD_MEMBERS)

}  // namespace Model::Configs
