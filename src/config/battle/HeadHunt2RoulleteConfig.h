#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/RouletteLinkConfig.h"

namespace Model::Configs {

#define EMBER_HEAD_HUNT2_ROULLETE_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                                    \
    REF(RouletteLinkConfig, RouletteLinkId, RouletteLinkTable) \
    REF(CounterConfig, CounterId, CounterTable)                \
    FIELD(int32_t, MinCounter)                                 \
    FIELD(int32_t, MaxCounter)

// The reward line the missions roulette uses while the counter is within MinCounter..MaxCounter;
// the mode hands on the RouletteLinkId text itself. CounterId is read by the prewarm only.
class HeadHunt2RoulleteConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeadHunt2RoulleteConfig, "headHunt2Roullete", EMBER_HEAD_HUNT2_ROULLETE_MEMBERS)
};

}  // namespace Model::Configs
