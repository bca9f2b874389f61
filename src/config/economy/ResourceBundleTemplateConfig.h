#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// An object template inside an asset bundle: its name there and the bundle.
#define EMBER_RESOURCE_BUNDLE_TEMPLATE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                        \
    FIELD(std::optional<std::string>, Path)                        \
    REF(BundleConfig, Bundle, BundleTable)

// A row of the table "resourceBundleTemplate".
class ResourceBundleTemplateConfig final : public IConfig {
    EMBER_CONFIG_ROW(ResourceBundleTemplateConfig, "resourceBundleTemplate",
                     EMBER_RESOURCE_BUNDLE_TEMPLATE_MEMBERS)
};

}  // namespace Model::Configs
