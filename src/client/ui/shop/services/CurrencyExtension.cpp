/*
 * Answers two questions about shop data without changing it: whether an amount fits under a
 * currency's cap, and whether an offer costs nothing.
 */
#include "client/ui/shop/services/CurrencyExtension.h"

#include "config/economy/CurrencyConfig.h"
#include "services/economy/IOfferPrice.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IShopOffer.h"

namespace Client::Shop {

bool CurrencyExtension::IsOverLimit(const Model::Configs::CurrencyConfig& currency, int32_t amountToAdd,
                                    Meta::Managers::IPlayerWalletManager& wallet) {
    if (currency.MaxValue() < 1) return false;
    // With a cap of 100 and 95 held, 5 more is allowed and 6 is over.
    return static_cast<int64_t>(currency.MaxValue()) - wallet.Get(currency) < amountToAdd;
}

bool IShopOfferExtensions::IsFree(const Meta::Managers::IShopOffer& offer) {
    // The cast gives null for a missing or non-currency price, so neither counts as free.
    const auto* price = dynamic_cast<const Meta::Managers::OfferPriceCurrency*>(offer.Price());
    return price != nullptr && price->Amount == 0;
}

}  // namespace Client::Shop
