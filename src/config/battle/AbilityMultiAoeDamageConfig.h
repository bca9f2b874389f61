#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/AbilityMultiAoeDamageHitConfig.h"
#include "config/battle/CharacterAnimationType.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"
#include "config/OnceValue.h"

namespace Model::Configs {

#define EMBER_ABILITY_MULTI_AOE_DAMAGE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                         \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)         \
    FIELD(float, Aspd)                                              \
    FIELD(float, Cooldown)                                          \
    FIELD(std::optional<std::string>, AnimationType)

// A row of the table "abilityMultiAoeDamage".
class AbilityMultiAoeDamageConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityMultiAoeDamageConfig, "abilityMultiAoeDamage", EMBER_ABILITY_MULTI_AOE_DAMAGE_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;

    // The hit rows of this ability in file order, performed in that order; gathered on
    // first read and kept: hit rows added to the table later are not seen.
    const std::vector<AbilityMultiAoeDamageHitConfig*>& Hits() const {
        EnsureHits();
        return hits_;
    }
    // Gathers the hits unless done: a fresh list of the hit table's rows, in file order,
    // whose owner resolves to this very row. Marked done only after a full walk, so a walk
    // that fails starts again on the next call.
    void EnsureHits() const;

    // "AnimationType" as an animation kind; a text that is not exactly one of its names is
    // a design error naming this row.
    CharacterAnimationType GetAnimationType() const;

private:
    mutable std::vector<AbilityMultiAoeDamageHitConfig*> hits_;
    OnceFlag hitsBuilt_;
};

}  // namespace Model::Configs
