#pragma once
// Promo codes.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

class EventPromoCodeActivationFailed final : public Ember::ClassEvent {
public:
    EventPromoCodeActivationFailed(std::string promoCode, std::string analyticsAction)
        : promoCode_(std::move(promoCode)), analyticsAction_(std::move(analyticsAction)) {}
    ~EventPromoCodeActivationFailed() override;

    const std::string& PromoCode() const { return promoCode_; }
    const std::string& AnalyticsAction() const { return analyticsAction_; }

private:
    std::string promoCode_;
    std::string analyticsAction_;
};

// The promo code popup was filled.
class EventPromoCodePopup final : public Ember::ClassEvent {
public:
    EventPromoCodePopup() = default;
    ~EventPromoCodePopup() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventPromoCodeActivationFailed, "Client.EventPromoCodeActivationFailed")
EMBER_TYPE_NAME(Client::EventPromoCodePopup, "Client.EventPromoCodePopup")
