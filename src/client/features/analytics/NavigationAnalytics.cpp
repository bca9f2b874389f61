/*
 * Turns window openings and application events into analytics reports. BuildWindowTable makes the
 * lookup from a window's registered type name to its entry: a name, the event to send and a
 * builder that makes the payload from the metadata the window opened with. NavigationAnalytics is
 * the bus listener beside it: a Subscribe call attaches one group of handlers and sets that
 * group's bit in subscribed_, and the destructor detaches the groups whose bit is set. Handlers
 * send their report straight to MetricsWrapper, except the timer failure, which goes through the
 * manager. The manager is held by reference, so it must outlive this object.
 */
#include "client/features/analytics/NavigationAnalytics.h"

#include <exception>
#include <optional>
#include <string>

#include "base/ExceptionText.h"
#include "battle/world/BusEvents.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/EventHandshakeResponse.h"
#include "client/core/events/LocalNotificationEvents.h"
#include "client/core/events/WindowEvents.h"

namespace Client::Analytics {

namespace {

// Shared by the table entries and the race tab report, so both arrive under one event name and
// differ by "Name".
constexpr const char* WindowOpen = "window_open";

// For windows whose name is fixed: the metadata is ignored and the payload holds "Name" alone.
// DefaultWindowOpen("vip") reports window_open with Name = vip. The name is captured by value
// because the builder lives on in the table after this call returns.
AnalyticsOverlayEntry DefaultWindowOpen(const std::string& windowName) {
    return {windowName, WindowOpen, [windowName](const AnalyticsOverlayMetadata&) {
                return std::optional(AnalyticsPayload{{"Name", windowName}});
            }};
}

// "Name" goes in first and the metadata is added with TryAdd, so a metadata entry that is also
// called "Name" cannot replace the window's own name. Null metadata gives the name alone.
AnalyticsPayload WindowOpenEnhanceWithMetadata(const AnalyticsOverlayMetadata* metadata, const std::string& name) {
    AnalyticsPayload payload{{"Name", name}};
    if (metadata != nullptr) {
        for (const auto& [key, value] : metadata->Payload) payload.TryAdd(key, value);
    }
    return payload;
}

// "source" is present even without metadata, then as null, so an opening with no known source
// differs from one whose source is an empty text.
AnalyticsPayload BankOpenEnhance(const AnalyticsOverlayMetadata* metadata, const char* type) {
    return {{"source", metadata != nullptr ? AnalyticsValue(metadata->Source) : AnalyticsValue(nullptr)},
            {"type", type}};
}

}  // namespace

AnalyticsOverlayTable BuildWindowTable(std::function<AnalyticsPayload()> levelPayload) {
    // The manager hands the builders the metadata the window opened with; an empty one stands
    // for none, so the builders that must tell the two apart look at what it holds.
    AnalyticsOverlayTable table;
    const auto add = [&table](const char* type, AnalyticsOverlayEntry entry) { table.emplace(type, std::move(entry)); };
    // A builder factory: the outer lambda fixes the bank type, the inner one runs at each opening.
    // The inner one keeps the bare pointer, not a copy of the text, so pass string literals, which
    // outlive the table.
    const auto bank = [](const char* type) {
        return [type](const AnalyticsOverlayMetadata& metadata) {
            // Metadata equal to a default-constructed one counts as none, which turns "source"
            // into null instead of the empty object's Source.
            const bool none = metadata == AnalyticsOverlayMetadata{};
            return std::optional(BankOpenEnhance(none ? nullptr : &metadata, type));
        };
    };
    // Needs no test for empty metadata: with no payload entries there is nothing to add, and the
    // result is just the fixed name. The pointer it captures must be a literal, as for the bank.
    const auto named = [](const char* name) {
        return [name](const AnalyticsOverlayMetadata& metadata) {
            return std::optional(WindowOpenEnhanceWithMetadata(&metadata, name));
        };
    };
    // For popups whose analytics name is known only to the code that opens them. The value under
    // WindowNameField becomes "Name" and the other metadata entries follow it; without that field
    // the builder answers with no payload at all. The return type is spelled out because the two
    // returns have different types.
    const auto namedByMetadata = [](const AnalyticsOverlayMetadata& metadata) -> std::optional<AnalyticsPayload> {
        for (const auto& [key, value] : metadata.Payload) {
            if (key == AnalyticsOverlayMetadata::WindowNameField) return WindowOpenEnhanceWithMetadata(&metadata, value);
        }
        return std::nullopt;
    };
    // Copies the metadata unchanged and adds no "Name", so whoever opens the window has to put the
    // name into the metadata.
    const auto asIs = [](const AnalyticsOverlayMetadata& metadata) {
        AnalyticsPayload payload;
        for (const auto& [key, value] : metadata.Payload) payload.Set(key, value);
        return std::optional(payload);
    };

    // The two bank windows send bank_open rather than window_open, and "type" tells the full bank
    // from the small one.
    add("UIWindowBank", {"bank", "bank_open", bank("main")});
    add("UIWindowBankMini", {"mini_bank", "bank_open", bank("mini")});
    add("UIWindowVip", DefaultWindowOpen("vip"));
    add("UIWindowX4Coins", DefaultWindowOpen("daruv"));
    add("UIWindowHeadHunt2", DefaultWindowOpen("headHunt2"));
    add("UIWindowGloryRoad", DefaultWindowOpen("gloryRoad"));
    add("UIWindowBattlePassAndQuests", DefaultWindowOpen("normalBattlePassProgression"));
    add("UIWindowBattlePassArena", DefaultWindowOpen("arenaBattlePassProgression"));
    // levelPayload is copied into the builder and called when the popup opens, not when the table
    // is built, so the report describes the battle of that moment. Without a function the payload
    // is empty but still present.
    add("UIPopupBattleReport", {"battle_report", "open_statistic", [levelPayload](const AnalyticsOverlayMetadata&) {
                                    return std::optional(levelPayload ? levelPayload() : AnalyticsPayload{});
                                }});
    add("UIPopupSettings", DefaultWindowOpen("settings"));
    add("UIPopupLanguages", DefaultWindowOpen("languages"));
    add("UIPopupProfile", DefaultWindowOpen("profile"));
    add("UIPopupTroopInfo", {"troop_info", WindowOpen, named("troopInfo")});
    add("UIPopupPvpRewards", DefaultWindowOpen("pvpReward"));
    add("UIPopupBoxList", DefaultWindowOpen("boxList"));
    add("UIPopupPause", DefaultWindowOpen("pause"));
    add("UIPopupAvailableHeroes", DefaultWindowOpen("availableHeroes"));
    add("UIPopupMail", DefaultWindowOpen("mail"));
    add("UIPopupMailMessage", DefaultWindowOpen("mailMessage"));
    add("UIPopupExtraArenaBattle", {"extra_arena_battle", WindowOpen, named("extraArenaBattle")});
    add("UIPopupLongText", {"long_text", WindowOpen, namedByMetadata});
    add("UIPopupDescription", {"description", WindowOpen, namedByMetadata});
    add("UIPopupRouletteInfo", DefaultWindowOpen("info_roulette"));
    add("UIPopupLibraryInfo", DefaultWindowOpen("info_library"));
    add("UIPopupBrambleSiegeTraining", DefaultWindowOpen("info_bramble_siege_training"));
    add("UIPopupHonorHuntRankingRewards", DefaultWindowOpen("info_honor_hunt"));
    add("UIPopupRaceRules", DefaultWindowOpen("info_race"));
    add("UIPopupBattlePassOffer", DefaultWindowOpen("normalBattlePassOffer"));
    add("UIPopupBattlePassArenaOffer", DefaultWindowOpen("arenaBattlePassOffer"));
    add("UIPopupBattlePassOfferLevels", {"window_name_in_metadata", WindowOpen, asIs});
    return table;
}

// The bus was given this object's address, so each group that was subscribed has to be removed
// before the object goes. A new handler must be added both to its Subscribe method and here.
NavigationAnalytics::~NavigationAnalytics() {
    auto& bus = ServiceBus::Instance();
    if (subscribed_ & Notifications) {
        bus.Unsubscribe<EventLocalNotificationUserIntent>(this, &NavigationAnalytics::OnEventLocalNotificationPushClicked);
        bus.Unsubscribe<EventLocalNotificationAvailability>(this,
                                                            &NavigationAnalytics::OnEventLocalNotificationAvailability);
        bus.Unsubscribe<EventLocalNotificationReceived>(this, &NavigationAnalytics::OnEventLocalNotificationReceived);
        bus.Unsubscribe<EventLocalNotificationSet>(this, &NavigationAnalytics::OnEventLocalNotificationSet);
    }
    if (subscribed_ & Pages) bus.Unsubscribe<EventPageSwitched>(this, &NavigationAnalytics::OnEventPageSwitched);
    if (subscribed_ & RacePages) {
        bus.Unsubscribe<EventWindowRacePageSwitched>(this, &NavigationAnalytics::OnEventWindowRacePageSwitched);
    }
    if (subscribed_ & Handshake) bus.Unsubscribe<EventHandshakeResponse>(this, &NavigationAnalytics::OnHandshakeResponse);
    if (subscribed_ & Pause) {
        bus.Unsubscribe<EventApplicationPauseChanged>(this, &NavigationAnalytics::OnApplicationPauseChanged);
    }
    if (subscribed_ & Timers) bus.Unsubscribe<BusEvents::EventTimerFailed>(this, &NavigationAnalytics::OnTimerFailed);
}

// The four handlers share one bit and so come and go together. The bit records that the group is
// subscribed, not how often, and the destructor removes each handler once; call this once per
// object, like the other Subscribe methods.
void NavigationAnalytics::SubscribeLocalNotifications() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventLocalNotificationUserIntent>(this, &NavigationAnalytics::OnEventLocalNotificationPushClicked);
    bus.Subscribe<EventLocalNotificationAvailability>(this, &NavigationAnalytics::OnEventLocalNotificationAvailability);
    bus.Subscribe<EventLocalNotificationReceived>(this, &NavigationAnalytics::OnEventLocalNotificationReceived);
    bus.Subscribe<EventLocalNotificationSet>(this, &NavigationAnalytics::OnEventLocalNotificationSet);
    subscribed_ |= Notifications;
}

