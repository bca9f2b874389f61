#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/StatConfig.h"

namespace Model::Configs {

// One stat line of an effect: applying the effect adds StatValue to the counter StatId,
// removing it subtracts the same.
#define EMBER_EFFECT_STATS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                            \
    REF(EffectConfig, EffectId, EffectTable)           \
    REF(StatConfig, StatId, StatTable)                 \
    FIELD(int32_t, StatValue)

class EffectStatsConfig final : public IConfig {
    EMBER_CONFIG_ROW(EffectStatsConfig, "effectStats", EMBER_EFFECT_STATS_MEMBERS)
};

}  // namespace Model::Configs
