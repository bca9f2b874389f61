#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A cap on how far additions may raise one currency's balance. One row per currency is
// the limit service's rule, not the table's.
#define EMBER_CURRENCY_LIMITS_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                               \
    REF(CurrencyConfig, Currency, CurrencyTable)          \
    FIELD(int32_t, Limit)

// A row of the table "currencyLimits".
class CurrencyLimitsConfig final : public IConfig {
    EMBER_CONFIG_ROW(CurrencyLimitsConfig, "currencyLimits", EMBER_CURRENCY_LIMITS_MEMBERS)
};

}  // namespace Model::Configs
