#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// How one boss presents one ability description: on the fight panel, on the boss screens,
// and as active or passive.
#define EMBER_BOSS_ABILITY_INFO_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key)                                      \
    REF(BossConfig, BossId, BossTable)                           \
    REF(AbilityInfoConfig, AbilityInfoId, AbilityInfoTable)      \
    FIELD(bool, ShowInBattleUi)                                  \
    FIELD(bool, ShowInLobbyUi)                                   \
    FIELD(bool, IsActive)

class BossAbilityInfoConfig final : public IConfig {
    EMBER_CONFIG_ROW(BossAbilityInfoConfig, "bossAbilityInfo", EMBER_BOSS_ABILITY_INFO_MEMBERS)
};

}  // namespace Model::Configs
