/*
 * Declares a plain data row of integer arena scores, with a points and a factor value for winning
 * and losing on either side.
 */
#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// Adding a REF here also means including that row type's header in the source file, since the
// declaration needs referenced types complete.
#define EMBER_PVP_BATTLE_POINT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                         \
    FIELD(int32_t, MaxPoints)                              \
    FIELD(int32_t, AttackWinPoints)                        \
    FIELD(int32_t, AttackWinFactor)                        \
    FIELD(int32_t, AttackLosePoints)                       \
    FIELD(int32_t, AttackLoseFactor)                       \
    FIELD(int32_t, DefenceWinPoints)                       \
    FIELD(int32_t, DefenceWinFactor)                       \
    FIELD(int32_t, DefenceLosePoints)                      \
    FIELD(int32_t, DefenceLoseFactor)

// The arena point changes of attack and defence results, up to MaxPoints.
class PvpBattlePointConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpBattlePointConfig, "pvpBattlePoint", EMBER_PVP_BATTLE_POINT_MEMBERS)
};

}  // namespace Model::Configs
