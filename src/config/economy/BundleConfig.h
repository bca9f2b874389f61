#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// An asset bundle, by the name the asset delivery loads it under.
#define EMBER_BUNDLE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                      \
    FIELD(std::optional<std::string>, Name)

// A row of the table "bundle".
class BundleConfig final : public IConfig {
    EMBER_CONFIG_ROW(BundleConfig, "bundle", EMBER_BUNDLE_MEMBERS)
};

}  // namespace Model::Configs
