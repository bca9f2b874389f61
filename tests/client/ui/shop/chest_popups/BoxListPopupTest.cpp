// The campaign chest list over the device's meta with the bundled chests: a troop chest given
// at command time starts its wait, the list shows it Closed with its countdown and skip price,
// ToOpen once the wait is over; the meta's refusal of an opening leaves the click handler.
// No ad back end is installed here, so the ad parts are hidden.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/features/ads/AdWrapper.h"
#include "client/features/ads/AdsForChestsManager.h"
#include "client/startup/TutorialGameView.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "base/Format.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/shop/UIPopupBoxList.h"
#include "client/ui/shop/UIPopupLuckyCard.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignChestConfig.h"
#include "meta/economy/CampaignChestManager.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "records/lifecycle/LifecycleCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace BoxListTests {
namespace {

using namespace Client;
using Mode = UIPopupBoxListElement::Mode;

// Needs no fixture: ModeFor and TimeLeftText are static and take the end of the wait and the
// current time as arguments, so no meta or scene is built.
TEST(BoxListModeTest, TheWaitDecidesTheModeAndTheTimeNeverGoesBelowZero) {
    struct Case {
        std::optional<int64_t> end;
        int64_t now;
        Mode mode;
    };
    // The row {100, 100} pins the boundary: a wait that ends exactly now is already over, while
    // 105 against 100 still has five seconds to go. A missing end means there is no chest. It must
    // stay distinct from an end of 0, which would count as long past and give ToOpen.
    const Case cases[] = {{std::nullopt, 100, Mode::NoBox}, {90, 100, Mode::ToOpen}, {100, 100, Mode::ToOpen},
                          {105, 100, Mode::Closed}};
    for (const auto& c : cases) EXPECT_EQ(UIPopupBoxListElement::ModeFor(c.end, c.now), c.mode) << c.now;
    // A negative remainder is clamped to zero instead of being printed with a sign. 3661 seconds
    // is 3600 + 60 + 1, so each of the three fields shows 1.
    EXPECT_EQ(UIPopupBoxListElement::TimeLeftText(-5), "00:00:00");
    EXPECT_EQ(UIPopupBoxListElement::TimeLeftText(3661), "01:01:01");
    EXPECT_EQ(UIPopupBoxListElement::TimeLeftText(59), "00:00:59");
}

class BoxListPopupTest : public ScreenTests::ScreensFixture {
protected:
    void SetUp() override {
        // The real card popup goes before the lobby's stand-in of it, as in the popup tests beside.
        RegisterLuckyCardTypes();
        ScreensFixture::SetUp();
        // Puts the client's wallet manager behind the interface through which the tests later add
        // chests and currency. It follows the base SetUp because it works on the fixture's meta_.
        meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
            std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
                [] { return std::make_shared<Shop::PlayerWalletManagerClient>(); }));
        RegisterShopAssetTypes();
        RegisterBoxListTypes();
        // Subscribed before any popup opens, so the event raised while the list opens is counted
        // too. The bus is a singleton and is handed a raw this, so TearDown has to unsubscribe
        // with the same object and method.
        ServiceBus::Instance().Subscribe<Meta::Managers::EventChestAdsRegenerated>(this, &BoxListPopupTest::OnAds);
    }
    void TearDown() override {
        // Unsubscribing comes first, so nothing raised while the popups close reaches a fixture
        // that is going away. The popups then get two frames to close while the scene still
        // exists, before the base fixture is torn down.
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventChestAdsRegenerated>(this, &BoxListPopupTest::OnAds);
        UIManager::Instance()->CloseAllPopups();
        RunFrames(2);
        ScreensFixture::TearDown();
    }
    void OnAds(Meta::Managers::EventChestAdsRegenerated&) { ++adsEvents_; }
    // A chest is granted as one unit of a currency through the wallet. The clock is set to
    // ServerNow and marked as executing just around the Add, as if a command were running. Each
    // call puts clock_ back to ServerNow but leaves cloud_ alone, so a test that moved time on
    // must set both again afterwards.
    void GiveTroopChest() {
        clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
        clock_->SetExecuting(true);
        Get<Meta::Managers::IPlayerWalletManager>().Add(*config_->CurrencyTable()->Item("campaign_chest_troops"), 1,
                                                        nullptr);
        clock_->SetExecuting(false);
        RunFrames(1);
    }
    // Returns null when the list did not come up, so callers assert on the result before using it.
    // The frame in between lets the activation take effect.
    std::shared_ptr<UIPopupBoxList> Open() {
        UIManager::Instance()->ActivatePopupByName(UIPopupBoxListTypeName, std::make_shared<UISetupPopupBoxList>());
        RunFrames(1);
        return UIManager::Instance()->FindPopup<UIPopupBoxList>();
    }
    // Looks at the whole parent chain, so a node that is itself on but sits under a hidden parent
    // counts as not shown.
    static bool Shown(const std::shared_ptr<UIPopupBoxList>& popup, const std::string& path) {
        return UiTests::NodeAt(*popup->Node(), path).ActiveInHierarchy();
    }
    // The path must lead to a node that carries a Label, since the component is dereferenced
    // without a check.
    static std::string Text(const std::shared_ptr<UIPopupBoxList>& popup, const std::string& path) {
        return UiTests::NodeAt(*popup->Node(), path).GetComponent<Platform::Label>()->Text();
    }
    // Counts over the whole journal, not since the last call: the test that opens two chests
    // expects 1 and then 2.
    size_t Count(const std::string& command) const {
        const auto names = JournalNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), command));
    }
    // The starting troops and three chests opened before, so that the next troop chest's reward
    // has something to grant.
    void FindStarterTroops() {
        // The count of opened chests is written straight into the save data, so no chest has to be
        // opened for it. Without this setup the meta refuses the opening, as the countdown test
        // shows.
        Section<Meta::Managers::SaveData::Boxes::CampaignChestsSaveData>().OpenedBoxes.SetItem("campaign_chest_troops", 3);
        Send(Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommand());
    }
    int adsEvents_ = 0;
};

