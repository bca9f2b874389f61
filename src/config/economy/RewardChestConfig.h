/*
 * Declares a chest reward row that takes part in the five progress tracks whose interfaces it
 * implements. One member list feeds the row macro, which gives the class the accessors, such as
 * Count() and LocalizationKey(), that its own overrides read.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/RewardTrackOverrides.h"

namespace Model::Configs {

#define EMBER_REWARD_CHEST_MEMBERS(FIELD, REF, IDLIST)         \
    FIELD(std::string, Key, "key")                             \
    FIELD(std::optional<std::string>, LocalizationKey)         \
    FIELD(int32_t, Count)                                      \
    REF(ResourceRewardConfig, ResourceId, ResourceRewardTable) \
    REF(TroopChestConfig, TroopChestId, TroopChestTable)       \
    FIELD(int32_t, TroopChestWeight)                           \
    REF(HeroChestConfig, HeroChestId, HeroChestTable)          \
    FIELD(int32_t, HeroChestWeight)

// Chests, each opened on its own as the troop or the hero chest in proportion to the weights.
class RewardChestConfig : public IConfig,
                          public IRewardBattlePass,
                          public IRewardGloryRoad,
                          public IRewardRoulette,
                          public IRewardLine,
                          public IRewardLibrary {
    EMBER_CONFIG_ROW(RewardChestConfig, "rewardChest", EMBER_REWARD_CHEST_MEMBERS)

    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    // A row without a localization key yields an empty caption key instead of failing.
    std::string CaptionKey() const override { return LocalizationKey().value_or(std::string()); }
    int32_t RewardCount() const override { return Count(); }

private:
    // The hook signatures name Locator unqualified, so the alias must stand above this macro.
    EMBER_REWARD_TRACK_OVERRIDES
};

}  // namespace Model::Configs
