#pragma once
// Published when the server accepted a promo code.

#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::Managers {

class EventPromoCodeActivated final : public Ember::ClassEvent {
public:
    explicit EventPromoCodeActivated(std::string promoCode) : PromoCode(std::move(promoCode)) {}
    std::string PromoCode;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventPromoCodeActivated, "Meta.Managers.EventPromoCodeActivated")
