#pragma once
// One-time troops offers on top of the registry, and the payout of a paid offer.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"
#include "services/economy/IOneTimeOfferService.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Economy {
struct CurrencyChangeInfo;
}

namespace Meta::Managers {

class IShopOffer;
class ICommandTimeManager;
class OfferService;

// At most one one-time troops offer is registered at a time.
class OneTimeOfferService final : public IOneTimeOfferService, public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Replaces every registered one-time offer, this one included, by a fresh one without expiry.
    void RegisterOneTimeOffer(const std::string& offerKey) override;
    void RemoveExistingOffers();

private:
    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<OfferService> offers_;
    std::shared_ptr<ICommandTimeManager> time_;
};

// Grants a paid offer. Nothing is taken or granted unless the offer's payout checks pass first.
class OfferPayoutService : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // The registered offer, else a fresh unregistered one over a new record (whose writes are
    // not kept), else null.
    std::shared_ptr<IShopOffer> GetForPayout(const std::string& offerKey);
    // A granted in-app purchase.
    virtual void Payout(const std::string& offerKey);
    // A purchase for game currency.
    virtual void Payout(const std::string& offerKey, const Economy::CurrencyChangeInfo& changeInfo);

private:
    void CountPurchase(const IShopOffer& offer);

    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<ICommandTimeManager> time_;
    std::shared_ptr<OfferService> offers_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::OneTimeOfferService, "Meta.Managers.OneTimeOfferService")
EMBER_TYPE_NAME(Meta::Managers::OfferPayoutService, "Meta.Managers.OfferPayoutService")
