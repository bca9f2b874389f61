#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/RewardTrackOverrides.h"

namespace Model::Configs {

#define EMBER_REWARD_TROOPS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                      \
    FIELD(std::optional<std::string>, LocalizationKey)  \
    REF(TroopsConfig, TroopsId, TroopsTable)            \
    FIELD(int32_t, Stars)                               \
    FIELD(int32_t, Count)                               \
    REF(OfferTroopsConfig, GiveOfferId, OfferTroopsTable)

// Squads of one troop type at one level; a glory road grant may open a one-time offer.
class RewardTroopsConfig : public IConfig,
                           public IRewardBattlePass,
                           public IRewardGloryRoad,
                           public IRewardRoulette,
                           public IRewardLine,
                           public IRewardLibrary {
    EMBER_CONFIG_ROW(RewardTroopsConfig, "rewardTroops", EMBER_REWARD_TROOPS_MEMBERS)

    using Locator = Meta::Core::ServiceLocation::IServiceLocator;

    std::string CaptionKey() const override { return LocalizationKey().value_or(std::string()); }
    int32_t RewardCount() const override { return Count(); }

    // The level row granted: Stars in the troop type's levels. Throws when there is none.
    const TroopsLevelConfig& GrantedLevel() const;

private:
    EMBER_REWARD_TRACK_OVERRIDES
};

}  // namespace Model::Configs
