#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/NamedRewardConfig.h"

namespace Model::Configs {

#define EMBER_CAMPAIGN_MEMBERS(FIELD, REF, IDLIST)          \
    FIELD(std::string, Key)                                 \
    FIELD(int32_t, Level)                                   \
    FIELD(int32_t, Power)                                   \
    FIELD(int32_t, HeroLevel)                               \
    FIELD(std::optional<std::string>, FormationKey)         \
    REF(CurrencyConfig, ExtraCurrencyTypeId, CurrencyTable) \
    FIELD(int32_t, ExtraCurrencyAmount)                     \
    REF(BonusConfig, BonusId, BonusTable)                   \
    REF(NamedRewardConfig, BonusNamedReward, NamedRewardTable)

// One campaign level: the enemy formation (FormationKey) scaled to Power with heroes of
// HeroLevel, and the level's extra reward, paid only with a non-empty ExtraCurrencyTypeId and
// a non-zero ExtraCurrencyAmount. BonusId and BonusNamedReward are stored only: campaign bonuses
// come from "campaignBonus".
class CampaignConfig final : public IConfig {
    EMBER_CONFIG_ROW(CampaignConfig, "campaign", EMBER_CAMPAIGN_MEMBERS)
};

}  // namespace Model::Configs
