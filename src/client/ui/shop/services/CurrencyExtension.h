#pragma once
// Small questions about currencies and offers that the shop's views ask.

#include <cstdint>

namespace Model::Configs {
class CurrencyConfig;
}

namespace Meta::Managers {
class IPlayerWalletManager;
class IShopOffer;
}  // namespace Meta::Managers

namespace Client::Shop {

struct CurrencyExtension {
    // Never for an uncapped currency (MaxValue below 1); else whether the shown amount plus
    // amountToAdd passes MaxValue.
    static bool IsOverLimit(const Model::Configs::CurrencyConfig& currency, int32_t amountToAdd,
                            Meta::Managers::IPlayerWalletManager& wallet);
};

struct IShopOfferExtensions {
    // A currency price of exactly 0.
    static bool IsFree(const Meta::Managers::IShopOffer& offer);
};

}  // namespace Client::Shop
