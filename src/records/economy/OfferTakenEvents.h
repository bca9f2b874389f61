/*
 * Defines three events of the same shape, each carrying a pointer to the config row behind a
 * purchase. The separate types let a listener tell the offers apart without inspecting the row.
 */
#pragma once
// Published once a subscription or trial offer has paid out, with the row that was bought.

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
// Forward declarations are enough because only pointers are stored; code that reads a row must
// include its config header.
class OfferDaruvDemoConfig;
class OfferSubscriptionConfig;
class OfferVipDemoConfig;
}  // namespace Model::Configs

namespace Meta::BusEvents {

class EventOfferSubscriptionTaked final : public Ember::ClassEvent {
public:
    explicit EventOfferSubscriptionTaked(const Model::Configs::OfferSubscriptionConfig* offer) : Offer(offer) {}

    // Not owned: the event neither copies nor frees the row, so the row has to outlive every use
    // of the event.
    const Model::Configs::OfferSubscriptionConfig* Offer;
};

class EventOfferDaruvDemoTaked final : public Ember::ClassEvent {
public:
    explicit EventOfferDaruvDemoTaked(const Model::Configs::OfferDaruvDemoConfig* offer) : Offer(offer) {}

    const Model::Configs::OfferDaruvDemoConfig* Offer;
};

class EventOfferVipDemoTaked final : public Ember::ClassEvent {
public:
    explicit EventOfferVipDemoTaked(const Model::Configs::OfferVipDemoConfig* offer) : Offer(offer) {}

    const Model::Configs::OfferVipDemoConfig* Offer;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventOfferSubscriptionTaked, "Meta.BusEvents.EventOfferSubscriptionTaked")
EMBER_TYPE_NAME(Meta::BusEvents::EventOfferDaruvDemoTaked, "Meta.BusEvents.EventOfferDaruvDemoTaked")
EMBER_TYPE_NAME(Meta::BusEvents::EventOfferVipDemoTaked, "Meta.BusEvents.EventOfferVipDemoTaked")