TEST_F(BoxListPopupTest, WithoutChestsBothShowNoBoxAndWithoutAdsNoAdLineShows) {
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    // Opening the list raises the event exactly once, even with no ad back end present.
    EXPECT_EQ(adsEvents_, 1);
    EXPECT_EQ(popup->BoxCommon()->CurrentMode(), Mode::NoBox);
    EXPECT_EQ(popup->BoxRare()->CurrentMode(), Mode::NoBox);
    EXPECT_TRUE(Shown(popup, "BoxCommon/BoxNoBox"));
    EXPECT_FALSE(Shown(popup, "BoxCommon/Info"));
    // Both ad lines are hidden here. This differs from having an ad back end with no ads left,
    // where NoAds is shown.
    EXPECT_FALSE(Shown(popup, "AdsLeft"));
    EXPECT_FALSE(Shown(popup, "NoAds"));
}

// The tutorial's hand goes to an element's open button and the list is held open for it; an
// element with no chest, or whose chest still waits, shows no open button, and the list is left
// to close on a touch outside as ever.
TEST_F(BoxListPopupTest, TheTutorialPointsAtAReadyChestsOpenButtonAndHoldsTheListOpenUntilItLetsGo) {
    TutorialGameView view;
    // Taking the target succeeds and gives the element's animation target whether or not there is
    // a button to press. The target is returned so that each caller can check OpenButton for its
    // own case.
    const auto take = [&view](const std::shared_ptr<UIPopupBoxList>& popup, bool rare) {
        ITutorialGameView::ChestListTarget target;
        EXPECT_TRUE(view.TryTakeChestListTarget(*popup, rare, target));
        const auto element = rare ? popup->BoxRare() : popup->BoxCommon();
        EXPECT_EQ(target.AnimationTarget, element->AnimationTarget());
        return target;
    };
    // Taps near the corner of the screen, outside the list, and returns the list if it is still
    // there or null if the tap closed it.
    const auto tapOutside = [this] {
        Tap({5, 5});
        RunFrames(2);
        return UIManager::Instance()->FindPopup<UIPopupBoxList>();
    };

    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const bool rare : {false, true}) {
        SCOPED_TRACE(rare ? "rare" : "common");
        EXPECT_EQ(take(popup, rare).OpenButton, nullptr) << "no chest";
    }
    EXPECT_EQ(tapOutside(), nullptr) << "not held for a chest it cannot open";

    GiveTroopChest();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->BoxCommon()->CurrentMode(), Mode::Closed);
    EXPECT_EQ(take(popup, false).OpenButton, nullptr) << "a chest still waiting";
    EXPECT_EQ(tapOutside(), nullptr);

    const auto* chest = config_->CampaignChestTable()->Item("campaign_chest_troops");
    const auto end = Get<Meta::Managers::CampaignChestManager>().GetOpenBoxTime(*chest);
    ASSERT_TRUE(end.has_value());
    // Both time sources move to ten seconds past the end: cloud_ is the one the list reads for its
    // mode, clock_ the one commands run at.
    cloud_->Initialize(*end + 10);
    clock_->SetCurrentTimestamp(*end + 10);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->BoxCommon()->CurrentMode(), Mode::ToOpen);
    const auto target = take(popup, false);
    ASSERT_NE(popup->BoxCommon()->ButtonOpen(), nullptr);
    EXPECT_EQ(target.OpenButton, popup->BoxCommon()->ButtonOpen()->Node());
    // Compares against the same popup object, so a list that closed and was opened anew would not
    // pass. The hold comes from the take above, which this time found an open button.
    EXPECT_EQ(tapOutside(), popup) << "held open";
    view.ReleaseChestListTarget();
    EXPECT_EQ(tapOutside(), nullptr) << "closed by a touch outside";
}

