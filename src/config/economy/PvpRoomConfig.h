#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/PvpRoomGenerationRuleConfig.h"
#include "config/economy/PvpRoomSimulationRuleConfig.h"
#include "config/economy/PvpRoomSimulationTimingConfig.h"

namespace Model::Configs {

// A room of the local room leaderboard, for a band of arena points. Its three rule lists are
// public fields, declared after the list.
#define EMBER_PVP_ROOM_MEMBERS(FIELD, REF, IDLIST)                        \
    FIELD(std::string, Key)                                               \
    FIELD(std::optional<std::string>, Title_Localized)                    \
    FIELD(int32_t, MinPoints)                                             \
    FIELD(int32_t, MaxPoints)                                             \
    FIELD(int32_t, TotalCount)                                            \
    FIELD(std::unique_ptr<PvpRoomSimulationTimingConfig>, SimulationTiming)

// A row of the table "pvpRoom".
class PvpRoomConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpRoomConfig, "pvpRoom", EMBER_PVP_ROOM_MEMBERS)

    // Rules for generating the players of a new leaderboard (JSON "generationRules").
    std::vector<PvpRoomGenerationRuleConfig> GenerationRules;
    // Rules for the players who replace those who left (JSON "settleRules").
    std::vector<PvpRoomGenerationRuleConfig> SettleRules;
    // Rules of the points changes (JSON "simulationRules").
    std::vector<PvpRoomSimulationRuleConfig> SimulationRules;
};

}  // namespace Model::Configs
