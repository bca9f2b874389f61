#include "config/battle/HeroTalentLevelConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/IAbility.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(HeroTalentLevelConfig, EMBER_HERO_TALENT_LEVEL_MEMBERS)

}  // namespace Model::Configs
