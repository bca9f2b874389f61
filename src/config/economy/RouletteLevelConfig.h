#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ROULETTE_LEVEL_MEMBERS(FIELD, REF, IDLIST)       \
    FIELD(std::string, Key)                                    \
    REF(RouletteLinkConfig, RouletteLinkId, RouletteLinkTable) \
    FIELD(int32_t, RollAmount)                                 \
    REF(IRewardLine, RewardId, RewardLineTable)

// One step of a reward line, reached at RollAmount progress (spins of a roulette, points of a
// race). Readers select a line by the RouletteLinkId text and order it by RollAmount themselves.
class RouletteLevelConfig final : public IConfig {
    EMBER_CONFIG_ROW(RouletteLevelConfig, "rouletteLevel", EMBER_ROULETTE_LEVEL_MEMBERS)
};

}  // namespace Model::Configs
