#pragma once
// The analytics name of each battle mode, as reports and wallet changes carry it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "records/modes/BattleMode.h"

namespace Meta::Modes {

class AnalyticsBattleTypes {
public:
    // The Bramble Siege mode has no name: it never reaches the battle reward path.
    static std::string GetAnalyticsValue(BattleMode battleMode) {
        const auto raw = static_cast<int32_t>(battleMode);
        if (raw < 0 || static_cast<size_t>(raw) >= Names.size() || Names[static_cast<size_t>(raw)].empty()) {
            throw Ember::ArgumentOutOfRangeException(
                "battleMode", std::to_string(raw),
                "Specified argument was out of the range of valid values.");
        }
        return std::string(Names[static_cast<size_t>(raw)]);
    }

private:
    static constexpr std::array<std::string_view, 15> Names = {
        "none",      "campaign",         "head_hunt",    "arena",
        "boss",      "editorsimulation", "replay",       "testBattle",
        "",          "autoTest",         "autoTestBoss", "library",
        "head_hunt", "tournamentPvE",    "tournamentPvP"};
};

}  // namespace Meta::Modes
