#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The icon of a live event stage.
#define EMBER_LIVE_EVENT_STAGE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                \
    REF(ResourceBundleSpriteConfig, Icon, ResourceBundleSpriteTable)

// A row of the table "liveEventStage".
class LiveEventStageConfig final : public IConfig {
    EMBER_CONFIG_ROW(LiveEventStageConfig, "liveEventStage", EMBER_LIVE_EVENT_STAGE_MEMBERS)
};

}  // namespace Model::Configs
