/*
 * Three messages that carry letter news over the event bus, each holding its own copy of the
 * letter's id so that a subscriber needs no access to the mail state. The currency event also
 * carries the placement token under which the delayed currency was booked.
 */
#pragma once

#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/core/PlacementToken.h"

namespace Meta::BusEvents {

// A letter's rewards were paid and the letter consumed.
class EventMailRewardGathered final : public Ember::ClassEvent {
public:
    explicit EventMailRewardGathered(std::string mailId) : MailId(std::move(mailId)) {}
    std::string MailId;
};

class EventMailRemoved final : public Ember::ClassEvent {
public:
    explicit EventMailRemoved(std::string mailId) : MailId(std::move(mailId)) {}
    std::string MailId;
};

// A race letter's currency waits under Placement to be shown.
class EventMailRewardCurrencyDelayed final : public Ember::ClassEvent {
public:
    // Both arguments are taken by value and moved in; the token stays shared with the caller, so a
    // subscriber sees the same token object that the currency was added with.
    EventMailRewardCurrencyDelayed(std::string mailId, Core::PlacementTokenPtr placement)
        : MailId(std::move(mailId)), Placement(std::move(placement)) {}
    std::string MailId;
    Core::PlacementTokenPtr Placement;
};

}  // namespace Meta::BusEvents

EMBER_TYPE_NAME(Meta::BusEvents::EventMailRewardGathered, "Meta.BusEvents.EventMailRewardGathered")
EMBER_TYPE_NAME(Meta::BusEvents::EventMailRemoved, "Meta.BusEvents.EventMailRemoved")
EMBER_TYPE_NAME(Meta::BusEvents::EventMailRewardCurrencyDelayed,
                "Meta.BusEvents.EventMailRewardCurrencyDelayed")