TEST_F(BoxListPopupTest, AWaitingChestIsClosedWithItsCountdownThenToOpenAndOpens) {
    GiveTroopChest();
    const auto* chest = config_->CampaignChestTable()->Item("campaign_chest_troops");
    const auto end = Get<Meta::Managers::CampaignChestManager>().GetOpenBoxTime(*chest);
    ASSERT_TRUE(end.has_value());
    // A wait of no length would make the chest ready at once, and the Closed checks below would
    // fail for the wrong reason.
    ASSERT_GT(*end, FeatureTesting::ServerNow);
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    auto box = popup->BoxCommon();
    EXPECT_EQ(box->CurrentMode(), Mode::Closed);
    EXPECT_TRUE(Shown(popup, "BoxCommon/BoxClosed"));
    EXPECT_TRUE(Shown(popup, "BoxCommon/Info"));
    EXPECT_EQ(Text(popup, "BoxCommon/BoxClosed/Counter"), "1");
    EXPECT_EQ(Text(popup, "BoxCommon/BoxClosed/Time"),
              UIPopupBoxListElement::TimeLeftText(*end - FeatureTesting::ServerNow));
    // No ad back end: the skip-by-ad button is hidden.
    EXPECT_FALSE(Shown(popup, "BoxCommon/ButtonClosed/TimeShort"));
    EXPECT_TRUE(Shown(popup, "BoxCommon/ButtonClosed/CurrencyOpen"));
    // The skip price depends on the time it is asked for, so the expected value is computed by the
    // manager at ServerNow, the same moment the list shows.
    EXPECT_EQ(box->OpenPrice().Amount,
              Get<Meta::Managers::CampaignChestManager>().GetOpenPriceCount(
                  Get<Meta::Managers::CampaignChestManager>().GetCampaignChestConfig(*chest), FeatureTesting::ServerNow));

    // Ten seconds after the wait: ToOpen.
    cloud_->Initialize(*end + 10);
    // Only cloud_ has moved so far, and that is enough for the element to turn to ToOpen. clock_
    // follows before the click, because the opening itself goes to the meta.
    box->RefreshView();
    EXPECT_EQ(box->CurrentMode(), Mode::ToOpen);
    EXPECT_TRUE(Shown(popup, "BoxCommon/ButtonToOpen/Open"));
    EXPECT_FALSE(Shown(popup, "BoxCommon/BoxClosed"));
    EXPECT_EQ(Text(popup, "BoxCommon/BoxToOpen/Counter"), "1");
    // A fresh player has found no troop, so the meta refuses the opening: the refusal leaves the
    // click handler and the popup stays as it is.
    clock_->SetCurrentTimestamp(*end + 10);
    EXPECT_THROW(box->OnOpenClicked(), Ember::GameDesignException);
    const auto names = JournalNames();
    // The refused command must not be left in the journal.
    EXPECT_EQ(std::count(names.begin(), names.end(), "CampaignChestOpenCommand"), 0);
    EXPECT_NE(UIManager::Instance()->FindPopup<UIPopupBoxList>(), nullptr);
}

