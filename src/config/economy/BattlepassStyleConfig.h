#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_STYLE_MEMBERS(FIELD, REF, IDLIST)           \
    FIELD(std::string, Key, "key")                                   \
    REF(ResourceConfig, BackgroundId, ResourceTable)                 \
    REF(ResourceConfig, PopupBackgroundId, ResourceTable)            \
    REF(ResourceConfig, PopupOfferBackgroundId, ResourceTable)       \
    REF(ResourceConfig, PopupOfferLevelsBackgroundId, ResourceTable) \
    FIELD(std::optional<std::string>, Style)

// The art of a pass and the client style it is drawn in.
class BattlepassStyleConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassStyleConfig, "battlepassStyle", EMBER_BATTLEPASS_STYLE_MEMBERS)
};

}  // namespace Model::Configs
