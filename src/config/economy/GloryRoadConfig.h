#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_GLORY_ROAD_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key)                               \
    FIELD(int32_t, Power)                                 \
    REF(IRewardGloryRoad, RewardId, RewardGloryRoadTable) \
    REF(NamedRewardConfig, NamedReward, NamedRewardTable) \
    FIELD(bool, IsShortcut)                               \
    FIELD(std::optional<std::string>, PlacementStyle)     \
    FIELD(std::optional<std::string>, EffectStyle)

// One level of the glory road, reached at the army rating Power. A claimed level whose
// NamedReward the player lacks counts as not claimed.
class GloryRoadConfig final : public IConfig {
    EMBER_CONFIG_ROW(GloryRoadConfig, "gloryRoad", EMBER_GLORY_ROAD_MEMBERS)
};

}  // namespace Model::Configs
