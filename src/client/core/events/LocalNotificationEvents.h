/*
 * Holds either the on/off state or a notification config key, fixed when the event is built and
 * read back through const accessors. The three keyed events have the same shape, so only the
 * event's type tells a handler what happened to the notification. Destructors are declared here
 * and defined out of line, so code that creates these events must link those definitions.
 */
#pragma once
// Local notifications, all for analytics.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// The settings switch of notifications.
class EventLocalNotificationAvailability final : public Ember::ClassEvent {
public:
    explicit EventLocalNotificationAvailability(bool isOn)
        : isOn_(isOn) {}
    ~EventLocalNotificationAvailability() override;

    bool IsOn() const { return isOn_; }

private:
    bool isOn_;
};

class EventLocalNotificationSet final : public Ember::ClassEvent {
public:
    // The key is taken by value and moved, so a caller passing a temporary pays for no string
    // copy. An empty key is accepted as it is.
    explicit EventLocalNotificationSet(std::string notificationConfigKey)
        : notificationConfigKey_(std::move(notificationConfigKey)) {}
    ~EventLocalNotificationSet() override;

    // The reference points into the event; a handler that keeps the key for later must copy the
    // string.
    const std::string& NotificationConfigKey() const { return notificationConfigKey_; }

private:
    std::string notificationConfigKey_;
};

class EventLocalNotificationReceived final : public Ember::ClassEvent {
public:
    explicit EventLocalNotificationReceived(std::string notificationConfigKey)
        : notificationConfigKey_(std::move(notificationConfigKey)) {}
    ~EventLocalNotificationReceived() override;

    const std::string& NotificationConfigKey() const { return notificationConfigKey_; }

private:
    std::string notificationConfigKey_;
};

class EventLocalNotificationUserIntent final : public Ember::ClassEvent {
public:
    explicit EventLocalNotificationUserIntent(std::string notificationConfigKey)
        : notificationConfigKey_(std::move(notificationConfigKey)) {}
    ~EventLocalNotificationUserIntent() override;

    const std::string& NotificationConfigKey() const { return notificationConfigKey_; }

private:
    std::string notificationConfigKey_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventLocalNotificationAvailability, "Client.EventLocalNotificationAvailability")
EMBER_TYPE_NAME(Client::EventLocalNotificationSet, "Client.EventLocalNotificationSet")
EMBER_TYPE_NAME(Client::EventLocalNotificationReceived, "Client.EventLocalNotificationReceived")
EMBER_TYPE_NAME(Client::EventLocalNotificationUserIntent, "Client.EventLocalNotificationUserIntent")
