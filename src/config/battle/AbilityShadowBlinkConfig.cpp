#include "config/battle/AbilityShadowBlinkConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/UnitParameterModifierConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilityShadowBlinkConfig, EMBER_ABILITY_SHADOW_BLINK_MEMBERS)

std::vector<SpellDescriptionValue> AbilityShadowBlinkConfig::GetCharacteristics(int32_t) const { return {}; }

SpellDescriptionValue AbilityShadowBlinkConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
