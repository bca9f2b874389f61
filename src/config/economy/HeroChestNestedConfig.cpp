#include "config/economy/HeroChestNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroChestNestedConfig, EMBER_HERO_CHEST_NESTED_MEMBERS)

}  // namespace Model::Configs
