/*
 * Declares the row that the ability tables share: each of them points here through its
 * AbilityInfoId, and this row points on to its icon, restrictions and effects.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The five REF entries lead to only three row types, because the source and target sides use the
// same restriction table and the same effect table. The .cpp includes those three headers before
// it expands this list again, so a REF to a new row type needs its include there too.
#define EMBER_ABILITY_INFO_MEMBERS(FIELD, REF, IDLIST)                           \
    FIELD(std::string, Key)                                                      \
    FIELD(std::optional<std::string>, Title_Localized)                           \
    FIELD(std::optional<std::string>, Desctiption_Localized)                     \
    REF(ResourceConfig, IconId, ResourceTable)                                   \
    FIELD(bool, IsActive)                                                        \
    FIELD(bool, IsImmortalWhenActive)                                            \
    REF(AbilityRestrictionConfig, SourceRestrictionId, AbilityRestrictionTable)  \
    REF(AbilityRestrictionConfig, TargetRestrictionId, AbilityRestrictionTable)  \
    REF(EffectConfig, SourceEffectId, EffectTable)                               \
    REF(EffectConfig, TargetEffectId, EffectTable)                               \
    FIELD(bool, ShowInLobbyUi)

// A row of the table "abilityInfo".
class AbilityInfoConfig final : public IConfig {
    // Derives from IConfig alone, so it has no description calls.
    EMBER_CONFIG_ROW(AbilityInfoConfig, "abilityInfo", EMBER_ABILITY_INFO_MEMBERS)
};

}  // namespace Model::Configs
