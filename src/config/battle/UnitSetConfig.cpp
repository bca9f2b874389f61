#include "config/battle/UnitSetConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/UnitSetNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(UnitSetConfig, EMBER_UNIT_SET_MEMBERS, D::Children<&Self::UnitIds>("UnitIds"))

}  // namespace Model::Configs
