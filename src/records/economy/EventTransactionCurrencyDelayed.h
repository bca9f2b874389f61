#pragma once
// Published once a purchase's currencies are booked as delayed, so the client shows them
// together when that placement is applied.

#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/core/PlacementToken.h"

namespace Meta::BusEvents {

class EventTransactionCurrencyDelayed final : public Ember::ClassEvent {
public:
    EventTransactionCurrencyDelayed(std::string offerKey, Core::PlacementTokenPtr placement)
        : OfferKey(std::move(offerKey)), Placement(std::move(placement)) {}

    std::string OfferKey;
    Core::PlacementTokenPtr Placement;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventTransactionCurrencyDelayed, "Meta.BusEvents.EventTransactionCurrencyDelayed")
