// The handler table: its order, and the game-loaded handler that ends "LoadingScreen".

#include "client/features/analytics/AnalyticsSubscriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/PromoCodeEvents.h"
#include "meta/army/HeroEvents.h"
#include "meta/economy/EventPassiveReward.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

// The tests work on the shared AnalyticsManager, so each ends by removing the overlay source and
// the subscriptions it registered; otherwise the handlers would still be there for the next test.
class AnalyticsSubscriptionsTest : public Testing::AnalyticsFixture {};

TEST_F(AnalyticsSubscriptionsTest, TheGroupsComeFirstThenTheSingleHandlersInOrder) {
    auto& manager = *AnalyticsManager::Instance();
    // Registering fills the table without subscribing yet, so the names can be read before
    // Initialize.
    Analytics::RegisterAnalyticsFeature(manager);
    // The comparison is exact: 24 groups followed by 17 single handlers. A new, renamed or moved
    // row has to be entered here at its place.
    EXPECT_EQ(manager.SubscriptionNames(),
              (std::vector<std::string>{
                  "SubscribeAds", "SubscribeBattlePass", "SubscribeChestAction", "SubscribeClans", "SubscribeCurrency",
                  "SubscribeExpeditions", "SubscribeFormations", "SubscribeGameLoaded", "SubscribeGloryRoad",
                  "SubscribeHeroCollection", "SubscribeHeroTalents", "SubscribeLevelFinish",
                  "SubscribeLocalNotifications", "SubscribeMails", "SubscribeBrambleSiege", "SubscribeNewUnit",
                  "SubscribeOverlays", "SubscribePages", "SubscribePromoCodes", "SubscribeQuests", "SubscribeRace",
                  "SubscribeRewardLine", "SubscribeRoulette", "SubscribeSquads", "EventUnitKilled",
                  "EventHandshakeResponse", "EventReturnedFromBattleSettings", "EventHeroUpgraded",
                  "EventTransactionEnded", "EventTransactionFailed", "EventTransactionStarted",
                  "EventApplicationPauseChanged", "EventAvatarChanged", "EventNicknameChanged", "EventHeroActivated",
                  "EventHeroPositionChanged", "EventSquadRemoved", "EventAbilityRebirth", "EventPassiveReward",
                  "EventOfferScheduled", "EventTimerFailed"}));

    // The source says Main from the beginning, yet the manager reports LoadingScreen until the
    // game-loaded event arrives. The two expectations around the event show that its handler ends
    // the override.
    manager.SetScreenSource([] { return std::string("Main"); });
    manager.Initialize();
    EXPECT_EQ(manager.GetCurrentScreenForAnalytics(), "LoadingScreen");
    EventGameLoaded loaded;
    ServiceBus::Instance().Publish(loaded);
    EXPECT_EQ(manager.GetCurrentScreenForAnalytics(), "Main");
    manager.SetScreenSource(nullptr);
    manager.SetTopOverlaySource(nullptr);
    manager.SetSubscriptions({});
}

TEST_F(AnalyticsSubscriptionsTest, PromoCodeReportsCarryTheActionButNeverTheTypedCode) {
    auto& manager = *AnalyticsManager::Instance();
    Analytics::RegisterAnalyticsFeature(manager);
    manager.Initialize();
    auto& bus = ServiceBus::Instance();
    EventPromoCodePopup popup;
    bus.Publish(popup);
    // The reason given with a failed activation becomes the reported action; a successful one
    // reports success. Both typed codes contain SECRET, so a single search covers them.
    EventPromoCodeActivationFailed wrong("SECRET-WRONG-1", "wrong_code");
    bus.Publish(wrong);
    EventPromoCodeActivated granted("SECRET-GOOD-2", {});
    bus.Publish(granted);
    // Work that the handlers queued on the main scheduler has to run before the reports are read.
    Tasks::TaskScheduler::Main().RunPending();

    std::vector<std::string> actions;
    for (const auto& text : JsonTexts()) {
        EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
        // The searched text is 10 characters long, so the value starts at at + 10 and ends before
        // the next quote. For "action":"open" at position 0 that quote is at 14, which gives 4
        // characters: open.
        const auto at = text.find(R"("action":")");
        if (at != std::string::npos) actions.push_back(text.substr(at + 10, text.find('"', at + 10) - at - 10));
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"open", "wrong_code", "success"}));
    manager.SetTopOverlaySource(nullptr);
    manager.SetSubscriptions({});
}

TEST_F(AnalyticsSubscriptionsTest, WithALocatorTheDomainRowsSubscribeTheirHandlersOnceEach) {
    auto& manager = *AnalyticsManager::Instance();
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Analytics::RegisterAnalyticsFeature(manager, &locator);
    Meta::Managers::EventHeroPositionChanged moved(2);
    ServiceBus::Instance().Publish(moved);
    // The rows are registered but not subscribed before Initialize, so the first publish reports
    // nothing.
    EXPECT_TRUE(Reports().empty());
    manager.Initialize();
    ServiceBus::Instance().Publish(moved);
    // A later registration replaces the handlers and subscribes the new ones at once.
    Analytics::RegisterAnalyticsFeature(manager, &locator);
    Meta::Managers::EventPassiveReward claimed(5, 1);
    ServiceBus::Instance().Publish(claimed);
    // One line for the passive reward shows that the second registration replaced the handlers.
    // Had the first ones stayed subscribed, the event would have been reported twice.
    EXPECT_EQ(Reports(), (std::vector<std::string>{R"(hero_position_change {"PositionIndex":2})",
                                                   R"(passive_rewards_claimed {"soft":5,"hard":1})"}));
    // Registering without the locator drops the handlers built on it before the local locator is
    // destroyed.
    Analytics::RegisterAnalyticsFeature(manager);
    manager.SetTopOverlaySource(nullptr);
    manager.SetSubscriptions({});
}

TEST_F(AnalyticsSubscriptionsTest, TheClanRowRunsTheSubscriberTheCompositionRootSet) {
    auto& manager = *AnalyticsManager::Instance();
    int subscribed = 0;
    // The callback refers to a local counter, so it has to be taken back before the test returns;
    // the nullptr below does that.
    Analytics::SetClanReportsSubscriber([&subscribed] { ++subscribed; });
    Analytics::RegisterAnalyticsFeature(manager);
    // Registering keeps the subscriber for later. It runs when Initialize goes through the rows.
    EXPECT_EQ(subscribed, 0);
    manager.Initialize();
    EXPECT_EQ(subscribed, 1);
    // Without a subscriber the row does nothing.
    Analytics::SetClanReportsSubscriber(nullptr);
    // The manager is already initialised, so this registration runs its rows at once. The count
    // stays at 1 because the subscriber has been cleared.
    Analytics::RegisterAnalyticsFeature(manager);
    EXPECT_EQ(subscribed, 1);
    manager.SetTopOverlaySource(nullptr);
    manager.SetSubscriptions({});
}

}  // namespace
}  // namespace Client
