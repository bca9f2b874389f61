#include "config/economy/TroopsDropSetNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TroopsDropSetNestedConfig, EMBER_TROOPS_DROP_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
