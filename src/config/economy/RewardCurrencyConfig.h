/*
 * Declares a reward row made of one currency reference and an amount, with hooks for five progress
 * tracks. The plan step reads TypeRef() for the currency to add and Count() for how much.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/RewardTrackOverrides.h"

namespace Model::Configs {

// ResourceId is passed to the views only; what gets granted depends on Type and Count.
#define EMBER_REWARD_CURRENCY_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                        \
    FIELD(std::optional<std::string>, LocalizationKey)    \
    REF(CurrencyConfig, Type, CurrencyTable)              \
    FIELD(int32_t, Count)                                 \
    REF(ResourceRewardConfig, ResourceId, ResourceRewardTable)

// An amount of a currency, granted on any progress track and shown before it is applied.
class RewardCurrencyConfig : public IConfig,
                             public IRewardBattlePass,
                             public IRewardGloryRoad,
                             public IRewardRoulette,
                             public IRewardLine,
                             public IRewardLibrary {
    EMBER_CONFIG_ROW(RewardCurrencyConfig, "rewardCurrency", EMBER_REWARD_CURRENCY_MEMBERS)

    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    std::string CaptionKey() const override { return LocalizationKey().value_or(std::string()); }
    // The plain count, without the roulette coefficient, which reaches the row only as an argument
    // of the roulette hooks.
    int32_t RewardCount() const override { return Count(); }

private:
    EMBER_REWARD_TRACK_OVERRIDES
};

}  // namespace Model::Configs
