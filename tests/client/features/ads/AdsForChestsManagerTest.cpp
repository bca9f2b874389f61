/*
 * Checks that a rewarded ad watched for a chest leads to one skip event for that same chest. Each
 * test scripts or withholds the ad, calls the manager, runs a few frames so the ad callbacks can
 * arrive, and then reads the recorded SDK calls and the skips collected from the service bus. The
 * ad wrapper has to be initialised and loaded first, except where its absence is the point of the
 * test.
 */
#include "client/features/ads/AdsForChestsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "AdsFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/ads/AdWrapper.h"
#include "config/battle/CampaignChestConfig.h"
#include "records/economy/CampaignChestEvents.h"

namespace Client::Testing {
namespace {

using Platform::AdFormat;
using Platform::AdStep;

struct Skips {
    // Addresses are kept, not copies, so a test can tell that the event names the very chest it
    // passed in.
    std::vector<const Model::Configs::CampaignChestConfig*> chests;
    void On(const Meta::Managers::EventChestTimeSkipByAds& event) { chests.push_back(event.ChestConfig); }
};

class AdsForChestsManagerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ServiceBus::Instance().Subscribe<Meta::Managers::EventChestTimeSkipByAds>(&skips_, &Skips::On);
    }
    void TearDown() override {
        // Unsubscribes with the same object and method as in SetUp, before the base tears down, so
        // the bus keeps no pointer to skips_ once the fixture is gone.
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventChestTimeSkipByAds>(&skips_, &Skips::On);
        AdsFixture::TearDown();
    }
    void Loaded() {
        AdWrapper::Instance()->Initialize();
        RunUntil([] { return AdWrapper::Instance()->IsRewardedAdReady(); });
        // RunUntil also ends when its frames run out, so readiness is asserted separately.
        ASSERT_TRUE(AdWrapper::Instance()->IsRewardedAdReady());
    }

    Skips skips_;
    Model::Configs::CampaignChestConfig chest_;
    AdsForChestsManager manager_;
};

TEST_F(AdsForChestsManagerTest, AWatchedAdAtItsPlacementAnnouncesTheSkipOfThatChest) {
    Loaded();
    ads_->ScriptShow(AdFormat::Rewarded, {AdStep::Displayed, AdStep::RewardReceived, AdStep::Hidden});
    manager_.WatchAdsForChest(chest_);
    RunFrames(5);
    EXPECT_EQ(CountCalls("ShowAd", "rewarded"), 1u);
    EXPECT_EQ(watched_, (std::vector<std::string>{"skipLootBoxTime"}));
    EXPECT_EQ(skips_.chests, (std::vector<const Model::Configs::CampaignChestConfig*>{&chest_}));
}

TEST_F(AdsForChestsManagerTest, AFailedAdDoesNothing) {
    Loaded();
    // The same show as in the test above but without RewardReceived: closing the ad alone earns no
    // skip.
    ads_->ScriptShow(AdFormat::Rewarded, {AdStep::Displayed, AdStep::Hidden});
    manager_.WatchAdsForChest(chest_);
    RunFrames(5);
    EXPECT_TRUE(skips_.chests.empty());
}

TEST_F(AdsForChestsManagerTest, NoAdIsRequestedBeforeTheWrapperHeardTheConsentOutcome) {
    // The start-up initialises the wrapper only once the consent outcome reached the SDK.
    const size_t before = ads_->Calls().size();
    manager_.WatchAdsForChest(chest_);
    RunFrames(5);
    EXPECT_EQ(ads_->Calls().size(), before);
    EXPECT_TRUE(skips_.chests.empty());
}

}  // namespace
}  // namespace Client::Testing
