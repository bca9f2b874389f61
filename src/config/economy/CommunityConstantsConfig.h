#pragma once
#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_COMMUNITY_CONSTANTS_MEMBERS(FIELD, REF, IDLIST)

// The one row of the table "communityConstants".
class CommunityConstantsConfig : public IConfig {
    EMBER_CONFIG_ROW(CommunityConstantsConfig, "communityConstants", EMBER_COMMUNITY_CONSTANTS_MEMBERS)
};

}  // namespace Model::Configs
