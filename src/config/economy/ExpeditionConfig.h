#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_EXPEDITION_MEMBERS(FIELD, REF, IDLIST)                \
    FIELD(std::string, Key, "key")                                  \
    REF(ExpeditionFactionConfig, FactionId, ExpeditionFactionTable) \
    FIELD(bool, IsTutorial)

// A row of the table "expedition".
class ExpeditionConfig : public IConfig {
    EMBER_CONFIG_ROW(ExpeditionConfig, "expedition", EMBER_EXPEDITION_MEMBERS)
};

}  // namespace Model::Configs
