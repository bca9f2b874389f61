#include "config/economy/HeroChestNestedConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/RarityConfig.h"
#include "config/economy/HeroChestConfig.h"
#include "config/economy/HeroDropSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroChestNestedConfig, EMBER_HERO_CHEST_NESTED_MEMBERS)

}  // namespace Model::Configs
