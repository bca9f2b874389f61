// The extra battle purchase over the bundled "pvpExtraBattles" rows: purchases left, bad keys,
// the locked tap, the purchase's wait for the new limit, and the timeout that keeps the paid
// purchase from being bought again.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ArenaPopupsFixture.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/ServiceBus.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/arena/UIPopupExtraArenaBattle.h"
#include "client/util/Localization.h"

namespace ArenaPopupTests {
namespace {

using Client::Arena::UIPopupExtraArenaBattle;
using Client::Arena::UISetupPopupExtraArenaBattle;

// Follows the purchase of an extra arena battle from opening the popup to the new battle limit
// that closes it. The popup is opened by a row key, a purchase is started by a tap or by Buy, and
// the limit is then published on the service bus as a server answer would be. Between the two the
// popup waits under a named timer. Frames stand for time here: 100 of them are 2 seconds, so a
// test picks its frame count to stay below or go past the 5 second timeout.
class UIPopupExtraArenaBattleTest : public ArenaPopupsFixture {
protected:
    UIPopupExtraArenaBattle* Open(const std::string& key) {
        Client::UIManager::Instance()->ActivatePopup<UIPopupExtraArenaBattle>(
            std::make_shared<UISetupPopupExtraArenaBattle>(key));
        RunFrames(3);
        return Popup();
    }
    UIPopupExtraArenaBattle* Popup() { return Client::UIManager::Instance()->FindPopup<UIPopupExtraArenaBattle>().get(); }
    // Needs an open popup, because the lookup result is used without a null check.
    std::shared_ptr<Client::UIButtonCurrencyPrice> Price() {
        return UiTests::NodeAt(*Popup()->Node(), "Price").GetComponent<Client::UIButtonCurrencyPrice>();
    }
    void GiveGems(int32_t amount) {
        SetBalance("gems", amount);
    }
    // The return value alone tells whether the popup's entry exists; the time left is dropped.
    bool TimerRunning() {
        float remaining = 0.0f;
        return Client::CentralizedTimerService::Instance()->TryGetRemaining(UIPopupExtraArenaBattle::TimeEntryKey,
                                                                            remaining);
    }
    // Publishes a limit with one battle remaining and one bought, then runs two frames so that the
    // popup can finish closing before a test looks for it.
    void NewLimit() {
        Client::ServiceBus::Instance().Publish(Client::NetGetBattleLimitResult{1, 5, FeatureTesting::ServerNow + 3600, 1});
        RunFrames(2);
    }
    bool ConsoleHas(const std::string& text) {
        const auto errors = ConsoleErrors();
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(UIPopupExtraArenaBattleTest, PurchasesLeftCountFromTheRowsIndex) {
    auto* popup = Open("extra_battle_2");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextAt(*popup->Node(), "PurchasesLeft"), "Purchases left: 2");
    const auto* setup = dynamic_cast<const UISetupPopupExtraArenaBattle*>(popup->Setup().get());
    ASSERT_TRUE(setup->AnalyticsMetadata.has_value());
    // The expected payload is built in the field's own type through decltype, so the test need not
    // name that type.
    EXPECT_EQ(setup->AnalyticsMetadata->Payload,
              (decltype(setup->AnalyticsMetadata->Payload){{"item_id", "extra_battle_2"}}));
}

TEST_F(UIPopupExtraArenaBattleTest, AKeyWithoutARowIsRefused) {
    Open("extra_battle_9");
    EXPECT_TRUE(ConsoleHas("Invalid key: extra_battle_9"));
}

TEST_F(UIPopupExtraArenaBattleTest, APriceCurrencyWithoutARowIsRefused) {
    // Replaces the table with one row whose key is valid. The lookup by key then succeeds, and it
    // is the unknown currency that gets refused.
    config_.SetTable("pvpExtraBattles",
                     R"({"odd": {"Key": "odd", "Index": 1, "PriceCurrencyId": "pearls", "PriceCurrencyAmount": 5}})");
    Open("odd");
    EXPECT_TRUE(ConsoleHas("Invalid currency key: pearls"));
}

TEST_F(UIPopupExtraArenaBattleTest, ALockedTapBeforeAnyPurchaseNamesTheMissingCurrency) {
    auto* popup = Open("extra_battle_1");
    ASSERT_NE(popup, nullptr);
    // No gems were given, so the price is locked. The locked click is triggered directly and must
    // lead to a hint.
    Price()->PerformLockedClick();
    RunFrames(2);
    const auto hints = Hints();
    EXPECT_NE(std::find(hints.begin(), hints.end(), Client::Localization::Get("NotEnought_gems")), hints.end());
    // Comparing pointers shows that the very same popup is still open, not a new one of the same
    // type.
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<UIPopupExtraArenaBattle>().get(), popup)
        << "the tap does not move to the shop";
}

// The command is journalled and saved at once, while the popup stays open until the new limit
// arrives. During the wait the loading look is on, the price takes no clicks, and neither a tap
// outside nor a second tap on the price has an effect.
TEST_F(UIPopupExtraArenaBattleTest, ABuyWaitsForTheNewLimitAndClosesOnIt) {
    GiveGems(100);
    auto* popup = Open("extra_battle_1");
    ASSERT_NE(popup, nullptr);
    const size_t journal = JournalSize();
    TapAt(*popup->Node(), "Price");
    RunFrames(1);
    EXPECT_EQ(JournalNames(journal), (std::vector<std::string>{"PvpBuyExtraBattleCommand"}));
    EXPECT_TRUE(popup->IsWaiting());
    EXPECT_TRUE(popup->InProgress());
    EXPECT_TRUE(TimerRunning());
    EXPECT_EQ(save_->Saves, 1);
    EXPECT_TRUE(ActiveAt(*popup->Node(), "Loading"));
    EXPECT_FALSE(Price()->ReceiveClicks());
    // A tap outside does not close it while it waits.
    Tap({5, 5});
    RunFrames(2);
    ASSERT_NE(Popup(), nullptr);
    TapAt(*Popup()->Node(), "Price");
    RunFrames(1);
    // The journal is still compared with its size before the first tap, so a count of 1 means that
    // the second tap added no command.
    EXPECT_EQ(JournalNames(journal).size(), 1u);
    // Stays well below the timeout, so it is the limit and not the timer that closes the popup.
    RunFrames(100);  // 2 s
    NewLimit();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(TimerRunning());
}

TEST_F(UIPopupExtraArenaBattleTest, ATimeoutAsksToWaitAndNeverSellsTheBattleTwice) {
    // Enough for more than one battle, so a missing second purchase cannot be explained by an
    // empty balance.
    GiveGems(200);
    auto* popup = Open("extra_battle_1");
    ASSERT_NE(popup, nullptr);
    const size_t journal = JournalSize();
    popup->Buy();
    // At 20 ms a frame this ends just past the 5 second limit.
    RunFrames(255);  // 5.1 s
    EXPECT_TRUE(ConsoleHas("UIPopupExtraArenaBattle: timeout, no NetGetBattleLimitResult after 5 seconds"));
    auto hints = Hints();
    EXPECT_NE(std::find(hints.begin(), hints.end(), Client::Localization::Get("caption_wait")), hints.end());
    // Waiting and having paid are separate states: the timeout ends the first and removes the
    // loading look, but the price stays locked because of the second.
    EXPECT_FALSE(popup->IsWaiting());
    EXPECT_FALSE(ActiveAt(*popup->Node(), "Loading"));
    EXPECT_FALSE(Price()->ReceiveClicks()) << "the paid purchase keeps the price locked";
    // Enough gems left for another: a tap still buys nothing.
    TapAt(*popup->Node(), "Price");
    // Called next to the tap because it goes past the locked button, which shows that the popup
    // itself also refuses a second purchase.
    popup->Buy();
    RunFrames(1);
    EXPECT_EQ(JournalNames(journal).size(), 1u);
    NewLimit();
    EXPECT_EQ(Popup(), nullptr) << "a late limit still closes it";
}

// The same outside tap is ignored while the popup waits. Once the timeout has ended the wait, it
// closes the popup, so the player is not stuck if no limit arrives.
TEST_F(UIPopupExtraArenaBattleTest, AfterATimeoutATapOutsideClosesIt) {
    GiveGems(100);
    auto* popup = Open("extra_battle_1");
    ASSERT_NE(popup, nullptr);
    popup->Buy();
    RunFrames(255);
    Tap({5, 5});
    RunFrames(3);
    EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace ArenaPopupTests
