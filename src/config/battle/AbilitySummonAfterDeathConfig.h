/*
 * Defines the settings row for a summon made after death, linking to a troop and an effect through
 * one macro list that the class body and the .cpp declaration expand. Its characteristic methods
 * return empty results and do not look up the troop.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// This header does not include the headers of the row types named by REF; the .cpp does, before
// its declaration expands the list.
#define EMBER_ABILITY_SUMMON_AFTER_DEATH_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                           \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)           \
    REF(TroopsConfig, SummonedTroopId, TroopsTable)                   \
    FIELD(float, Duration)                                            \
    REF(EffectConfig, SummonedEffectId, EffectTable)                  \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilitySummonAfterDeath".
class AbilitySummonAfterDeathConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilitySummonAfterDeathConfig, "abilitySummonAfterDeath", EMBER_ABILITY_SUMMON_AFTER_DEATH_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
