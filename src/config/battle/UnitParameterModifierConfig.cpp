#include "config/battle/UnitParameterModifierConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/UnitParameterModifierNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(UnitParameterModifierConfig, EMBER_UNIT_PARAMETER_MODIFIER_MEMBERS, D::Children<&Self::Modifiers>("Modifiers"))

}  // namespace Model::Configs
