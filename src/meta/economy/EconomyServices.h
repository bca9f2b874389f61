#pragma once
// The economy feature's services as the rule commands call them. Their behaviour comes with
// the economy feature; until then each member fails loudly.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/economy/CardChestService.h"
#include "services/IServiceLocator.h"
#include "services/economy/IOfferService.h"

namespace Model::Configs {
class TroopsConfig;
}

namespace Meta::Managers {

class IShopOffer;

class OfferService : public IOfferService {
public:
    void RemoveExpiredOffers() override {
        throw Ember::NotImplementedException("OfferService.RemoveExpiredOffers");
    }
    bool HasOffer(const std::string& key) override {
        (void)key;
        throw Ember::NotImplementedException("OfferService.HasOffer");
    }
    void Add(std::shared_ptr<IShopOffer> offer, int64_t expireAt) override {
        (void)offer;
        (void)expireAt;
        throw Ember::NotImplementedException("OfferService.Add");
    }
    std::shared_ptr<IShopOffer> GetOffer(const std::string& key) override {
        (void)key;
        throw Ember::NotImplementedException("OfferService.GetOffer");
    }
    int64_t GetExpired(const std::string& key) override {
        (void)key;
        throw Ember::NotImplementedException("OfferService.GetExpired");
    }
    virtual void Remove(const std::string& key) {
        (void)key;
        throw Ember::NotImplementedException("OfferService.Remove");
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::OfferService, "Meta.Managers.OfferService")
