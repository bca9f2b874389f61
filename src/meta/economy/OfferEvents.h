#pragma once
// What the offer kinds tell the client.

#include <memory>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::Managers {
class ICriteriaChecker;
class IShopOffer;
}  // namespace Meta::Managers

namespace Meta::BusEvents {

// An offer's purchase criterion has completed.
class EventOfferCriteriaMet final : public Ember::ClassEvent {
public:
    EventOfferCriteriaMet(const Managers::IShopOffer* offer, std::shared_ptr<Managers::ICriteriaChecker> checker)
        : Offer(offer), Checker(std::move(checker)) {}

    const Managers::IShopOffer* Offer;
    std::shared_ptr<Managers::ICriteriaChecker> Checker;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventOfferCriteriaMet, "Meta.BusEvents.EventOfferCriteriaMet")
