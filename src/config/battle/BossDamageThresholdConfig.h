#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/OnceValue.h"

namespace Model::Configs {

class BossDamageThresholdNestedConfig;

// A named set of damage caps by army power; a boss names the set its fights are held to.
#define EMBER_BOSS_DAMAGE_THRESHOLD_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class BossDamageThresholdConfig final : public IConfig {
    EMBER_CONFIG_ROW(BossDamageThresholdConfig, "bossDamageThreshold", EMBER_BOSS_DAMAGE_THRESHOLD_MEMBERS)

    // The thresholds of this set by ascending MaxPower; equal ones keep file order, so device
    // and server pick the same cap. Built once, an empty set included.
    const std::vector<BossDamageThresholdNestedConfig*>& Thresholds() const;

private:
    OnceValue<std::vector<BossDamageThresholdNestedConfig*>> thresholds_;
};

}  // namespace Model::Configs
