#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ILibraryLevel.h"

namespace Model::Configs {

#define EMBER_LIBRARY_LEVEL_TREASURE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "libraryLevelTreasure".
class LibraryLevelTreasureConfig : public IConfig, public ILibraryLevel {
    EMBER_CONFIG_ROW(LibraryLevelTreasureConfig, "libraryLevelTreasure", EMBER_LIBRARY_LEVEL_TREASURE_MEMBERS)
};

}  // namespace Model::Configs
