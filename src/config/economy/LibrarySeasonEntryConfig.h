#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LIBRARY_SEASON_ENTRY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "librarySeasonEntry".
class LibrarySeasonEntryConfig : public IConfig {
    EMBER_CONFIG_ROW(LibrarySeasonEntryConfig, "librarySeasonEntry", EMBER_LIBRARY_SEASON_ENTRY_MEMBERS)
};

}  // namespace Model::Configs
