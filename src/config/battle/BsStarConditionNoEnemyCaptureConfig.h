/*
 * Describes a star goal that bounds enemy captures, as a config row whose text is made on request
 * from a localised template and the limit.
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

#define EMBER_BS_STAR_CONDITION_NO_ENEMY_CAPTURE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                                  \
    REF(LocalizationConfig, Description, LocalizationTable)                  \
    FIELD(int32_t, EnemyCaptureLimit)

// Star goal: the enemy captures the player's towers at most EnemyCaptureLimit times.
class BsStarConditionNoEnemyCaptureConfig final : public IConfig, public IBrambleSiegeStarCondition {
    // The accessors used below, DescriptionRef and EnemyCaptureLimit, come from expanding the
    // member list here, so renaming a member in the list means renaming its uses.
    EMBER_CONFIG_ROW(BsStarConditionNoEnemyCaptureConfig, "bsStarConditionNoEnemyCapture",
                     EMBER_BS_STAR_CONDITION_NO_ENEMY_CAPTURE_MEMBERS)

    // The localised text with {0} = EnemyCaptureLimit, in bold.
    std::string GetDescription() const override {
        // A limit of 0 gets no special wording: it fills {0} like any other number.
        return Ember::Format(Detail::StarConditionText(DescriptionRef()),
                             IntExtensionsFormat::FormatAsBold(EnemyCaptureLimit()));
    }
};

}  // namespace Model::Configs
