#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLE_GOLD_LIMIT_STRUCTURE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(int32_t, Campaign)                                          \
    FIELD(int32_t, Arena)                                             \
    FIELD(int32_t, HeadHunt)                                          \
    FIELD(int32_t, Library)

// The most kill gold one battle may pay, per mode (HeadHunt: missions, normal and hard);
// held by the constants row.
class BattleGoldLimitStructureConfig final : public IConfig {
    EMBER_CONFIG_ROW(BattleGoldLimitStructureConfig, "battleGoldLimitStructure",
                     EMBER_BATTLE_GOLD_LIMIT_STRUCTURE_MEMBERS)
};

}  // namespace Model::Configs
