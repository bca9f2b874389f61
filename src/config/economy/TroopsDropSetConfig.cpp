#include "config/economy/TroopsDropSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(TroopsDropSetConfig, EMBER_TROOPS_DROP_SET_MEMBERS)

}  // namespace Model::Configs
