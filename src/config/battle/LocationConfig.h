#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

#define EMBER_LOCATION_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                        \
    REF(ResourceBundleTemplateConfig, LocationTemplateId, ResourceBundleTemplateTable)

// A battle location that mode levels name, with its scene template.
class LocationConfig final : public IConfig {
    EMBER_CONFIG_ROW(LocationConfig, "location", EMBER_LOCATION_MEMBERS)
};

}  // namespace Model::Configs
