#pragma once
// Published when a schedule opens an offer, with the window it is open for.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"

namespace Meta::Managers {
class IShopOffer;
}

namespace Meta::BusEvents {

struct EventOfferScheduled {
    std::shared_ptr<Managers::IShopOffer> Offer;
    // Unix seconds.
    int64_t StartAt = 0;
    int64_t ExpireAt = 0;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventOfferScheduled, "Meta.BusEvents.EventOfferScheduled")
