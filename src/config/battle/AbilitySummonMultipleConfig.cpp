/*
 * Describes a multiple summon by joining the row's own summon count with the attack of the
 * summoned troop at the requested level. The cooldown is returned separately as the constant
 * characteristic. The animation text is parsed on request and throws when it is unusable.
 */
#include "config/battle/AbilitySummonMultipleConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilitySummonLookups.h"
#include "config/battle/TroopsConfig.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(AbilitySummonMultipleConfig, EMBER_ABILITY_SUMMON_MULTIPLE_MEMBERS)

std::vector<SpellDescriptionValue> AbilitySummonMultipleConfig::GetCharacteristics(int32_t level) const {
    // This lookup throws when the id names no troop or the troop lacks this level, so no partial
    // list is returned.
    const TroopsLevelConfig& troop =
        Detail::SummonedTroopLevel(TableName, Key_, SummonedTroopId_, SummonedTroopIdRef(), level);
    // The count is NumSummons_, not the troop's own Count(). The troop's abilities are not walked,
    // so this method needs no guard against endless recursion as AbilitySummonConfig does.
    return {{"abilityEffect_summonCount", static_cast<float>(NumSummons_), DescriptionValueType::Integer},
            {"abilityEffect_summonAttack", static_cast<float>(troop.Attack()), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilitySummonMultipleConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer};
}

CharacterAnimationType AbilitySummonMultipleConfig::GetAnimationType() const {
    CharacterAnimationType type{};
    // The presence test must come first, since dereferencing an empty optional is undefined. An
    // absent text and an unknown name end in the same exception.
    if (!AnimationType_ || !TryParseCharacterAnimationType(*AnimationType_, type)) {
        throw Ember::GameDesignException(
            Ember::Format("Wrong AnimationType in the AbilitySummonMultiple config with key = {0}", Key_));
    }
    return type;
}

}  // namespace Model::Configs
