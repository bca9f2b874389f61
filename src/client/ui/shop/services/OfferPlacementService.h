#pragma once
// Two small offer services: the promo-flag controllers of the registered offers, which decide
// whether a price button shows the promo flag, and the set of offer placements that can show
// now, announced whenever it changes. Main thread only.

#include <memory>
#include <string>
#include <utility>

#include "base/TypeName.h"
#include "client/core/IActiveOfferPlacements.h"
#include "math/OrderedDictionary.h"
#include "math/OrderedHashSet.h"
#include "services/IServiceLocator.h"

namespace Meta::BusEvents {
struct EventOfferAdd;
struct EventOfferRemove;
struct EventOffersChanged;
}  // namespace Meta::BusEvents
namespace Meta::Managers {
class IOfferFlagController;
class IShopOffer;
class OfferService;
}  // namespace Meta::Managers
namespace Model::Configs {
class IConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Client {
class IUniversalPurchaseButtonCreatorDataProvider;
}

namespace Client::Shop {

class OfferFlagPromoService final : public Meta::Core::ServiceLocation::IServiceLocation,
                                    public Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    OfferFlagPromoService();
    ~OfferFlagPromoService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Adds every registered shop offer.
    void InitializeSystem();
    void TearDown() override;

    // False without the provider's promo flag; else whether any stored controller displays,
    // whichever offer it belongs to.
    bool IsDisplayFlag(const IUniversalPurchaseButtonCreatorDataProvider& dataProvider) const;

    // An offer with a controller is stored under its row's key; a later one of the same key
    // replaces it.
    void AddOffer(const std::shared_ptr<Meta::Managers::IShopOffer>& offer);
    void OnOfferAdd(const Meta::BusEvents::EventOfferAdd& event);
    void OnOfferRemove(const Meta::BusEvents::EventOfferRemove& event);
    int32_t Count() const { return controllers_.Count(); }

private:
    // The offer is kept with its controller, which it owns.
    using Stored = std::pair<std::shared_ptr<Meta::Managers::IShopOffer>, const Meta::Managers::IOfferFlagController*>;

    std::shared_ptr<Meta::Managers::OfferService> offers_;
    Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Stored> controllers_;
    bool subscribed_ = false;
};

class OfferPlacementService final : public Meta::Core::ServiceLocation::IServiceLocation,
                                    public IActiveOfferPlacements {
public:
    using PlacementSet = IActiveOfferPlacements::PlacementSet;

    OfferPlacementService();
    ~OfferPlacementService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Publishes EventPlacementsChanged only when the set differs.
    void UpdateActivePlacements();
    void OnOffersChanged(const Meta::BusEvents::EventOffersChanged& event);
    const PlacementSet& ActivePlacements() const override { return activePlacements_; }

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    PlacementSet activePlacements_;
    PlacementSet scratch_;
    bool subscribed_ = false;
};

}  // namespace Client::Shop

EMBER_TYPE_NAME(Client::Shop::OfferFlagPromoService, "Client.Shop.OfferFlagPromoService")
EMBER_TYPE_NAME(Client::Shop::OfferPlacementService, "Client.Shop.OfferPlacementService")
