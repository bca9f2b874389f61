#pragma once
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/EffectStatsConfig.h"
#include "config/OnceValue.h"

namespace Model::Configs {

// A named bundle of stat increments that abilities put on and take off units.
#define EMBER_EFFECT_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

class EffectConfig final : public IConfig {
    EMBER_CONFIG_ROW(EffectConfig, "effect", EMBER_EFFECT_MEMBERS)

    // The "effectStats" rows of this effect in file order, duplicates kept; gathered on
    // first read.
    const std::vector<EffectStatsConfig*>& Stats() const {
        return stats_.Get([&] {
            return Detail::GatherChildren<EffectStatsConfig>(*this, "Stats", &IConfigManager::EffectStatsTable,
                                                             &EffectStatsConfig::EffectIdRef);
        });
    }

private:
    OnceValue<std::vector<EffectStatsConfig*>> stats_;
};

}  // namespace Model::Configs
