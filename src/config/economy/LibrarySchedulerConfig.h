#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LIBRARY_SCHEDULER_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "libraryScheduler".
class LibrarySchedulerConfig : public IConfig {
    EMBER_CONFIG_ROW(LibrarySchedulerConfig, "libraryScheduler", EMBER_LIBRARY_SCHEDULER_MEMBERS)
};

}  // namespace Model::Configs
