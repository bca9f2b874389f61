#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_RACE_POINT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                          \
    REF(RarityConfig, RarityId, RarityTable)         \
    FIELD(int32_t, Level)                            \
    FIELD(int32_t, Points)

// Race points per troop acquired of one rarity and level.
class RacePointConfig final : public IConfig {
    EMBER_CONFIG_ROW(RacePointConfig, "racePoint", EMBER_RACE_POINT_MEMBERS)
};

}  // namespace Model::Configs
