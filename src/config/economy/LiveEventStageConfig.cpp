#include "config/economy/LiveEventStageConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/ResourceBundleSpriteConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(LiveEventStageConfig, EMBER_LIVE_EVENT_STAGE_MEMBERS)

}  // namespace Model::Configs
