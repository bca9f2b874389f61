#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_FACTION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "expeditionFaction".
class ExpeditionFactionConfig : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionFactionConfig, "expeditionFaction", EMBER_EXPEDITION_FACTION_MEMBERS)
};

}  // namespace Model::Configs