void NavigationAnalytics::SubscribePages() {
    ServiceBus::Instance().Subscribe<EventPageSwitched>(this, &NavigationAnalytics::OnEventPageSwitched);
    subscribed_ |= Pages;
}

void NavigationAnalytics::SubscribeRacePages() {
    ServiceBus::Instance().Subscribe<EventWindowRacePageSwitched>(this, &NavigationAnalytics::OnEventWindowRacePageSwitched);
    subscribed_ |= RacePages;
}

void NavigationAnalytics::SubscribeHandshakeResponse() {
    ServiceBus::Instance().Subscribe<EventHandshakeResponse>(this, &NavigationAnalytics::OnHandshakeResponse);
    subscribed_ |= Handshake;
}

void NavigationAnalytics::SubscribeApplicationPauseChanged() {
    ServiceBus::Instance().Subscribe<EventApplicationPauseChanged>(this, &NavigationAnalytics::OnApplicationPauseChanged);
    subscribed_ |= Pause;
}

void NavigationAnalytics::SubscribeTimerFailed() {
    ServiceBus::Instance().Subscribe<BusEvents::EventTimerFailed>(this, &NavigationAnalytics::OnTimerFailed);
    subscribed_ |= Timers;
}

// Page 0 is the local leaderboard; any other page id is reported as the global one.
void NavigationAnalytics::OnEventWindowRacePageSwitched(const EventWindowRacePageSwitched& event) {
    MetricsWrapper::Instance().ReportEvent(
        WindowOpen, AnalyticsPayload{{"Name", event.PageId() != 0 ? "raceGlobalLeaderboard" : "raceLocalLeaderboard"}});
}

