#pragma once
// One registered shop offer of the player: an offer row bound to its saved record. The offer
// rows build them through IShopOfferFactory; the kinds and their operations come with the
// economy feature.

namespace Meta::Managers {

class IShopOffer {
public:
    virtual ~IShopOffer() = default;

protected:
    IShopOffer() = default;
    IShopOffer(const IShopOffer&) = default;
    IShopOffer& operator=(const IShopOffer&) = default;
};

}  // namespace Meta::Managers
