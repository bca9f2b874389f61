#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LIBRARY_SEASON_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "librarySeason".
class LibrarySeasonConfig : public IConfig {
    EMBER_CONFIG_ROW(LibrarySeasonConfig, "librarySeason", EMBER_LIBRARY_SEASON_MEMBERS)
};

}  // namespace Model::Configs
