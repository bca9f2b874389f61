#include "config/economy/HeroDropSetConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroDropSetConfig, EMBER_HERO_DROP_SET_MEMBERS)

}  // namespace Model::Configs
