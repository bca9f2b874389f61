#pragma once
// The two price forms of an offer: a store product, or an amount of a game currency.

#include <cstdint>
#include <string_view>

namespace Model::Configs {
class CurrencyConfig;
class SkuConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class IOfferPrice {
public:
    virtual ~IOfferPrice() = default;
    // The price kind's type name, for messages.
    virtual std::string_view TypeName() const = 0;

protected:
    IOfferPrice() = default;
    IOfferPrice(const IOfferPrice&) = default;
    IOfferPrice& operator=(const IOfferPrice&) = default;
};

class OfferPriceInApp final : public IOfferPrice {
public:
    explicit OfferPriceInApp(const Model::Configs::SkuConfig* sku) : Sku(sku) {}
    std::string_view TypeName() const override { return "OfferPriceInApp"; }
    const Model::Configs::SkuConfig* Sku;
};

class OfferPriceCurrency final : public IOfferPrice {
public:
    OfferPriceCurrency(const Model::Configs::CurrencyConfig* currency, int32_t amount)
        : Currency(currency), Amount(amount) {}
    std::string_view TypeName() const override { return "OfferPriceCurrency"; }
    // May be null: a row without a SKU and without a price currency.
    const Model::Configs::CurrencyConfig* Currency;
    int32_t Amount;
};

}  // namespace Meta::Managers
