#include "config/battle/ModifierRandomNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/ModifierRandomConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(ModifierRandomNestedConfig, EMBER_MODIFIER_RANDOM_NESTED_MEMBERS)

}  // namespace Model::Configs
