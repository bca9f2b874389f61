/*
 * Declares a reward row made of one hero reference and a card count, with hooks for five progress
 * tracks. It has no star column, and the view setup supplies a fixed star value instead.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/RewardTrackOverrides.h"

namespace Model::Configs {

#define EMBER_REWARD_HERO_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key, "key")                     \
    FIELD(std::optional<std::string>, LocalizationKey) \
    REF(HeroConfig, HeroId, HeroTable)                 \
    FIELD(int32_t, Count)

// Cards (shards) of one hero.
class RewardHeroConfig : public IConfig,
                         public IRewardBattlePass,
                         public IRewardGloryRoad,
                         public IRewardRoulette,
                         public IRewardLine,
                         public IRewardLibrary {
    EMBER_CONFIG_ROW(RewardHeroConfig, "rewardHero", EMBER_REWARD_HERO_MEMBERS)

    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    std::string CaptionKey() const override { return LocalizationKey().value_or(std::string()); }
    // Gives the count before any roulette coefficient, so it can be lower than the number a
    // roulette view shows.
    int32_t RewardCount() const override { return Count(); }

private:
    EMBER_REWARD_TRACK_OVERRIDES
};

}  // namespace Model::Configs
