#include "config/battle/HeroSetNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroSetNestedConfig, EMBER_HERO_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
