#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_MAP_SLOT_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "expeditionMapSlot".
class ExpeditionMapSlotConfig : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionMapSlotConfig, "expeditionMapSlot", EMBER_EXPEDITION_MAP_SLOT_MEMBERS)
};

}  // namespace Model::Configs
