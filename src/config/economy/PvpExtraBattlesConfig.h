#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_PVP_EXTRA_BATTLES_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                          \
    FIELD(int32_t, Index)                                   \
    REF(CurrencyConfig, PriceCurrencyId, CurrencyTable)     \
    FIELD(int32_t, PriceCurrencyAmount)

// The price of the extra arena battle with this Index (from 1) within a limit period.
class PvpExtraBattlesConfig final : public IConfig {
    EMBER_CONFIG_ROW(PvpExtraBattlesConfig, "pvpExtraBattles", EMBER_PVP_EXTRA_BATTLES_MEMBERS)
};

}  // namespace Model::Configs
