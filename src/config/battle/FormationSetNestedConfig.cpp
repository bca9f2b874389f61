#include "config/battle/FormationSetNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/FormationSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(FormationSetNestedConfig, EMBER_FORMATION_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
