/*
 * Describes a head-hunt level row, which points to its mode by HeadHuntModeId.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// Forward declared because the mode's header includes this one.
class HeadHuntModeConfig;

// Level is the key in the mode's Levels map, so it must be unique within one mode; two modes may
// both have a level 3.
#define EMBER_HEAD_HUNT_LEVEL_MEMBERS(FIELD, REF, IDLIST)      \
    FIELD(std::string, Key)                                    \
    REF(HeadHuntModeConfig, HeadHuntModeId, HeadHuntModeTable) \
    FIELD(int32_t, Level)                                      \
    FIELD(int32_t, Power)                                      \
    FIELD(int32_t, SoftReward)                                 \
    FIELD(int32_t, HardReward)                                 \
    FIELD(std::optional<std::string>, FormationKey)

// A level of a first-form head-hunt mode.
class HeadHuntLevelConfig final : public IConfig {
    EMBER_CONFIG_ROW(HeadHuntLevelConfig, "headHuntLevel", EMBER_HEAD_HUNT_LEVEL_MEMBERS)
};

}  // namespace Model::Configs
