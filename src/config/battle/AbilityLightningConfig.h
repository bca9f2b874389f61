/*
 * Declares the row type for a lightning attack, reached either as a plain config row or through
 * the lightning attack interface.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IAbilityAttackConfigs.h"

namespace Model::Configs {

// AoeRadius is a float and can hold 2.5, while AoeAngle and MaxNumEnemies are whole numbers.
// AttackCooldown and Aspd are stored side by side, with nothing here that keeps them in step, so a
// change to one leaves the other as it was.
#define EMBER_ABILITY_LIGHTNING_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                  \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)  \
    FIELD(int32_t, Attack)                                   \
    FIELD(float, AttackCooldown)                             \
    FIELD(float, Aspd)                                       \
    FIELD(float, AttackRange)                                \
    FIELD(float, MinAttackDistance)                          \
    FIELD(float, AoeRadius)                                  \
    FIELD(int32_t, AoeAngle)                                 \
    FIELD(int32_t, MaxNumEnemies)                            \
    FIELD(std::optional<std::string>, AttackType)

// A row of the table "abilityLightning".
class AbilityLightningConfig final : public IConfig, public IAbilityLightningConfig {
    // The description calls below override virtuals inherited through the bases; both return empty
    // results.
    EMBER_CONFIG_ROW(AbilityLightningConfig, "abilityLightning", EMBER_ABILITY_LIGHTNING_MEMBERS)
    std::vector<SpellDescriptionValue> GetCharacteristics(int32_t level) const override;
    SpellDescriptionValue GetConstantCharacteristic() const override;
};

}  // namespace Model::Configs
