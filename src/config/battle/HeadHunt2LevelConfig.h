#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/battle/LocationConfig.h"

namespace Model::Configs {

class HeadHunt2LevelSetConfig;

#define EMBER_HEAD_HUNT2_LEVEL_MEMBERS(FIELD, REF, IDLIST)           \
    FIELD(std::string, Key)                                          \
    REF(HeadHunt2LevelSetConfig, LevelSetId, HeadHunt2LevelSetTable) \
    REF(LocationConfig, LocationId, LocationTable)                   \
    FIELD(int32_t, Order)                                            \
    FIELD(int32_t, Power)                                            \
    FIELD(int32_t, SoftReward)                                       \
    FIELD(int32_t, HardReward)                                       \
    FIELD(std::optional<std::string>, FormationKey)

// One battle of a missions level set: its place in the set (Order), the enemy formation and the
// power it is scaled to, and the currency rewards granted when above 0. The battle input record
// carries Key; LocationId is read by the prewarm only.
class HeadHunt2LevelConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeadHunt2LevelConfig, "headHunt2Level", EMBER_HEAD_HUNT2_LEVEL_MEMBERS)
};

}  // namespace Model::Configs
