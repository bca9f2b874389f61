/*
 * Declares an ability row built from one member list, which the class body and the declaration in
 * the .cpp both expand, so the two cannot drift apart. Its description overrides yield no numbers.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbility.h"

namespace Model::Configs {

// Each line but the last must end in a backslash; an entry appended after the REF needs one added
// there.
#define EMBER_ABILITY_TELEPORT_MEMBERS(FIELD, REF, IDLIST)   \
    FIELD(std::string, Key)                                  \
    FIELD(float, Aspd)                                       \
    FIELD(float, TeleportDelay)                              \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)

// A row of the table "abilityTeleport".
class AbilityTeleportConfig final : public IConfig, public IAbility {
    EMBER_CONFIG_ROW(AbilityTeleportConfig, "abilityTeleport", EMBER_ABILITY_TELEPORT_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
