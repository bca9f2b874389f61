#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// An asset among the client's built-in resources, by its path there.
#define EMBER_RESOURCE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                        \
    FIELD(std::optional<std::string>, TemplatePath)

// A row of the table "resource".
class ResourceConfig final : public IConfig {
    EMBER_CONFIG_ROW(ResourceConfig, "resource", EMBER_RESOURCE_MEMBERS)
};

}  // namespace Model::Configs
