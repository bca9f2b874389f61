#include "config/battle/UnitParameterModifierNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/LocalizationConfig.h"
#include "config/battle/UnitParameterModifierConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(UnitParameterModifierNestedConfig, EMBER_UNIT_PARAMETER_MODIFIER_NESTED_MEMBERS)

}  // namespace Model::Configs
