/*
 * Builds the behaviour of an ability that strikes in several hits, each kept as a row of another
 * table. The hit list is gathered on first use, and the description then sums its damage, while
 * the animation text is parsed anew on each call.
 */
#include "config/battle/AbilityMultiAoeDamageConfig.h"

// The declaration walks the rows references yield: their types must be complete here.
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMultiAoeDamageHitConfig.h"

namespace Model::Configs {

// Hits is not a column, so it is passed beside the member list as children.
EMBER_CONFIG_DECLARATION(AbilityMultiAoeDamageConfig, EMBER_ABILITY_MULTI_AOE_DAMAGE_MEMBERS,
                         D::Children<&Self::Hits>("Hits"))

void AbilityMultiAoeDamageConfig::EnsureHits() const {
    // The list is assigned only once the gathering has returned, so an exception leaves hits_ as
    // it was.
    hitsBuilt_.Run([&] {
        hits_ = Detail::GatherChildren<AbilityMultiAoeDamageHitConfig>(
            *this, "Hits", &IConfigManager::AbilityMultiAoeDamageHitTable,
            &AbilityMultiAoeDamageHitConfig::MultiAoeDamageAbilityIdRef);
    });
}

CharacterAnimationType AbilityMultiAoeDamageConfig::GetAnimationType() const {
    CharacterAnimationType type{};
    // The presence test must come first: reading an empty optional is undefined. A missing text
    // and an unknown one end in the same exception.
    if (!AnimationType_ || !TryParseCharacterAnimationType(*AnimationType_, type)) {
        throw Ember::GameDesignException(
            Ember::Format("Wrong AnimationType in the AbilityMultiAoeDamage config with key = {0}", Key_));
    }
    return type;
}

std::vector<SpellDescriptionValue> AbilityMultiAoeDamageConfig::GetCharacteristics(int32_t) const {
    // The 32-bit sum of the hits' damage, wrapping as the stored int does.
    uint32_t attack = 0;
    // Adding as unsigned keeps overflow defined: 2147483647 plus 1 ends as -2147483648. An ability
    // without hits gives 0.
    for (const AbilityMultiAoeDamageHitConfig* hit : Hits()) attack += static_cast<uint32_t>(hit->Attack());
    // A float holds whole numbers exactly only up to 16777216, so a sum of 16777217 shows as
    // 16777216.
    return {{"abilityEffect_attack", static_cast<float>(static_cast<int32_t>(attack)), DescriptionValueType::Integer}};
}

SpellDescriptionValue AbilityMultiAoeDamageConfig::GetConstantCharacteristic() const {
    return {"abilityEffect_cooldown", Cooldown_, DescriptionValueType::Integer};
}

}  // namespace Model::Configs
