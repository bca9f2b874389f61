#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One damage tier of a boss fight and what reaching it pays.
#define EMBER_BOSS_BATTLE_REWARD_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                  \
    REF(BossConfig, BossId, BossTable)                       \
    FIELD(int32_t, Damage)                                   \
    FIELD(int32_t, SoftReward)                               \
    FIELD(int32_t, HuntMedalReward)

class BossBattleRewardConfig final : public IConfig {
    EMBER_CONFIG_ROW(BossBattleRewardConfig, "bossBattleReward", EMBER_BOSS_BATTLE_REWARD_MEMBERS)
};

}  // namespace Model::Configs
