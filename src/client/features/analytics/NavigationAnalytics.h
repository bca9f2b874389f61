#pragma once
// The navigation and technical reports: the window table's openings, the race window's
// leaderboard tabs, lobby page switches, the app going to the background and back, local
// notifications, the handshake and failing named timers.

#include <functional>

#include "client/core/AnalyticsManager.h"

namespace BusEvents {
class EventTimerFailed;
}

namespace Client {
class EventWindowRacePageSwitched;
class EventPageSwitched;
class EventApplicationPauseChanged;
class EventLocalNotificationUserIntent;
class EventLocalNotificationAvailability;
class EventLocalNotificationReceived;
class EventLocalNotificationSet;
class EventHandshakeResponse;
}  // namespace Client

namespace Client::Analytics {

// The window table in the order it is built, by the registered names of the window and popup
// types; levelPayload gives the current battle's level payload for the statistics popup.
AnalyticsOverlayTable BuildWindowTable(std::function<AnalyticsPayload()> levelPayload = nullptr);

class NavigationAnalytics final {
public:
    explicit NavigationAnalytics(AnalyticsManager& manager) : manager_(manager) {}
    ~NavigationAnalytics();
    NavigationAnalytics(const NavigationAnalytics&) = delete;
    NavigationAnalytics& operator=(const NavigationAnalytics&) = delete;

    void SubscribeLocalNotifications();
    void SubscribePages();
    void SubscribeRacePages();
    void SubscribeHandshakeResponse();
    void SubscribeApplicationPauseChanged();
    void SubscribeTimerFailed();

    void OnEventWindowRacePageSwitched(const EventWindowRacePageSwitched& event);
    void OnEventPageSwitched(const EventPageSwitched& event);
    void OnApplicationPauseChanged(const EventApplicationPauseChanged& event);
    void OnEventLocalNotificationPushClicked(const EventLocalNotificationUserIntent& event);
    void OnEventLocalNotificationAvailability(const EventLocalNotificationAvailability& event);
    void OnEventLocalNotificationReceived(const EventLocalNotificationReceived& event);
    void OnEventLocalNotificationSet(const EventLocalNotificationSet& event);
    void OnHandshakeResponse(const EventHandshakeResponse& event);
    void OnTimerFailed(const BusEvents::EventTimerFailed& event);

    // The failure and its nested causes, one per line: our exceptions carry no stack trace.
    static std::string StackTrace(const std::exception_ptr& error);

private:
    enum : unsigned { Notifications = 1, Pages = 2, RacePages = 4, Handshake = 8, Pause = 16, Timers = 32 };

    AnalyticsManager& manager_;
    unsigned subscribed_ = 0;
};

}  // namespace Client::Analytics
