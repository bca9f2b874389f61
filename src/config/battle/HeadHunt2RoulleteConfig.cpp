#include "config/battle/HeadHunt2RoulleteConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/economy/CounterConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeadHunt2RoulleteConfig, EMBER_HEAD_HUNT2_ROULLETE_MEMBERS)

}  // namespace Model::Configs