// The page goes out as its number, so renumbering the page identifiers would change the meaning of
// the reported data.
void NavigationAnalytics::OnEventPageSwitched(const EventPageSwitched& event) {
    MetricsWrapper::Instance().ReportEvent(
        "page_switch", AnalyticsPayload{{"PageIdentifier", static_cast<int32_t>(event.PageIdentifier())}});
}

// The screen is asked from the manager while the event is handled, so it is the one current at the
// switch. The two directions are separate events with the same field.
void NavigationAnalytics::OnApplicationPauseChanged(const EventApplicationPauseChanged& event) {
    MetricsWrapper::Instance().ReportEvent(event.IsPaused() ? "app_background" : "app_foreground",
                                           AnalyticsPayload{{"active_ui", manager_.GetCurrentScreenForAnalytics()}});
}

// "push_name" is the notification's config key here and in the received and set reports, which
// lets the three be matched for one notification.
void NavigationAnalytics::OnEventLocalNotificationPushClicked(const EventLocalNotificationUserIntent& event) {
    MetricsWrapper::Instance().ReportEvent("push_notifications",
                                           AnalyticsPayload{{"push_name", event.NotificationConfigKey()}});
}

void NavigationAnalytics::OnEventLocalNotificationAvailability(const EventLocalNotificationAvailability& event) {
    MetricsWrapper::Instance().ReportEvent("push_notifications_availability",
                                           AnalyticsPayload{{"action", event.IsOn() ? "on" : "off"}});
}

