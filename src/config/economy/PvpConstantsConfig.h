#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PVP_CONSTANTS_MEMBERS(FIELD, REF, IDLIST)                  \
    REF(AvatarSetConfig, QuickMatchAvatarSetId, AvatarSetTable)          \
    REF(AvatarSetConfig, QuickMatchAvatarResultSetId, AvatarSetTable)    \
    FIELD(int32_t, ArenaHistoryDuartionSec)                              \
    FIELD(int32_t, RequestArenaDefenceAtPeriodInSec)                     \
    FIELD(float, KillGoldMultiplier)                                     \
    FIELD(float, WinBattlePassPoints)                                    \
    REF(HeroConfig, MissingHeroId, HeroTable)                            \
    REF(TroopsConfig, MissingTroopId, TroopsTable)

// The one row of the table "pvpConstants". MissingHeroId and MissingTroopId stand in for
// opponent units whose keys the tables lack.
class PvpConstantsConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpConstantsConfig, "pvpConstants", EMBER_PVP_CONSTANTS_MEMBERS)
};

}  // namespace Model::Configs
