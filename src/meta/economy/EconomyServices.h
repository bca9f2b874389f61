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

namespace SaveData {
class OfferServiceSaveData;
}

// The expiry of the offers is kept; the registry itself follows.
class OfferService : public IOfferService, public Core::ServiceLocation::IServiceLocation {
public:
    // Keeps the locator; the "offers" section is found when first needed.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        serviceLocator_ = &serviceLocator;
    }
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
    // The saved expiry, -1 when the offer has none.
    int64_t GetExpired(const std::string& key) override;
    // Deletes the offer's expiry, so that it no longer expires.
    virtual void RemoveOfferDueDate(const std::string& key);
    virtual void Remove(const std::string& key) {
        (void)key;
        throw Ember::NotImplementedException("OfferService.Remove");
    }

protected:
    SaveData::OfferServiceSaveData& Section();

private:
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::OfferService, "Meta.Managers.OfferService")
