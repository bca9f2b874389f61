/*
 * Declares the row type that ties an ability to the troop used as its pet.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

#define EMBER_ABILITY_PET_MEMBERS(FIELD, REF, IDLIST)        \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    REF(TroopsConfig, PetTroopId, TroopsTable)

// A row of the table "abilityPet".
class AbilityPetConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityPetConfig, "abilityPet", EMBER_ABILITY_PET_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
