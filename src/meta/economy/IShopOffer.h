#pragma once
// One registered shop offer of the player: an offer row bound to its saved record. The offer
// rows build them (IOffer::CreateOffer); the offer kinds and their members come with the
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
