#pragma once
// The texts of a store-price button's crossed-out look: the store's own price, and the price
// times a multiplier with the currency's symbol, or its ISO code where the price font cannot
// draw the symbol.

#include <memory>
#include <string>

#include "platform/sdk/StoreService.h"

namespace Platform {
class FontAsset;
}

namespace Client {

class IPriceCaptionResolver {
public:
    virtual ~IPriceCaptionResolver();
    virtual std::string GetPrice() const = 0;
    virtual std::string GetStrokedPrice() const = 0;
};

class PriceCaptionResolverMultiplier : public IPriceCaptionResolver {
public:
    // One of the fonts is set: the plain one of a plain label, else the rich-text one.
    PriceCaptionResolverMultiplier(Platform::StorePrice price, std::shared_ptr<const Platform::FontAsset> plainFont,
                                   std::shared_ptr<const Platform::FontAsset> richTextFont, double multiplier);
    ~PriceCaptionResolverMultiplier() override;

    std::string GetPrice() const override;
    std::string GetStrokedPrice() const override;

private:
    Platform::StorePrice price_;
    std::shared_ptr<const Platform::FontAsset> plainFont_;
    std::shared_ptr<const Platform::FontAsset> richTextFont_;
    double multiplier_;
};

class PriceCaptionResolverX2Stroke final : public PriceCaptionResolverMultiplier {
public:
    static constexpr double Multiplier = 2.0;

    PriceCaptionResolverX2Stroke(Platform::StorePrice price, std::shared_ptr<const Platform::FontAsset> plainFont,
                                 std::shared_ptr<const Platform::FontAsset> richTextFont);
    ~PriceCaptionResolverX2Stroke() override;
};

}  // namespace Client