void NavigationAnalytics::OnEventLocalNotificationReceived(const EventLocalNotificationReceived& event) {
    MetricsWrapper::Instance().ReportEvent("push_notification_received",
                                           AnalyticsPayload{{"push_name", event.NotificationConfigKey()}});
}

void NavigationAnalytics::OnEventLocalNotificationSet(const EventLocalNotificationSet& event) {
    MetricsWrapper::Instance().ReportEvent("push_notification_set",
                                           AnalyticsPayload{{"push_name", event.NotificationConfigKey()}});
}

// Sent for either value of the flag, so the event name alone does not tell the outcome; "is_true"
// does.
void NavigationAnalytics::OnHandshakeResponse(const EventHandshakeResponse& event) {
    MetricsWrapper::Instance().ReportEvent("lev_done",
                                           AnalyticsPayload{{"is_true", event.LevFlag()}, {"userId", event.UserID()}});
}

// "message" describes the outer failure alone, while "stack_trace" also walks the causes nested in
// it.
void NavigationAnalytics::OnTimerFailed(const BusEvents::EventTimerFailed& event) {
    manager_.TrackEvent("timer_failed", AnalyticsPayload{{"key", event.Key},
                                                         {"message", Ember::ExceptionMessage(event.Exception)},
                                                         {"stack_trace", StackTrace(event.Exception)}});
}

std::string NavigationAnalytics::StackTrace(const std::exception_ptr& error) {
    std::string text;
    // Goes from the outermost failure inwards. A failure A thrown around a cause B gives "A", a
    // line break, then "B"; a null pointer skips the loop and gives an empty text.
    for (std::exception_ptr current = error; current;) {
        if (!text.empty()) text += '\n';
        text += Ember::ExceptionText(current);
        std::exception_ptr cause;
        // An exception_ptr can be examined only by throwing it again. The nested_exception handler
        // matches failures that carry a cause; anything else falls to the catch-all, leaves cause
        // null and ends the walk.
        try {
            std::rethrow_exception(current);
        } catch (const std::nested_exception& nested) {
            // May itself be null, when the failure was created while no other was being handled;
            // the loop then ends as well.
            cause = nested.nested_ptr();
        } catch (...) {
        }
        current = cause;
    }
    return text;
}

}  // namespace Client::Analytics
