#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_RESOURCE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "resource".
class ResourceConfig : public IConfig {
    EMBER_CONFIG_ROW(ResourceConfig, "resource", EMBER_RESOURCE_MEMBERS)
};

}  // namespace Model::Configs
