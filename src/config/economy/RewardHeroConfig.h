#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IRewardBattlePass.h"
#include "config/economy/IRewardGloryRoad.h"
#include "config/economy/IRewardLibrary.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/IRewardRoulette.h"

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
    int32_t RewardCount() const override { return Count(); }

private:
    void SetupRewardView(IUIReward& view) const override;
    void SetupRouletteView(IUIReward& view, int32_t multiplyCoeff) const override;
    void GrantBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType, int32_t level,
                         bool isPremium) const override;
    void CheckBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType, int32_t level,
                         bool isPremium) const override;
    void GrantGloryRoad(Locator& locator, int32_t level) const override;
    void ReachGloryRoad(Locator& locator) const override;
    void CheckGloryRoad(Locator& locator, int32_t level) const override;
    void GrantRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const override;
    void CheckRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const override;
    void GrantLine(Locator& locator, Meta::Progression::RewardLineSource source,
                   int32_t level) const override;
    void CheckLine(Locator& locator, Meta::Progression::RewardLineSource source,
                   int32_t level) const override;
    void GrantLibrary(Locator& locator, int32_t floor) const override;
    void CheckLibrary(Locator& locator, int32_t floor) const override;
};

}  // namespace Model::Configs
