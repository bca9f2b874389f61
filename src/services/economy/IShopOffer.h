#pragma once
// One registered shop offer of the player: an offer row bound to its saved record. The offer
// rows build them through IShopOfferFactory; the kinds and their operations come with the
// economy feature.

#include <memory>

#include "records/economy/OfferData.h"

namespace Meta::Managers {

class IOfferCriteria;

using ShopOfferRecord = SaveData::OfferData;

class IShopOffer {
public:
    virtual ~IShopOffer() = default;

    virtual bool IsBought() const = 0;
    // The offer's showing condition, or none.
    virtual const IOfferCriteria* Criteria() const = 0;
    // The saved record; RegisteredAt is when the offer was registered.
    virtual const ShopOfferRecord& SaveData() const = 0;

protected:
    IShopOffer() = default;
    IShopOffer(const IShopOffer&) = default;
    IShopOffer& operator=(const IShopOffer&) = default;
};

}  // namespace Meta::Managers
