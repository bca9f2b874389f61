#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_INTERFACE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "interface".
class InterfaceConfig : public IConfig {
    EMBER_CONFIG_ROW(InterfaceConfig, "interface", EMBER_INTERFACE_MEMBERS)
};

}  // namespace Model::Configs
