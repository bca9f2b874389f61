#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_SKU_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "sku".
class SkuConfig : public IConfig {
    EMBER_CONFIG_ROW(SkuConfig, "sku", EMBER_SKU_MEMBERS)
};

}  // namespace Model::Configs
