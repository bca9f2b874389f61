/*
 * Reports how a promo code attempt ended: success pairs the code with what it granted, failure
 * pairs it with an analytics string, and the popup event has no payload. The grant is a plain
 * struct that is filled first and then moved into the success event, which exposes it only as
 * const.
 */
#pragma once
// Promo codes.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/army/SquadData.h"

namespace Model::Configs {
class CurrencyConfig;
class HeroConfig;
}  // namespace Model::Configs

namespace Client {

// What one promo code granted: currencies summed per currency and shards per hero, in the
// order they first came, and the troops in arrival order.
struct PromoCodesResult {
    // The raw config pointers own nothing, so the config objects must outlive every copy of this
    // result.
    Battle::Utils::OrderedCollections::OrderedDictionary<const Model::Configs::CurrencyConfig*, int32_t> Currency;
    // Copying the result shares the squads instead of cloning them. A const result protects the
    // vector but not the squads, which a handler could still modify.
    std::vector<std::shared_ptr<Meta::Army::SquadData>> Troops;
    Battle::Utils::OrderedCollections::OrderedDictionary<const Model::Configs::HeroConfig*, int32_t> Heroes;
};

class EventPromoCodeActivated final : public Ember::ClassEvent {
public:
    EventPromoCodeActivated(std::string promoCode, PromoCodesResult result)
        : promoCode_(std::move(promoCode)), result_(std::move(result)) {}
    ~EventPromoCodeActivated() override;

    const std::string& PromoCode() const { return promoCode_; }
    const PromoCodesResult& Result() const { return result_; }

private:
    std::string promoCode_;
    PromoCodesResult result_;
};

class EventPromoCodeActivationFailed final : public Ember::ClassEvent {
public:
    // Two strings in a row: the code comes first and the analytics action second, and the compiler
    // will not notice a swap.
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

EMBER_TYPE_NAME(Client::EventPromoCodeActivated, "Client.EventPromoCodeActivated")
EMBER_TYPE_NAME(Client::EventPromoCodeActivationFailed, "Client.EventPromoCodeActivationFailed")
EMBER_TYPE_NAME(Client::EventPromoCodePopup, "Client.EventPromoCodePopup")
