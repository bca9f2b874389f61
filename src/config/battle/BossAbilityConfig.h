#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// One ability of one boss level, with its cooldown at the start of a fight.
#define EMBER_BOSS_ABILITY_MEMBERS(FIELD, REF, IDLIST)        \
    FIELD(std::string, Key)                                   \
    REF(BossLevelConfig, BossLevelId, BossLevelTable)         \
    REF(IAbility, AbilityId, AbilityTable)                    \
    FIELD(int32_t, StartCooldownInSeconds)                    \
    FIELD(bool, ShowInUi)                                     \
    FIELD(bool, ShowInLobbyUi)

class BossAbilityConfig final : public IConfig {
    EMBER_CONFIG_ROW(BossAbilityConfig, "bossAbility", EMBER_BOSS_ABILITY_MEMBERS)
};

}  // namespace Model::Configs
