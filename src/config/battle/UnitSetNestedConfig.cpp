#include "config/battle/UnitSetNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/IUnit.h"
#include "config/battle/UnitSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(UnitSetNestedConfig, EMBER_UNIT_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
