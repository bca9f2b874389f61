#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One formation of a formation set, named by its key in the shared battle data.
#define EMBER_FORMATION_SET_NESTED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                    \
    REF(FormationSetConfig, FormationSetId, FormationSetTable) \
    FIELD(std::optional<std::string>, FormationKey)

class FormationSetNestedConfig final : public IConfig {
    EMBER_CONFIG_ROW(FormationSetNestedConfig, "formationSetNested", EMBER_FORMATION_SET_NESTED_MEMBERS)
};

}  // namespace Model::Configs
