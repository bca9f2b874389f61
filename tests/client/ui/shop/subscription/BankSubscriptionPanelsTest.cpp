// The bank's subscription panels over the bundled offers: the go or renew look by the time
// left, an alias of neither subscription, and the click's report and window.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SubscriptionFixture.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/subscription/BankSubscriptionPanels.h"
#include "client/ui/shop/subscription/SubscriptionWindows.h"
#include "client/util/Localization.h"
#include "platform/Analytics.h"
#include "support/AnalyticsFields.h"

namespace ShopTests {
namespace {

using Client::UIManager;

// Puts a recording analytics and a given consent under the subscription fixture, so a test can
// read back what a click on a bank page reported. Analytics, metrics and the analytics manager are
// process-wide, which is why TearDown has to undo each of them.
class BankSubscriptionPanelsTest : public SubscriptionFixture {
protected:
    void SetUp() override {
        SubscriptionFixture::SetUp();
        analytics_ = std::make_shared<Platform::RecordingAnalytics>(Platform::RecordingAnalytics::DefaultFile());
        // Install hands back the analytics that was active before; it is kept so that TearDown can
        // put it back.
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        auto& metrics = Client::MetricsWrapper::Instance();
        // The metrics wrapper is a singleton, so it is emptied first and only then activated and
        // given its consent.
        metrics.Reset();
        metrics.Activate({});
        metrics.SetConsent(std::make_shared<Client::FixedAnalyticsConsent>(Client::IAnalyticsConsent::Answer::Given));
        Client::AnalyticsManager::Instance()->SetGameLoaded(true);
        // No bank window is opened in these tests. This fixed name stands in for the current
        // screen and comes back as the "screen" field of the click's event.
        Client::AnalyticsManager::Instance()->SetScreenSource([] { return std::string("UIWindowBank"); });
    }
    void TearDown() override {
        Client::AnalyticsManager::Instance()->SetGameLoaded(false);
        Client::AnalyticsManager::Instance()->SetScreenSource({});
        Client::MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        SubscriptionFixture::TearDown();
    }
    std::shared_ptr<Client::UIPageBankSubscriptionView> Page(const std::string& alias) {
        auto page = UIManager::Instance()->CreateView<Client::UIPageBankSubscriptionView>(
            "UI/Shop/Subscription/UIPageBankSubscriptionView", canvas_);
        EXPECT_NE(page, nullptr);
        RunFrames(1);
        page->SetContent(alias);
        return page;
    }
    // "go", "renew <label>", or "none" when neither button shows.
    std::string Look(Client::UIPageBankSubscriptionView& page) {
        // Go is looked at before Renew, so a page that showed both would read as "go".
        auto& root = *page.Node();
        if (At(root, "Panel/Go").ActiveSelf()) return "go";
        if (At(root, "Panel/Renew").ActiveSelf()) return "renew " + Text(root, "Panel/Renew/Countdown");
        return "none";
    }
    std::shared_ptr<Platform::RecordingAnalytics> analytics_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
};

TEST_F(BankSubscriptionPanelsTest, ARunningSubscriptionOffersRenewalAndALapsedOneTheOffer) {
    auto page = Page("vip");
    EXPECT_EQ(Look(*page), "go");
    EXPECT_TRUE(At(*page->Node(), "Panel/Vip").ActiveSelf());
    EXPECT_FALSE(At(*page->Node(), "Panel/Daruv").ActiveSelf());
    EXPECT_EQ(page->Node()->GetComponent<Client::UIPageBankSubscriptionView>(), page);

    // 8100 seconds from the start, which the countdown shows as 02:15.
    Subscribe("vip", 2 * 3600 + 15 * 60);
    page->RefreshContent();
    EXPECT_EQ(Look(*page), "renew " + Client::Localization::Get("caption_remaining") + " 02:15");
    // The timer key ends in the page's alias, so the keys of the vip and daruv panels differ.
    EXPECT_EQ(At(*page->Node(), "Panel").GetComponent<Client::UIPanelSubscriptionView>()->TimerKey(),
              "UIPanelSubscriptionView_vip");

    // The end has passed: nothing remains.
    meta_->SetNow(ShopMeta::Start + 3 * 3600);
    // Three hours are 10800 seconds, past the end at 8100, so the refreshed page goes back to the
    // offer.
    page->RefreshContent();
    EXPECT_EQ(Look(*page), "go");
}

TEST_F(BankSubscriptionPanelsTest, TheClickReportsTheOffersByOrderAndOpensTheWindowOfItsKind) {
    // Added out of order and with one daruv offer among them: the report has to sort the vip
    // offers into month, week, year and leave the daruv one out.
    for (const char* key : {"subscription_vip_year", "subscription_vip_month", "subscription_daruv_week",
                            "subscription_vip_week"}) {
        meta_->AddOffer(key);
    }
    auto page = Page("vip");
    page->OnClick();
    RunFrames(1);
    EXPECT_NE(UIManager::Instance()->FindWindow<Client::UIWindowVip>(), nullptr);
    EXPECT_EQ(UIManager::Instance()->FindWindow<Client::UIWindowX4Coins>(), nullptr);
    auto events = analytics_->Events();
    // Other events may be recorded along the way; only the click's own kind is counted.
    std::erase_if(events, [](const auto& event) { return event.Name != "inapp_open"; });
    ASSERT_EQ(events.size(), 1u);
    const auto fields = TestSupport::CallerFields(events[0]);
    EXPECT_EQ(fields, (decltype(fields){{"name", "vip"},
                                        {"screen", "UIWindowBank"},
                                        {"inapp_id", "subscription_vip_month/subscription_vip_week/subscription_vip_year"}}));

    // The vip window is still open here, so only the presence of the coins window is checked, not
    // the absence of the other.
    auto coins = Page("daruv");
    coins->OnClick();
    RunFrames(1);
    EXPECT_NE(UIManager::Instance()->FindWindow<Client::UIWindowX4Coins>(), nullptr);
}

TEST_F(BankSubscriptionPanelsTest, AnAliasOfNeitherSubscriptionShowsNoLookAndItsClickDoesNothing) {
    // Neither the vip nor the daruv part may show for this alias, and the click must neither open
    // a window nor record an inapp_open event.
    auto page = Page("premium");
    EXPECT_FALSE(At(*page->Node(), "Panel/Vip").ActiveSelf());
    EXPECT_FALSE(At(*page->Node(), "Panel/Daruv").ActiveSelf());
    page->OnClick();
    RunFrames(1);
    EXPECT_EQ(UIManager::Instance()->FindWindow<Client::UIWindowVip>(), nullptr);
    EXPECT_EQ(UIManager::Instance()->FindWindow<Client::UIWindowX4Coins>(), nullptr);
    for (const auto& event : analytics_->Events()) EXPECT_NE(event.Name, "inapp_open");
}

}  // namespace
}  // namespace ShopTests