TEST_F(BoxListPopupTest, OpeningForCurrencyStaysOpenAndAReadyChestOpensAndClosesEveryPopup) {
    // Comes before the chest is given and opened, so that its reward has troops to grant.
    FindStarterTroops();
    GiveTroopChest();
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    auto box = popup->BoxCommon();
    ASSERT_EQ(box->CurrentMode(), Mode::Closed);
    // The price is copied before the wallet is topped up. Exactly that amount is then added, so
    // the opening can be paid whatever the starting balance is.
    const auto price = box->OpenPrice();
    ASSERT_NE(price.Currency, nullptr);
    clock_->SetCurrentTimestamp(FeatureTesting::ServerNow);
    clock_->SetExecuting(true);
    Get<Meta::Managers::IPlayerWalletManager>().Add(*price.Currency, price.Amount, nullptr);
    clock_->SetExecuting(false);
    box->OnOpenForCurrencyClicked();
    RunFrames(1);
    EXPECT_EQ(Count("CampaignChestOpenCommand"), 1u);
    ASSERT_NE(UIManager::Instance()->FindPopup<UIPopupBoxList>(), nullptr) << "the list stays for the other chest";
    // No RefreshView is called here: the element has to notice by itself that its chest is gone.
    EXPECT_EQ(box->CurrentMode(), Mode::NoBox) << "the open chest left the list";

    // A second chest whose wait is over opens with the open button, which closes every popup.
    GiveTroopChest();
    const auto* chest = config_->CampaignChestTable()->Item("campaign_chest_troops");
    const auto end = Get<Meta::Managers::CampaignChestManager>().GetOpenBoxTime(*chest);
    ASSERT_TRUE(end.has_value());
    // GiveTroopChest put clock_ back to ServerNow, so the second wait is counted from there and
    // both time sources must again pass its end.
    cloud_->Initialize(*end + 10);
    clock_->SetCurrentTimestamp(*end + 10);
    box->RefreshView();
    ASSERT_EQ(box->CurrentMode(), Mode::ToOpen);
    box->OnOpenClicked();
    RunFrames(2);
    EXPECT_EQ(Count("CampaignChestOpenCommand"), 2u);
    EXPECT_EQ(UIManager::Instance()->FindPopup<UIPopupBoxList>(), nullptr);
}

// An ad back end whose readiness the test sets.
class TestAds final : public IAdWrapper {
public:
    // Availability is fixed to true and kept apart from readiness, so a test can have the ad
    // button shown while its ad is still loading.
    bool IsAvailable() const override { return true; }
    bool IsReadyInterstitial() const override { return false; }
    bool IsRewardedAdReady() const override { return Ready; }
    void TryShowInterstitial(const std::string&) override {}
    // Records the placement and drops both callbacks, so a requested ad neither completes nor
    // fails. Tests can see only that it was asked for.
    void TryShowRewardedAd(const std::string& placement, PlacementCallback, PlacementCallback) override {
        Shown.push_back(placement);
    }
    bool Ready = false;
    std::vector<std::string> Shown;
};

class BoxListAdsTest : public BoxListPopupTest {
protected:
    void SetUp() override {
        BoxListPopupTest::SetUp();
        // Registers the manager only if the meta does not already have one, which avoids a second
        // registration.
        if (FindService<AdsForChestsManager>(*meta_) == nullptr) meta_->Register<AdsForChestsManager>();
        auto& node = Engine().CreateNode("AdWrapper");
        wrapper_ = std::make_shared<AdWrapper>();
        Engine().AddComponent(node, wrapper_);
        // The wrapper joins the scene before it receives the back end, and a frame runs before any
        // test opens the list.
        wrapper_->SetAds(ads_);
        RunFrames(1);
    }
    // Changes the count in the meta only. An open popup shows it after SetAdsDescription or
    // RefreshView, which the tests call themselves.
    void SetAdsLeft(int32_t left) { Get<Meta::Managers::CampaignChestManager>().SetAdsTimesLeft(left); }
    std::shared_ptr<TestAds> ads_ = std::make_shared<TestAds>();
    std::shared_ptr<AdWrapper> wrapper_;
};

