#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One parameter change of a modifier group; Key is also the identity under which the
// change sits on a unit.
#define EMBER_UNIT_PARAMETER_MODIFIER_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                              \
    REF(UnitParameterModifierConfig, ModifierKey, UnitParameterModifierTable) \
    FIELD(std::optional<std::string>, Type)                              \
    FIELD(float, Value)                                                  \
    REF(LocalizationConfig, Caption, LocalizationTable)                  \
    FIELD(std::optional<std::string>, Format)

class UnitParameterModifierNestedConfig final : public IConfig {
    EMBER_CONFIG_ROW(UnitParameterModifierNestedConfig, "unitParameterModifierNested",
                     EMBER_UNIT_PARAMETER_MODIFIER_NESTED_MEMBERS)
};

}  // namespace Model::Configs
