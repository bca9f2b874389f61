#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PVP_EXTRA_BATTLES_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "pvpExtraBattles".
class PvpExtraBattlesConfig : public IConfig {
    EMBER_CONFIG_ROW(PvpExtraBattlesConfig, "pvpExtraBattles", EMBER_PVP_EXTRA_BATTLES_MEMBERS)
};

}  // namespace Model::Configs
