#pragma once
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// The store product ids of one purchasable item; this client sells by Android.
#define EMBER_SKU_MEMBERS(FIELD, REF, IDLIST)  \
    FIELD(std::string, Key)                    \
    FIELD(std::optional<std::string>, Android) \
    FIELD(std::optional<std::string>, Ios)     \
    FIELD(std::optional<std::string>, Umoney)

// A row of the table "sku".
class SkuConfig final : public IConfig {
    EMBER_CONFIG_ROW(SkuConfig, "sku", EMBER_SKU_MEMBERS)
};

}  // namespace Model::Configs
