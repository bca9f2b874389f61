#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_MAP_SLOT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                            \
    FIELD(int32_t, CoordX)                                    \
    FIELD(int32_t, CoordY)                                    \
    REF(ResourceConfig, HeaderArt, ResourceTable)

// A place on the expedition map, in the map view's layout units.
class ExpeditionMapSlotConfig final : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionMapSlotConfig, "expeditionMapSlot", EMBER_EXPEDITION_MAP_SLOT_MEMBERS)
};

}  // namespace Model::Configs
