#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BS_TOWER_ID_MEMBERS(FIELD, REF, IDLIST) FIELD(std::string, Key)

// A tower type, named by the level maps and the tower level rows.
class BsTowerIdConfig final : public IConfig {
    EMBER_CONFIG_ROW(BsTowerIdConfig, "bsTowerId", EMBER_BS_TOWER_ID_MEMBERS)
};

}  // namespace Model::Configs
