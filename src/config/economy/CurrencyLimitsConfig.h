#pragma once
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_CURRENCY_LIMITS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")

// A row of the table "currencyLimits".
class CurrencyLimitsConfig : public IConfig {
    EMBER_CONFIG_ROW(CurrencyLimitsConfig, "currencyLimits", EMBER_CURRENCY_LIMITS_MEMBERS)
};

}  // namespace Model::Configs
