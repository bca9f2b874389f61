#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_MEMBERS(FIELD, REF, IDLIST)                          \
    FIELD(std::string, Key, "key")                                            \
    REF(ExpeditionFactionConfig, FactionId, ExpeditionFactionTable)           \
    REF(ExpeditionMapSlotConfig, MapSlotId, ExpeditionMapSlotTable)           \
    REF(LocalizationConfig, Description, LocalizationTable)                   \
    REF(ExpeditionTaskSetConfig, ExpeditionTaskSetId, ExpeditionTaskSetTable) \
    FIELD(bool, IsTutorial)

// An expedition that can appear on the map: its faction, slot and the tasks offered.
class ExpeditionConfig final : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionConfig, "expedition", EMBER_EXPEDITION_MEMBERS)
};

}  // namespace Model::Configs
