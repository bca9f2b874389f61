/*
 * Checks how the rewards manager ties a shown ad to the context that wants its payout. Play takes
 * a placement and a context, the ad callbacks arrive over later frames, and the context is then
 * told once and released. The tests also cover a context that is invalid, one that throws, the
 * path that pays without waiting for frames, and the separation from the ad wrapper, which shares
 * the same recorded SDK.
 */
#include "client/features/ads/AdsRewardsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AdsFixture.h"
#include "client/core/ServiceLocator.h"
#include "client/features/ads/AdWrapper.h"
#include "client/features/ads/AdWrapperAndroidIOS.h"

namespace Client::Testing {
namespace {

using Strings = std::vector<std::string>;

struct Context final : IAdsContext {
    bool valid = true;
    bool throws = false;
    int results = 0;
    bool IsValid() const override { return valid; }
    void ProcessShowResult() override {
        // Counted before the throw, so a failing call still shows up in results.
        ++results;
        if (throws) throw std::runtime_error("chest gone");
    }
};

class AdsRewardsManagerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        manager_.Initialize(ServiceLocator::Instance());
        // Waits for a loaded ad, at most 500 frames of 0.02, which is 10 seconds of engine time.
        RunUntil([&] { return manager_.Ads()->IsRewardedAdReady(); });
    }
    AdsRewardsManager manager_;
};

TEST_F(AdsRewardsManagerTest, AValidContextHearsThePayoutOnceAndIsLetGo) {
    auto context = std::make_shared<Context>();
    manager_.Play("skipLootBoxTime", context);
    // The context is held from Play until the payout, which comes in the frames run below.
    EXPECT_TRUE(manager_.HasContext());
    RunFrames(5);
    EXPECT_EQ(context->results, 1);
    EXPECT_EQ(watched_, Strings{"skipLootBoxTime"});
    EXPECT_FALSE(manager_.HasContext());
}

TEST_F(AdsRewardsManagerTest, AnInvalidContextShowsNothingAndAFailingOneIsLogged) {
    auto invalid = std::make_shared<Context>();
    invalid->valid = false;
    manager_.Play("skipLootBoxTime", invalid);
    RunFrames(5);
    EXPECT_EQ(CountCalls("ShowAd", "rewarded"), 0u);

    auto failing = std::make_shared<Context>();
    failing->throws = true;
    manager_.Play("skipLootBoxTime", failing);
    RunFrames(5);
    // The exception is caught and logged with the placement, and the context is released all the
    // same, so one failing payout does not block the manager.
    EXPECT_TRUE(Logged("Error on ad 'skipLootBoxTime' callback:"));
    EXPECT_FALSE(manager_.HasContext());

    auto subscriber = std::make_shared<Context>();
    manager_.SetDaruvCheck([] { return true; });
    manager_.Play("skipLootBoxTime", subscriber);
    // No frame runs between Play and this check: when the check set above returns true, the payout
    // happens inside Play itself.
    EXPECT_EQ(subscriber->results, 1);
}

TEST_F(AdsRewardsManagerTest, EachBackEndHearsOnlyTheCallbacksOfItsOwnShow) {
    AdWrapper::Instance()->Initialize();
    RunUntil([&] { return AdWrapper::Instance()->IsRewardedAdReady(); });
    auto context = std::make_shared<Context>();
    Strings wrapperSuccess;
    AdWrapper::Instance()->TryShowRewardedAd("tripleResultReward",
                                             [&](const std::string& p) { wrapperSuccess.push_back(p); }, nullptr);
    RunFrames(5);
    EXPECT_EQ(wrapperSuccess, Strings{"tripleResultReward"});
    EXPECT_EQ(context->results, 0);
    manager_.Play("skipLootBoxTime", context);
    RunFrames(5);
    EXPECT_EQ(context->results, 1);
    // Still 1 after the manager's own show, so the wrapper's success callback was not called a
    // second time.
    EXPECT_EQ(wrapperSuccess.size(), 1u);
}

}  // namespace
}  // namespace Client::Testing
