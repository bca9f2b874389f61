#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/CampaignChestConfig.h"
#include "config/battle/ConfigRowMembers.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/RewardChestConfig.h"

namespace Model::Configs {

#define EMBER_CAMPAIGN_CHEST_SEQUENCE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                       \
    FIELD(int32_t, OpenNumber)                                    \
    REF(CampaignChestConfig, CampaignChestId, CampaignChestTable) \
    REF(CurrencyConfig, CurrencyId, CurrencyTable)                \
    FIELD(int32_t, CurrencyAmount)                                \
    FIELD(int32_t, TimeChunkSec)                                  \
    FIELD(int32_t, OpenDuration)                                  \
    REF(RewardChestConfig, RewardChestId, RewardChestTable)

// The opening terms of a chest kind from OpenNumber opened chests on (the highest OpenNumber
// not above the count wins): OpenDuration seconds to open by itself, or CurrencyAmount of
// CurrencyId per started TimeChunkSec of the time left to open at once.
class CampaignChestSequenceConfig final : public IConfig {
    EMBER_CONFIG_ROW(CampaignChestSequenceConfig, "campaignChestSequence",
                     EMBER_CAMPAIGN_CHEST_SEQUENCE_MEMBERS)
};

}  // namespace Model::Configs
