#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_RESOURCE_BUNDLE_TEMPLATE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "resourceBundleTemplate".
class ResourceBundleTemplateConfig : public IConfig {
    EMBER_CONFIG_ROW(ResourceBundleTemplateConfig, "resourceBundleTemplate",
                     EMBER_RESOURCE_BUNDLE_TEMPLATE_MEMBERS)
};

}  // namespace Model::Configs
