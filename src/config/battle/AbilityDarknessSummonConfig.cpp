#include "config/battle/AbilityDarknessSummonConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityAoeAggressionConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySummonAfterDeathConfig.h"
#include "config/battle/AbilitySummonLookups.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

namespace {

template <typename Kind>
const Kind* FirstOfKind(const std::vector<IAbility*>& abilities) {
    for (const IAbility* ability : abilities) {
        if (const auto* row = dynamic_cast<const Kind*>(ability)) return row;
    }
    return nullptr;
}

}  // namespace

EMBER_CONFIG_DECLARATION(AbilityDarknessSummonConfig, EMBER_ABILITY_DARKNESS_SUMMON_MEMBERS)

std::vector<SpellDescriptionValue> AbilityDarknessSummonConfig::GetCharacteristics(int32_t level) const {
    const TroopsLevelConfig& troop =
        Detail::SummonedTroopLevel(TableName, Key_, SummonedTroopId_, SummonedTroopIdRef(), level);
    // The summoned unit stands for a while, then leaves the squad of its own summon-after-death.
    const auto* afterDeath = FirstOfKind<AbilitySummonAfterDeathConfig>(troop.Abilities());
    if (afterDeath == nullptr) throw Ember::InvalidOperationException("Sequence contains no elements");
    const TroopsLevelConfig& skeletons =
        Detail::SummonedTroopLevel(AbilitySummonAfterDeathConfig::TableName, afterDeath->Key(),
                                   afterDeath->SummonedTroopId(), afterDeath->SummonedTroopIdRef(), level);
    // Its taunt: a special aggression ability, else an aggression default attack, else none.
    const auto* aggression = FirstOfKind<AbilityAoeAggressionConfig>(troop.Abilities());
    if (aggression == nullptr) aggression = dynamic_cast<const AbilityAoeAggressionConfig*>(troop.DefaultAbility());
    const float taunt = aggression == nullptr ? 0.0f : aggression->AoeRadius();
    return {{"abilityEffect_time", afterDeath->Duration(), DescriptionValueType::Integer},
            {"abilityEffect_skeletonCount", static_cast<float>(skeletons.Count()), DescriptionValueType::Integer},
            {"abilityEffect_radius_taunt", taunt, DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityDarknessSummonConfig::GetConstantCharacteristic() const { return {}; }

}  // namespace Model::Configs
