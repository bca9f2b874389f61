#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_LIVE_EVENT_STAGE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "liveEventStage".
class LiveEventStageConfig : public IConfig {
    EMBER_CONFIG_ROW(LiveEventStageConfig, "liveEventStage", EMBER_LIVE_EVENT_STAGE_MEMBERS)
};

}  // namespace Model::Configs
