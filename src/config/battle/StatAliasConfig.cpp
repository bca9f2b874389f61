#include "config/battle/StatAliasConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/StatConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(StatAliasConfig, EMBER_STAT_ALIAS_MEMBERS)

}  // namespace Model::Configs
