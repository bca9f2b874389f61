/*
 * Keeps two views of the offer data current through bus events. The promo service stores flag
 * controllers as offers come and go and answers from them on demand. The placement service
 * recomputes its whole set on each offers change and publishes an event only when the members
 * differ. Both use a flag to subscribe once.
 */
#include "client/ui/shop/services/OfferPlacementService.h"

#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "config/IConfigManager.h"
#include "config/economy/IOffer.h"
#include "config/economy/IPlacementOffer.h"
#include "meta/economy/EconomyServices.h"
#include "records/economy/OfferRegistryEvents.h"
#include "services/economy/IOfferCriteria.h"

namespace Client::Shop {

OfferFlagPromoService::OfferFlagPromoService() = default;

OfferFlagPromoService::~OfferFlagPromoService() { TearDown(); }

void OfferFlagPromoService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    offers_ = serviceLocator.GetInstance<Meta::Managers::OfferService>();
    if (!subscribed_) {
        subscribed_ = true;
        auto& bus = ServiceBus::Instance();
        bus.Subscribe<Meta::BusEvents::EventOfferAdd>(this, &OfferFlagPromoService::OnOfferAdd);
        bus.Subscribe<Meta::BusEvents::EventOfferRemove>(this, &OfferFlagPromoService::OnOfferRemove);
    }
}

void OfferFlagPromoService::InitializeSystem() {
    // Needs Initialize first, which sets offers_. An offer that also arrived through the bus is
    // simply stored again under the same key.
    for (const auto& offer : offers_->GetOffersOfType<Meta::Managers::IShopOffer>()) AddOffer(offer);
}

void OfferFlagPromoService::TearDown() {
    // Makes a second call harmless, which matters because the destructor calls this too.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventOfferAdd>(this, &OfferFlagPromoService::OnOfferAdd);
    bus.Unsubscribe<Meta::BusEvents::EventOfferRemove>(this, &OfferFlagPromoService::OnOfferRemove);
}

void OfferFlagPromoService::AddOffer(const std::shared_ptr<Meta::Managers::IShopOffer>& offer) {
    if (offer == nullptr || offer->OfferConfig() == nullptr) return;
    const auto* controller = offer->GetFlagController();
    if (controller == nullptr) return;
    // The raw controller pointer stays valid because the offer that owns it is stored beside it.
    controllers_.SetItem(offer->OfferConfig()->Key(), Stored(offer, controller));
}

void OfferFlagPromoService::OnOfferAdd(const Meta::BusEvents::EventOfferAdd& event) { AddOffer(event.BankOffer); }

void OfferFlagPromoService::OnOfferRemove(const Meta::BusEvents::EventOfferRemove& event) {
    controllers_.Remove(event.BankOfferKey);
}

bool OfferFlagPromoService::IsDisplayFlag(const IUniversalPurchaseButtonCreatorDataProvider& dataProvider) const {
    if (!dataProvider.IsPromoFlag()) return false;
    for (const auto& [key, stored] : controllers_) {
        if (stored.second->IsDisplayFlag()) return true;
    }
    return false;
}

OfferPlacementService::OfferPlacementService() = default;

OfferPlacementService::~OfferPlacementService() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventOffersChanged>(this,
                                                                                &OfferPlacementService::OnOffersChanged);
    }
}

void OfferPlacementService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    configManager_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<Meta::BusEvents::EventOffersChanged>(this,
                                                                              &OfferPlacementService::OnOffersChanged);
    }
    // Builds the first set at once instead of waiting for an offers change, so subscribers may
    // already receive an event during initialization.
    UpdateActivePlacements();
}

void OfferPlacementService::OnOffersChanged(const Meta::BusEvents::EventOffersChanged&) { UpdateActivePlacements(); }

void OfferPlacementService::UpdateActivePlacements() {
    scratch_.Clear();
    // Without a table the new set stays empty, so placements active before are dropped and
    // announced.
    if (auto* table = configManager_->PlacementOfferTable()) {
        for (const auto& [key, placement] : *table) {
            if (placement->IsAvailableForActivation(*locator_)) scratch_.Add(placement->Config());
        }
    }
    // Sets hold no duplicates, so equal counts plus every new member found means equality. From
    // {A, B} to {B, C} the counts match but C is missing, so the set is replaced; {B, A} counts as
    // unchanged because order is ignored.
    if (scratch_.Count() == activePlacements_.Count()) {
        bool same = true;
        for (const auto* config : scratch_) {
            if (!activePlacements_.Contains(config)) {
                same = false;
                break;
            }
        }
        if (same) return;
    }
    activePlacements_.Clear();
    for (const auto* config : scratch_) activePlacements_.Add(config);
    // Published after the set is refilled, so a handler that reads ActivePlacements sees the new
    // members.
    ServiceBus::Instance().Publish(EventPlacementsChanged());
}

}  // namespace Client::Shop
