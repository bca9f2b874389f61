/*
 * Declares the entry row of a battle effect set, which points back to its set through SetId and on
 * to its ability and display rows. BattleEffectSetConfig.h includes this header, so including that
 * one here would form a cycle; the .cpp brings in the full types instead.
 */
#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One entry of a battle effect set: a battlefield ability with its panel's display data.
#define EMBER_BATTLE_EFFECT_SET_NESTED_MEMBERS(FIELD, REF, IDLIST)         \
    FIELD(std::string, Key)                                                \
    REF(BattleEffectSetConfig, SetId, BattleEffectSetTable)                \
    REF(IBattleFieldAbility, AbilityId, BattleFieldAbilityTable)           \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)       \
    REF(ColorConfig, Color, ColorTable)                                    \
    REF(ColorConfig, ColorIconUnderlay, ColorTable)                        \
    REF(LocalizationConfig, DescriptionTemplate_Localized, LocalizationTable)

// BattleEffectSetConfig gathers its Effects list through SetIdRef, so SetId decides which set an
// entry belongs to.
class BattleEffectSetNestedConfig final : public IConfig {
    EMBER_CONFIG_ROW(BattleEffectSetNestedConfig, "battleEffectSetNested", EMBER_BATTLE_EFFECT_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
