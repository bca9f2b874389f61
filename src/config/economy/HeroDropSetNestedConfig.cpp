#include "config/economy/HeroDropSetNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroConfig.h"
#include "config/economy/HeroDropSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroDropSetNestedConfig, EMBER_HERO_DROP_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