TEST_F(BoxListAdsTest, AdsLeftReadOutOfThreeAndNoneLeftShowsTheRefillTime) {
    // The checks below mean something only if the popup reaches this wrapper through the
    // singleton.
    ASSERT_EQ(AdWrapper::Instance(), wrapper_.get());
    SetAdsLeft(1);
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup, "AdsLeft"));
    EXPECT_FALSE(Shown(popup, "NoAds"));
    EXPECT_EQ(Text(popup, "AdsLeft/Number"), "1/3");
    SetAdsLeft(0);
    popup->SetAdsDescription();
    EXPECT_FALSE(Shown(popup, "AdsLeft"));
    EXPECT_TRUE(Shown(popup, "NoAds"));
    // Clamped at zero, so a refill time already past is expected as zero seconds, not as a
    // negative time.
    const int64_t left = Get<AdsForChestsManager>().AdsResetTime() - FeatureTesting::ServerNow;
    EXPECT_EQ(Text(popup, "NoAds/Time"), Ember::Format(Localization::Get("ads_refresh_in"),
                                                       TimeUtils::TimeToStr(std::chrono::seconds(left > 0 ? left : 0))));
}

TEST_F(BoxListAdsTest, TheAdButtonWaitsForAReadyAdAndWithNoneLeftTheTapOnlyReports) {
    SetAdsLeft(2);
    GiveTroopChest();
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    auto box = popup->BoxCommon();
    ASSERT_EQ(box->CurrentMode(), Mode::Closed);
    EXPECT_TRUE(Shown(popup, "BoxCommon/ButtonClosed/TimeShort"));
    EXPECT_TRUE(Shown(popup, "BoxCommon/ButtonClosed/TimeShort/Loading"));
    EXPECT_FALSE(Shown(popup, "BoxCommon/ButtonClosed/TimeShort/VideoIcon"));
    // Once an ad is ready the 30-frame check sets the button up again.
    ads_->Ready = true;
    // One frame more than the interval, so at least one check falls inside the run wherever its
    // count stood.
    RunFrames(31);
    EXPECT_FALSE(Shown(popup, "BoxCommon/ButtonClosed/TimeShort/Loading"));
    EXPECT_TRUE(Shown(popup, "BoxCommon/ButtonClosed/TimeShort/VideoIcon"));
    // With none left the tap reports and shows the hint, and no ad is asked for.
    SetAdsLeft(0);
    box->RefreshView();
    EXPECT_TRUE(Shown(popup, "BoxCommon/ButtonClosed/TimeShort/VideoIcon"));
    EXPECT_FALSE(Shown(popup, "BoxCommon/ButtonClosed/TimeShort/Loading"));
    box->OnSkipByAdClicked();
    EXPECT_TRUE(ads_->Shown.empty());
    // The time_to_end value in the report follows the number of ads left, not a time: 0 here, and
    // 2 in the test below.
    const auto reported = Reported();
    EXPECT_NE(std::find(reported.begin(), reported.end(),
                        "click_watch_adv_chest_open chest_id=campaign_chest_troops time_to_end=0"),
              reported.end())
        << ::testing::PrintToString(reported);
}

TEST_F(BoxListAdsTest, WithAdsLeftTheSkipAsksForARewardedAdAndReportsTheAdsLeft) {
    SetAdsLeft(2);
    GiveTroopChest();
    // Ready before the list opens, so the button needs no wait for the periodic check.
    ads_->Ready = true;
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    auto box = popup->BoxCommon();
    ASSERT_EQ(box->CurrentMode(), Mode::Closed);
    box->OnSkipByAdClicked();
    EXPECT_EQ(ads_->Shown.size(), 1u);
    const auto reported = Reported();
    EXPECT_NE(std::find(reported.begin(), reported.end(),
                        "click_watch_adv_chest_open chest_id=campaign_chest_troops time_to_end=2"),
              reported.end())
        << ::testing::PrintToString(reported);
}

}  // namespace
}  // namespace BoxListTests
