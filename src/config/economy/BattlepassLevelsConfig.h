/*
 * Declares the rows that place rewards on a pass: BattlepassLinkId says which pass, Level and Type
 * say where on it, and RewardId says what is given. The reward is typed as the interface
 * IRewardBattlePass, so one column can point to different kinds of reward rows.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_LEVELS_MEMBERS(FIELD, REF, IDLIST)          \
    FIELD(std::string, Key, "key")                                   \
    REF(BattlepassLinkConfig, BattlepassLinkId, BattlepassLinkTable) \
    FIELD(int32_t, Level)                                            \
    FIELD(std::optional<std::string>, Type)                          \
    REF(IRewardBattlePass, RewardId, RewardBattlepassTable)          \
    FIELD(bool, IsShortcut)                                          \
    FIELD(std::optional<std::string>, PlacementStyle)                \
    FIELD(std::optional<std::string>, EffectStyle)

// One reward of a pass on its free, premium or endless ("loop") track.
class BattlepassLevelsConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassLevelsConfig, "battlepassLevels", EMBER_BATTLEPASS_LEVELS_MEMBERS)
};

}  // namespace Model::Configs
