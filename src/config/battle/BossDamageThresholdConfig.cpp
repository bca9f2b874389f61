/*
 * Collects the nested threshold rows that point back at one set, sorts them by power and keeps the
 * list in a once-built value, so later calls return the same vector.
 */
#include "config/battle/BossDamageThresholdConfig.h"

#include <algorithm>

#include "config/battle/BossDamageThresholdNestedConfig.h"

namespace Model::Configs {

const std::vector<BossDamageThresholdNestedConfig*>& BossDamageThresholdConfig::Thresholds() const {
    return thresholds_.Get([&] {
        auto thresholds = Detail::GatherChildren<BossDamageThresholdNestedConfig>(
            *this, "Thresholds", &IConfigManager::BossDamageThresholdNestedTable,
            &BossDamageThresholdNestedConfig::BossDamageThresholdIdRef);
        // Gathered rows with MaxPower 500, 100, 100 come out as 100, 100, 500; plain std::sort
        // could swap the two equal ones.
        std::stable_sort(thresholds.begin(), thresholds.end(),
                         [](const BossDamageThresholdNestedConfig* a, const BossDamageThresholdNestedConfig* b) {
                             return a->MaxPower() < b->MaxPower();
                         });
        return thresholds;
    });
}

EMBER_CONFIG_DECLARATION(BossDamageThresholdConfig, EMBER_BOSS_DAMAGE_THRESHOLD_MEMBERS,
                         D::Children<&Self::Thresholds>("Thresholds"))

}  // namespace Model::Configs
