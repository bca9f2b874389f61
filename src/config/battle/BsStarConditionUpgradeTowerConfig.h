/*
 * Describes a tower-upgrade star goal as a config row whose text is made on request from a
 * localised template and two numbers.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "base/Format.h"
#include "config/LocalizationConfig.h"
#include "config/battle/BsStarConditionText.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IBrambleSiegeStarCondition.h"
#include "config/economy/IntExtensionsFormat.h"

namespace Model::Configs {

// Count and Level become accessors of the class through this list, which the declaration in the
// .cpp expands as well, so the two cannot drift apart.
#define EMBER_BS_STAR_CONDITION_UPGRADE_TOWER_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                               \
    REF(LocalizationConfig, Description, LocalizationTable)               \
    FIELD(int32_t, Count)                                                 \
    FIELD(int32_t, Level)

// Star goal: make at least Count tower upgrades to exactly Level.
class BsStarConditionUpgradeTowerConfig final : public IConfig, public IBrambleSiegeStarCondition {
    EMBER_CONFIG_ROW(BsStarConditionUpgradeTowerConfig, "bsStarConditionUpgradeTower",
                     EMBER_BS_STAR_CONDITION_UPGRADE_TOWER_MEMBERS)

    // The localised text with {0} = Count, {1} = Level, in bold.
    std::string GetDescription() const override {
        // Count must stay first: with Count 2 and Level 3, {0} receives 2 and {1} receives 3,
        // whatever order a translation puts them in.
        return Ember::Format(Detail::StarConditionText(DescriptionRef()),
                             IntExtensionsFormat::FormatAsBold(Count()),
                             IntExtensionsFormat::FormatAsBold(Level()));
    }
};

}  // namespace Model::Configs
