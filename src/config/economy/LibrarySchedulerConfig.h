#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LIBRARY_SCHEDULER_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                 \
    REF(LibrarySeasonConfig, SeasonId, LibrarySeasonTable)  \
    FIELD(int32_t, Number)                                  \
    FIELD(int32_t, StartAt)                                 \
    FIELD(int32_t, EndAt)

// One season window of the library, in seconds on the command clock. The clock is 64-bit:
// whoever compares widens first (the window opens at StartAt - 1).
class LibrarySchedulerConfig final : public IConfig {
    EMBER_CONFIG_ROW(LibrarySchedulerConfig, "libraryScheduler", EMBER_LIBRARY_SCHEDULER_MEMBERS)
};

}  // namespace Model::Configs
