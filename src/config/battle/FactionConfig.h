/*
 * Describes a faction row as one member list, expanded both by the class here and by the
 * declaration in its source file.
 */
#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A faction of units.
#define EMBER_FACTION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                       \
    REF(LocalizationConfig, Name, LocalizationTable)

class FactionConfig final : public IConfig {
    EMBER_CONFIG_ROW(FactionConfig, "faction", EMBER_FACTION_MEMBERS)
};

}  // namespace Model::Configs
