#include "config/economy/HeroChestConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroChestConfig, EMBER_HERO_CHEST_MEMBERS)

}  // namespace Model::Configs
