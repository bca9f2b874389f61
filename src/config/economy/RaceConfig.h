#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_RACE_MEMBERS(FIELD, REF, IDLIST)                \
    FIELD(std::string, Key)                                   \
    REF(LocalizationConfig, Name, LocalizationTable)          \
    REF(RewardChestConfig, EntranceChestId, RewardChestTable) \
    REF(RouletteLinkConfig, RouletteLinkId, RouletteLinkTable)

// A timed race: troops acquired through one of its Activities earn it points. The two source
// lists are public fields, declared after the list.
class RaceConfig final : public IConfig {
    EMBER_CONFIG_ROW(RaceConfig, "race", EMBER_RACE_MEMBERS)

    // Names of the troop acquisition sources that earn points (JSON "activities").
    std::vector<std::string> Activities;
    // Names of the sources the redirect popup offers as hints (JSON "hints").
    std::vector<std::string> Hints;
};

}  // namespace Model::Configs
