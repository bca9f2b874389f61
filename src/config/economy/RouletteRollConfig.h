#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ROULETTE_ROLL_MEMBERS(FIELD, REF, IDLIST)                    \
    FIELD(std::string, Key)                                                \
    REF(RouletteRollLinkConfig, RouletteRollLinkId, RouletteRollLinkTable) \
    FIELD(int32_t, Order)                                                  \
    FIELD(int32_t, Weight)                                                 \
    REF(IRewardRoulette, RewardId, RewardRouletteTable)

// One sector of a wheel: Order places it, Weight is its relative chance in a spin.
class RouletteRollConfig final : public IConfig {
    EMBER_CONFIG_ROW(RouletteRollConfig, "rouletteRoll", EMBER_ROULETTE_ROLL_MEMBERS)
};

}  // namespace Model::Configs
