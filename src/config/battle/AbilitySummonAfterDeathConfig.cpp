#include "config/battle/AbilitySummonAfterDeathConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/EffectConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySummonAfterDeathConfig, EMBER_ABILITY_SUMMON_AFTER_DEATH_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySummonAfterDeathConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilitySummonAfterDeathConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
