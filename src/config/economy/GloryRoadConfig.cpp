#include "config/economy/GloryRoadConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(GloryRoadConfig, EMBER_GLORY_ROAD_MEMBERS)

}  // namespace Model::Configs
