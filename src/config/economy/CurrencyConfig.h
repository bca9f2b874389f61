#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A wallet currency: how it grows with time, its cap, and the currency its excess over the
// cap converts into (which may be the currency itself).
#define EMBER_CURRENCY_MEMBERS(FIELD, REF, IDLIST)        \
    FIELD(std::string, Key)                               \
    FIELD(std::optional<std::string>, NameForAnalytics)   \
    FIELD(int32_t, EnumKey)                               \
    FIELD(int32_t, EmitItemTypeKey)                       \
    FIELD(int32_t, GenerationLimit)                       \
    FIELD(int32_t, GenerationIntervalInSeconds)           \
    FIELD(int32_t, MaxValue)                              \
    FIELD(int32_t, ConversionRatio)                       \
    REF(CurrencyConfig, ConversionCurrency, CurrencyTable)

// A row of the table "currency".
class CurrencyConfig final : public IConfig {
    EMBER_CONFIG_ROW(CurrencyConfig, "currency", EMBER_CURRENCY_MEMBERS)
};

}  // namespace Model::Configs
