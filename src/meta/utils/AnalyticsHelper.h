#pragma once

#include <string>

#include "records/modes/BattleMode.h"

namespace Meta::Utils {

class AnalyticsHelper {
public:
    // The "level_type" text of an arena battle type.
    static std::string GetArenaLevelType(Modes::ArenaBattleType type);
};

}  // namespace Meta::Utils
