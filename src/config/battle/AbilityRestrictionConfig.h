#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/AbilityRestrictionStatsConfig.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/OnceValue.h"

namespace Model::Configs {

#define EMBER_ABILITY_RESTRICTION_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)

// A row of the table "abilityRestriction".
class AbilityRestrictionConfig final : public IConfig {
    EMBER_CONFIG_ROW(AbilityRestrictionConfig, "abilityRestriction", EMBER_ABILITY_RESTRICTION_MEMBERS)

    // The "abilityRestrictionStats" rows of this restriction in file order; gathered on
    // first read. A unit has the restriction while any of these stats is above 0.
    const std::vector<AbilityRestrictionStatsConfig*>& Stats() const {
        return stats_.Get([&] {
            return Detail::GatherChildren<AbilityRestrictionStatsConfig>(
                *this, "Stats", &IConfigManager::AbilityRestrictionStatsTable,
                &AbilityRestrictionStatsConfig::AbilityRestrictionIdRef);
        });
    }

private:
    OnceValue<std::vector<AbilityRestrictionStatsConfig*>> stats_;
};

}  // namespace Model::Configs
