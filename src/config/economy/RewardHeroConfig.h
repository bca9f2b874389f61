#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/IRewardBattlePass.h"
#include "config/economy/IRewardGloryRoad.h"
#include "config/economy/IRewardLibrary.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/IRewardRoulette.h"

namespace Model::Configs {

#define EMBER_REWARD_HERO_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "rewardHero".
class RewardHeroConfig : public IConfig,
                         public IRewardBattlePass,
                         public IRewardGloryRoad,
                         public IRewardRoulette,
                         public IRewardLine,
                         public IRewardLibrary {
    EMBER_CONFIG_ROW(RewardHeroConfig, "rewardHero", EMBER_REWARD_HERO_MEMBERS)
};

}  // namespace Model::Configs
