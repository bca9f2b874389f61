#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"
#include "config/battle/IBattleFieldAbility.h"

namespace Model::Configs {

#define EMBER_ABILITY_ADD_UNIT_MODIFIER_MEMBERS(FIELD, REF, IDLIST)         \
    FIELD(std::string, Key)                                                 \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)                 \
    REF(UnitParameterModifierConfig, Modifier, UnitParameterModifierTable)  \
    REF(UnitSetConfig, Units, UnitSetTable)                                 \
    FIELD(std::optional<std::string>, Group)

// A row of the table "abilityAddUnitModifier".
class AbilityAddUnitModifierConfig final : public IConfig, public IAbility, public IBattleFieldAbility {
    EMBER_CONFIG_ROW(AbilityAddUnitModifierConfig, "abilityAddUnitModifier", EMBER_ABILITY_ADD_UNIT_MODIFIER_MEMBERS)

    std::vector<int32_t> GetBattlefieldAbilityValues() const override;
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;

    // The nested rows whose "ModifierKey" text equals modifierKey, in the nested table's file
    // order, each as (Caption, its formatted Value rounded half to even, Integer).
    static std::vector<SpellDescriptionValue> ModifierCharacteristics(const IConfig& row, std::string_view member,
                                                                      const std::optional<std::string>& modifierKey);
};

}  // namespace Model::Configs
