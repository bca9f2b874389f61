#include "config/battle/AbilityDisableHeroAbilityConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityDisableHeroAbilityConfig, EMBER_ABILITY_DISABLE_HERO_ABILITY_MEMBERS)

std::vector<int32_t> AbilityDisableHeroAbilityConfig::GetBattlefieldAbilityValues() const { return {}; }

}  // namespace Model::Configs
