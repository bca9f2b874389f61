#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"
#include "config/economy/CurrencyConfig.h"

namespace Model::Configs {

#define EMBER_STAGE_PVE_ATTEMPT_PRICE_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key)                                       \
    FIELD(int32_t, AttemptNumber)                                 \
    REF(CurrencyConfig, PriceCurrencyId, CurrencyTable)           \
    FIELD(int32_t, PriceCurrencyAmount)

// The price of a numbered attempt at a PvE stage; only the prewarm reads it.
class StagePveAttemptPriceConfig final : public IConfig {
    EMBER_CONFIG_ROW(StagePveAttemptPriceConfig, "stagePveAttemptPrice",
                     EMBER_STAGE_PVE_ATTEMPT_PRICE_MEMBERS)
};

}  // namespace Model::Configs
