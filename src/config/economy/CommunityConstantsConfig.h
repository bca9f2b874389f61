#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The lock of the lobby's community button and the one-time reward of a visit.
#define EMBER_COMMUNITY_CONSTANTS_MEMBERS(FIELD, REF, IDLIST)       \
    REF(ContentConfig, ContentLobbyCommunityButtonId, ContentTable) \
    REF(CurrencyConfig, RewardCurrencyId, CurrencyTable)            \
    FIELD(int32_t, RewardAmount)

// The one row of the table "communityConstants".
class CommunityConstantsConfig final : public IConfig {
    EMBER_CONFIG_ROW(CommunityConstantsConfig, "communityConstants", EMBER_COMMUNITY_CONSTANTS_MEMBERS)
};

}  // namespace Model::Configs
