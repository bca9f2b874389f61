#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

#define EMBER_CAMPAIGN_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                              \
    REF(CurrencyConfig, CurrencyInWalletId, CurrencyTable)

// A kind of campaign chest; the chest manager keeps its opened count and opening time under
// Key, and CurrencyInWalletId counts the chests of the kind the player holds.
class CampaignChestConfig final : public IConfig {
    EMBER_CONFIG_ROW(CampaignChestConfig, "campaignChest", EMBER_CAMPAIGN_CHEST_MEMBERS)
};

}  // namespace Model::Configs
