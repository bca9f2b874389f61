/*
 * Defines the entry rows of a weighted modifier table, each with a multiplier and a weight. An
 * entry joins its table by naming it in ModifierId, and ModifierRandomConfig gathers its items
 * through that reference.
 */
#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One weighted entry of a random modifier table.
#define EMBER_MODIFIER_RANDOM_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                      \
    REF(ModifierRandomConfig, ModifierId, ModifierRandomTable)   \
    FIELD(float, Modifier)                                       \
    FIELD(int32_t, Weight)

class ModifierRandomNestedConfig final : public IConfig {
    EMBER_CONFIG_ROW(ModifierRandomNestedConfig, "modifierRandomNested", EMBER_MODIFIER_RANDOM_NESTED_MEMBERS)
};

}  // namespace Model::Configs
