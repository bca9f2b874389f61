#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "config/battle/ConfigRowMembers.h"

namespace Model::Configs {

#define EMBER_ROULETTE_MEMBERS(FIELD, REF, IDLIST)                           \
    FIELD(std::string, Key)                                                  \
    FIELD(int32_t, StartAt)                                                  \
    FIELD(int32_t, EndAt)                                                    \
    REF(RouletteLinkConfig, RouletteLinkId, RouletteLinkTable)               \
    REF(RouletteRollLinkConfig, RouletteRollLinkId, RouletteRollLinkTable)   \
    REF(OfferCurrencyConfig, RouletteOfferId, OfferCurrencyTable)            \
    REF(OfferCurrencyConfig, RouletteX5OfferId, OfferCurrencyTable)          \
    REF(OfferCurrencyConfig, RouletteOfferHorseshoeId, OfferCurrencyTable)   \
    REF(OfferCurrencyConfig, RouletteX5OfferHorseshoeId, OfferCurrencyTable) \
    REF(HeroConfig, HeroId, HeroTable)

// A wheel with its reward line and its four spin offers; the server activates it by Key.
// StartAt and EndAt are seconds on the command clock, which is 64-bit: widen before comparing.
class RouletteConfig final : public IConfig {
    EMBER_CONFIG_ROW(RouletteConfig, "roulette", EMBER_ROULETTE_MEMBERS)
};

}  // namespace Model::Configs
