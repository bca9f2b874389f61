#pragma once
#include <cstdint>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

// A rarity grade of units; Order ranks them, higher is rarer.
#define EMBER_RARITY_MEMBERS(FIELD, REF, IDLIST)            \
    FIELD(std::string, Key)                                 \
    FIELD(int32_t, Order)                                   \
    REF(CurrencyConfig, FusePriceCurreny, CurrencyTable)    \
    FIELD(int32_t, FusePrice)                               \
    REF(LocalizationConfig, Name, LocalizationTable)

class RarityConfig final : public IConfig {
    EMBER_CONFIG_ROW(RarityConfig, "rarity", EMBER_RARITY_MEMBERS)
};

}  // namespace Model::Configs
