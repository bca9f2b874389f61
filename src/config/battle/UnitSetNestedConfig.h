#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One member of a unit set: a hero or troop key.
#define EMBER_UNIT_SET_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                               \
    REF(UnitSetConfig, UnitSetId, UnitSetTable)           \
    REF(IUnit, Unit, UnitTable)

class UnitSetNestedConfig final : public IConfig {
    EMBER_CONFIG_ROW(UnitSetNestedConfig, "unitSetNested", EMBER_UNIT_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
