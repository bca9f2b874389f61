#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// How one kind of simulated player of a room is made; held only in a room's rule lists.
#define EMBER_PVP_ROOM_GENERATION_RULE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(int32_t, Weight)                                         \
    FIELD(int32_t, MinPoints)                                      \
    FIELD(int32_t, MaxPoints)                                      \
    FIELD(int32_t, MinPower)                                       \
    FIELD(int32_t, MaxPower)                                       \
    FIELD(int32_t, PowerDivider)                                   \
    REF(AvatarSetConfig, AvatarSetId, AvatarSetTable)

class PvpRoomGenerationRuleConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpRoomGenerationRuleConfig, "pvpRoomGenerationRule", EMBER_PVP_ROOM_GENERATION_RULE_MEMBERS)
};

}  // namespace Model::Configs
