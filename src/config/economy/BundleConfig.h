#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_BUNDLE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "bundle".
class BundleConfig : public IConfig {
    EMBER_CONFIG_ROW(BundleConfig, "bundle", EMBER_BUNDLE_MEMBERS)
};

}  // namespace Model::Configs
