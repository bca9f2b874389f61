#pragma once
// In-game progress notifications: a notifier asks the notification manager to queue a view.

#include <memory>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "services/AbstractInstanceEvent.h"

namespace Client {

// A notification view; declared by the notification manager.
class IUINotification;

class EventNotificationCall final : public Ember::ClassEvent {
public:
    // uniqId only identifies the notification: it is compared by address, never read.
    EventNotificationCall(const void* uniqId, std::shared_ptr<IUINotification> uiNotification)
        : uniqId_(uniqId), uiNotification_(std::move(uiNotification)) {}
    ~EventNotificationCall() override;

    const void* UniqId() const { return uniqId_; }
    const std::shared_ptr<IUINotification>& UINotification() const { return uiNotification_; }

private:
    const void* uniqId_;
    std::shared_ptr<IUINotification> uiNotification_;
};

// The speed-up button of a progress notification; one shared instance.
class EventNotificationCallSpeedup final : public ::BusEvents::AbstractInstanceEvent<EventNotificationCallSpeedup> {
public:
    EventNotificationCallSpeedup() = default;
    ~EventNotificationCallSpeedup() override;
};

// Declared for the protocol; one shared instance, nothing publishes it.
class EventNotificationCallCompleted final
    : public ::BusEvents::AbstractInstanceEvent<EventNotificationCallCompleted> {
public:
    EventNotificationCallCompleted() = default;
    ~EventNotificationCallCompleted() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventNotificationCall, "Client.EventNotificationCall")
EMBER_TYPE_NAME(Client::EventNotificationCallSpeedup, "Client.EventNotificationCallSpeedup")
EMBER_TYPE_NAME(Client::EventNotificationCallCompleted, "Client.EventNotificationCallCompleted")
