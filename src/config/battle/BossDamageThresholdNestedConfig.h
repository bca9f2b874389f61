#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One threshold of a damage cap set: from army power MaxPower on, a fight may deal at most
// MaxDamage.
#define EMBER_BOSS_DAMAGE_THRESHOLD_NESTED_MEMBERS(FIELD, REF, IDLIST)          \
    FIELD(std::string, Key)                                                     \
    REF(BossDamageThresholdConfig, BossDamageThresholdId, BossDamageThresholdTable) \
    FIELD(int32_t, MaxPower)                                                    \
    FIELD(int32_t, MaxDamage)

class BossDamageThresholdNestedConfig final : public IConfig {
    EMBER_CONFIG_ROW(BossDamageThresholdNestedConfig, "bossDamageThresholdNested",
                     EMBER_BOSS_DAMAGE_THRESHOLD_NESTED_MEMBERS)
};

}  // namespace Model::Configs
