// The navigation reports: the window table's openings, race tabs, page switches, app state,
// local notifications, the handshake and failed timers: event in, JSON text out.

#include "client/features/analytics/NavigationAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "base/Exceptions.h"
#include "battle/world/BusEvents.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/EventHandshakeResponse.h"
#include "client/core/events/LocalNotificationEvents.h"
#include "client/core/events/WindowEvents.h"

namespace Client {
namespace {

// Feeds window openings and bus events to the navigation handlers and compares the JSON text of
// the resulting reports. Openings go through the AnalyticsManager, which looks the window type up
// in the table built by SetUp; the other events travel over the service bus to
// NavigationAnalytics. The manager is a shared instance, so the table builder, overlay source and
// loaded flag are cleared again in TearDown.
class NavigationAnalyticsTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        auto& manager = *AnalyticsManager::Instance();
        manager.SetWindowTableBuilder([] {
            // The inner callback supplies the level and game mode of a battle. Its values come
            // back in the "open_statistic" report of the UIPopupBattleReport row.
            return Analytics::BuildWindowTable([] { return AnalyticsPayload{{"level_number", 12}, {"game_mode", "campaign"}}; });
        });
        navigation_ = std::make_unique<Analytics::NavigationAnalytics>(manager);
        navigation_->SubscribeLocalNotifications();
        navigation_->SubscribePages();
        navigation_->SubscribeRacePages();
        navigation_->SubscribeHandshakeResponse();
        navigation_->SubscribeApplicationPauseChanged();
        navigation_->SubscribeTimerFailed();
    }
    void TearDown() override {
        // The handlers are dropped before the manager they refer to loses its table and sources.
        navigation_.reset();
        AnalyticsManager::Instance()->SetWindowTableBuilder(nullptr);
        AnalyticsManager::Instance()->SetTopOverlaySource(nullptr);
        AnalyticsManager::Instance()->SetGameLoaded(false);
        AnalyticsFixture::TearDown();
    }
    template <class T>
    void Publish(T event) {
        ServiceBus::Instance().Publish(event);
    }
    // Returns just the reports that this one opening adds: it counts the reports, activates the
    // overlay and slices off the rest. With three reports before and four after, the result holds
    // the fourth. A null metadata pointer stands for a window opened without metadata.
    std::vector<std::string> Open(const std::string& type, const AnalyticsOverlayMetadata* metadata) {
        const auto before = Reports().size();
        AnalyticsManager::Instance()->OnOverlayActivated(type, metadata);
        const auto all = Reports();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    std::unique_ptr<Analytics::NavigationAnalytics> navigation_;
};

// The second constructor argument is the same for every row built here, and no expected report
// contains it.
AnalyticsOverlayMetadata With(std::string source, std::vector<std::pair<std::string, std::string>> payload) {
    AnalyticsOverlayMetadata metadata(std::move(source), "Main");
    metadata.Payload = std::move(payload);
    return metadata;
}

TEST_F(NavigationAnalyticsTest, EachWindowTableRowReportsItsEventWithItsPayload) {
    struct Case {
        const char* type;
        std::optional<AnalyticsOverlayMetadata> metadata;
        std::vector<std::string> reports;
    };
    // A name set by the table wins over a "Name" in the payload: the settings popup given "other"
    // still reports "settings". The long text popup takes its name from the metadata and reports
    // nothing when there is none, whereas the bank still reports, with a null source.
    const std::vector<Case> cases{
        {"UIWindowBank", With("lobby", {}), {R"(bank_open {"source":"lobby","type":"main"})"}},
        {"UIWindowBankMini", With("battle", {}), {R"(bank_open {"source":"battle","type":"mini"})"}},
        {"UIWindowBank", std::nullopt, {R"(bank_open {"source":null,"type":"main"})"}},
        {"UIPopupSettings", With("x", {{"Name", "other"}}), {R"(window_open {"Name":"settings"})"}},
        {"UIPopupTroopInfo",
         With("", {{"SquadInfoName", "archers"}, {"Name", "other"}}),
         {R"(window_open {"Name":"troopInfo","SquadInfoName":"archers"})"}},
        {"UIPopupExtraArenaBattle", With("", {{"item_id", "b1"}}), {R"(window_open {"Name":"extraArenaBattle","item_id":"b1"})"}},
        {"UIPopupLongText", AnalyticsOverlayMetadata::WithWindowName("rules"), {R"(window_open {"Name":"rules"})"}},
        {"UIPopupLongText", std::nullopt, {}},
        {"UIPopupDescription", With("", {{"other", "1"}}), {}},
        {"UIPopupBattlePassOfferLevels",
         AnalyticsOverlayMetadata::WithWindowName("arenaBattlePassLevelsOffer"),
         {R"(window_open {"Name":"arenaBattlePassLevelsOffer"})"}},
        // No metadata: only the common fields.
        {"UIPopupBattlePassOfferLevels",
         std::nullopt,
         {R"(window_open {"device_id":"device-0000-0001","client_time":"2026-01-01 00:00:00Z","client_uxtimestamp":1767225600})"}},
        {"UIWindowGloryRoad", std::nullopt, {R"(window_open {"Name":"gloryRoad"})"}},
        {"UIPopupBattleReport", With("x", {{"Name", "y"}}), {R"(open_statistic {"level_number":12,"game_mode":"campaign"})"}},
        {"UIPopupNotInTheTable", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // An empty optional becomes a null pointer. Otherwise the pointer refers to the case's own
        // metadata, which lives as long as the table of cases.
        EXPECT_EQ(Open(c.type, c.metadata ? &*c.metadata : nullptr), c.reports);
    }
}

TEST_F(NavigationAnalyticsTest, ScreenNamesComeFromTheTableAndDifferFromThePayloadWhereTheRowsSaySo) {
    const auto& table = AnalyticsManager::Instance()->WindowTable();
    // Pins the number of rows, so adding or removing a window in the table means changing this
    // count too.
    EXPECT_EQ(table.size(), 30u);
    // The screen name is separate from the reported one: this same row sends "troopInfo" in its
    // window_open report.
    EXPECT_EQ(table.at("UIPopupTroopInfo").WindowName, "troop_info");
    EXPECT_EQ(table.at("UIPopupExtraArenaBattle").WindowName, "extra_arena_battle");
    EXPECT_EQ(table.at("UIPopupBattlePassOfferLevels").WindowName, "window_name_in_metadata");

    // Before the game is loaded the screen can be reported as "LoadingScreen", as the next test
    // shows, so the flag is set before the name is asked for.
    AnalyticsManager::Instance()->SetGameLoaded(true);
    // The source returns a window type, which the manager turns into the row's screen name,
    // "long_text".
    AnalyticsManager::Instance()->SetTopOverlaySource([] { return std::optional<std::string>("UIPopupLongText"); });
    EXPECT_EQ(AnalyticsManager::Instance()->GetCurrentScreenForAnalytics(), "long_text");
}

TEST_F(NavigationAnalyticsTest, TabsPagesAppStateNotificationsHandshakeAndTimers) {
    // Published before the loaded flag and the screen source are set, so this report carries
    // "LoadingScreen" while the later return to the foreground carries "Main".
    Publish(EventApplicationPauseChanged(true));
    AnalyticsManager::Instance()->SetGameLoaded(true);
    AnalyticsManager::Instance()->SetScreenSource([] { return std::string("Main"); });
    Publish(EventApplicationPauseChanged(false));
    Publish(EventWindowRacePageSwitched(0));
    Publish(EventWindowRacePageSwitched(1));
    // The page goes out as the number of its enum value, 4 for Arena, so renumbering
    // PageIdentifier would change the report.
    Publish(EventPageSwitched(PageIdentifier::Arena));
    // Notification names are passed through letter for letter, so the expected text repeats their
    // exact spelling.
    Publish(EventLocalNotificationUserIntent("dailyContent_localNotificacion"));
    Publish(EventLocalNotificationAvailability(false));
    Publish(EventLocalNotificationReceived("headHunt_localNotificacion"));
    Publish(EventLocalNotificationSet("idleChest_localNotificacion"));
    // With the first argument empty the report says "is_true":false; the second argument becomes
    // the user id.
    Publish(EventHandshakeResponse(std::nullopt, std::string("u42")));
    // Cleared here because this fixture's TearDown does not reset the screen source. The reports
    // above already hold their screen names.
    AnalyticsManager::Instance()->SetScreenSource(nullptr);
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             R"(app_background {"active_ui":"LoadingScreen"})",
                             R"(app_foreground {"active_ui":"Main"})",
                             R"(window_open {"Name":"raceLocalLeaderboard"})",
                             R"(window_open {"Name":"raceGlobalLeaderboard"})",
                             R"(page_switch {"PageIdentifier":4})",
                             R"(push_notifications {"push_name":"dailyContent_localNotificacion"})",
                             R"(push_notifications_availability {"action":"off"})",
                             R"(push_notification_received {"push_name":"headHunt_localNotificacion"})",
                             R"(push_notification_set {"push_name":"idleChest_localNotificacion"})",
                             R"(lev_done {"is_true":false,"userId":"u42"})",
                         }));
}

TEST_F(NavigationAnalyticsTest, AFailedTimerReportsItsKeyMessageAndTheChainOfCauses) {
    std::exception_ptr error;
    try {
        try {
            throw Ember::InvalidOperationException("inner cause");
        } catch (...) {
            // Has to run inside the catch block, since throw_with_nested stores the exception
            // being handled as the cause of the new one.
            std::throw_with_nested(Ember::InvalidOperationException("timer broke"));
        }
    } catch (...) {
        error = std::current_exception();
    }
    Publish(BusEvents::EventTimerFailed("daily_reset", error));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test. The text of the trace varies and is left out of the comparison.
    EXPECT_EQ(reports[0].rfind(R"(timer_failed {"key":"daily_reset","message":"timer broke","stack_trace":")", 0), 0u)
        << reports[0];
    // Finding the inner message shows that the trace follows the nested exception and does not
    // stop at "timer broke".
    EXPECT_NE(reports[0].find("inner cause"), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace Client
