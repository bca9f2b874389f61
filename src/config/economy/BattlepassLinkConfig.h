#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BATTLEPASS_LINK_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "battlepassLink".
class BattlepassLinkConfig : public IConfig {
    EMBER_CONFIG_ROW(BattlepassLinkConfig, "battlepassLink", EMBER_BATTLEPASS_LINK_MEMBERS)
};

}  // namespace Model::Configs
