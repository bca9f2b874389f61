#pragma once
// The player's registry of shop offers, as the rows ask it.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class IShopOffer;

class IOfferService : public virtual Core::ServiceLocation::IService {
public:
    // Drops every offer whose saved expiry has passed.
    virtual void RemoveExpiredOffers() = 0;
    // An offer is registered under the key; an empty key is logged and gives false.
    virtual bool HasOffer(const std::string& key) = 0;
    // Registers the offer under its row's key; expireAt is Unix seconds, -1 for no expiry.
    virtual void Add(std::shared_ptr<IShopOffer> offer, int64_t expireAt) = 0;
    // The registered offer under the key, or none.
    virtual std::shared_ptr<IShopOffer> GetOffer(const std::string& key) = 0;
    // The saved expiry of the offer, Unix seconds.
    virtual int64_t GetExpired(const std::string& key) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::IOfferService, "Meta.Managers.IOfferService")
