#pragma once
#include <cstdint>

namespace Model::Configs {

class CurrencyConfig;

// An amount of one currency; the currency row is null when the data names none that exists.
struct CurrencyPrice {
    CurrencyConfig* Currency = nullptr;
    int32_t Amount = 0;

    // The price of something given away: no currency, nothing to pay.
    static constexpr CurrencyPrice Free() { return CurrencyPrice{}; }

    friend bool operator==(const CurrencyPrice&, const CurrencyPrice&) = default;
};

}  // namespace Model::Configs
