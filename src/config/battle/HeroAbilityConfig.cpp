#include "config/battle/HeroAbilityConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroAbilityConfig, EMBER_HERO_ABILITY_MEMBERS)

}  // namespace Model::Configs
