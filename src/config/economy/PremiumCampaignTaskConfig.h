/*
 * Declares a plain data row for a campaign's gem reward, with its members generated from the list
 * below.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The link runs from task to set and the set row holds no task list, so finding a set's tasks
// means matching on PremiumCampaignTaskSetId.
#define EMBER_PREMIUM_CAMPAIGN_TASK_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                     \
    FIELD(int32_t, TargetCampaignLevel)                         \
    FIELD(int32_t, GemsAmount)                                  \
    REF(PremiumCampaignTaskSetConfig, PremiumCampaignTaskSetId, PremiumCampaignTaskSetTable)

// One reward level of a premium campaign, paying GemsAmount at TargetCampaignLevel.
class PremiumCampaignTaskConfig final : public IConfig {
    EMBER_CONFIG_ROW(PremiumCampaignTaskConfig, "premiumCampaignTask", EMBER_PREMIUM_CAMPAIGN_TASK_MEMBERS)
};

}  // namespace Model::Configs
