/*
 * Describes a time-limit star goal as a config row whose text is made on request from a localised
 * template and the limit.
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

// The one list of row members: the class below and the declaration in the .cpp both expand it, so
// a member added here reaches both.
#define EMBER_BS_STAR_CONDITION_COMPLETE_LEVEL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                                \
    REF(LocalizationConfig, Description, LocalizationTable)                \
    FIELD(int32_t, Seconds)

// Star goal: win within Seconds of battle time.
class BsStarConditionCompleteLevelConfig final : public IConfig, public IBrambleSiegeStarCondition {
    EMBER_CONFIG_ROW(BsStarConditionCompleteLevelConfig, "bsStarConditionCompleteLevel",
                     EMBER_BS_STAR_CONDITION_COMPLETE_LEVEL_MEMBERS)

    // The localised text with {0} = Seconds, in bold.
    std::string GetDescription() const override {
        // The second count is passed whole, with no split into minutes: a limit of 90 goes in as
        // 90.
        return Ember::Format(Detail::StarConditionText(DescriptionRef()),
                             IntExtensionsFormat::FormatAsBold(Seconds()));
    }
};

}  // namespace Model::Configs
