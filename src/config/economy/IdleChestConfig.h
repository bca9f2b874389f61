#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_IDLE_CHEST_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "idleChest".
class IdleChestConfig : public IConfig {
    EMBER_CONFIG_ROW(IdleChestConfig, "idleChest", EMBER_IDLE_CHEST_MEMBERS)
};

}  // namespace Model::Configs
