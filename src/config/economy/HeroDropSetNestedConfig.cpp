#include "config/economy/HeroDropSetNestedConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroDropSetNestedConfig, EMBER_HERO_DROP_SET_NESTED_MEMBERS)

}  // namespace Model::Configs
