/*
 * Plain values VipService hands to the bus publisher once the matching change is in the save data,
 * so a handler that reads the record finds it already updated.
 */
#pragma once
// What the subscriptions tell the client: time was added, a daily bonus was taken.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Meta::BusEvents {

class EventVipActivated final : public Ember::ClassEvent {
public:
    EventVipActivated(std::string subscriptionKey, int64_t endTs)
        : SubscriptionKey(std::move(subscriptionKey)), EndTs(endTs) {}

    std::string SubscriptionKey;
    // The resulting end, not the seconds added: the same value that was just saved.
    int64_t EndTs;
};

class EventVipBonusTaken final : public Ember::ClassEvent {
public:
    explicit EventVipBonusTaken(std::string subscriptionKey) : SubscriptionKey(std::move(subscriptionKey)) {}

    std::string SubscriptionKey;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventVipActivated, "Meta.BusEvents.EventVipActivated")
EMBER_TYPE_NAME(Meta::BusEvents::EventVipBonusTaken, "Meta.BusEvents.EventVipBonusTaken")
