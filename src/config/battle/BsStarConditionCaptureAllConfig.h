#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/LocalizationConfig.h"
#include "config/battle/BsStarConditionText.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/battle/IBrambleSiegeStarCondition.h"

namespace Model::Configs {

#define EMBER_BS_STAR_CONDITION_CAPTURE_ALL_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                             \
    REF(LocalizationConfig, Description, LocalizationTable)

// Star goal: every tower belongs to the player at the end.
class BsStarConditionCaptureAllConfig final : public IConfig, public IBrambleSiegeStarCondition {
    EMBER_CONFIG_ROW(BsStarConditionCaptureAllConfig, "bsStarConditionCaptureAll",
                     EMBER_BS_STAR_CONDITION_CAPTURE_ALL_MEMBERS)

    // The localised text as it stands: braces in it are text, never placeholders.
    std::string GetDescription() const override { return Detail::StarConditionText(DescriptionRef()); }
};

}  // namespace Model::Configs
