#include "config/economy/TroopsDropSetNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/TroopsConfig.h"
#include "config/economy/TroopsDropSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TroopsDropSetNestedConfig, EMBER_TROOPS_DROP_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
