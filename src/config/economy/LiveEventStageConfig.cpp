#include "config/economy/LiveEventStageConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LiveEventStageConfig, EMBER_LIVE_EVENT_STAGE_MEMBERS)

}  // namespace Model::Configs
