#include "client/features/ads/AdWrapper.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <optional>
#include <stdexcept>

#include "AdsFixture.h"
#include "base/Exceptions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/ads/AdWrapperAndroidIOS.h"
#include "client/features/ads/AdWrapperStubs.h"
#include "platform/Analytics.h"
#include "platform/time/Time.h"

namespace Client::Testing {
namespace {

using Platform::AdFormat;
using Platform::AdStep;
using Strings = std::vector<std::string>;

class AdWrapperTest : public AdsFixture {
protected:
    AdWrapper& Wrapper() { return *AdWrapper::Instance(); }
    // Call this only after Initialize: Ads() is null until then, and the back end has to be an
    // AdWrapperAndroidIOS.
    AdWrapperAndroidIOS& Backend() { return *dynamic_cast<AdWrapperAndroidIOS*>(Wrapper().Ads()); }
    // Initialised, both kinds loaded.
    void InitializeLoaded() {
        Wrapper().Initialize();
        RunUntil([&] { return Wrapper().IsRewardedAdReady() && Wrapper().IsInterstitialReady(); });
        ASSERT_TRUE(Wrapper().IsRewardedAdReady());
    }
    // Both callbacks store the placement, so the lists show which request was answered and how
    // often.
    void ShowRewarded(const std::string& placement = "tripleResultReward") {
        Wrapper().TryShowRewardedAd(
            placement, [this](const std::string& p) { successes_.push_back(p); },
            [this](const std::string& p) { failures_.push_back(p); });
    }

    Strings successes_;
    Strings failures_;
};

TEST_F(AdWrapperTest, ADaruvSubscriberIsRewardedAtOnceAndTheWindowRunsOutAfterAMinute) {
    Wrapper().Initialize();
    RunFrames(2);
    Wrapper().SetDaruvCheck([] { return true; });
    const size_t callsBefore = ads_->Calls().size();
    ShowRewarded("skipLootBoxTime");
    EXPECT_EQ(successes_, Strings{"skipLootBoxTime"});
    EXPECT_EQ(watched_, Strings{"skipLootBoxTime"});
    EXPECT_EQ(ads_->Calls().size(), callsBefore);
    EXPECT_TRUE(AdEvents().empty());
    const float start = Platform::Time::RealtimeSinceStartup();
    // Half-second frames stop at the first time of 59.5 s or later, where the window is still
    // open; two more frames add 1 s and take it past the minute.
    RunUntil([&] { return Platform::Time::RealtimeSinceStartup() - start >= 59.5f; }, 1000, 0.5);
    EXPECT_TRUE(Wrapper().IsAdsCall());
    RunFrames(2, 0.5);
    EXPECT_FALSE(Wrapper().IsAdsCall());
    // An interstitial is skipped too.
    Wrapper().TryShowInterstitial("between");
    EXPECT_EQ(CountCalls("ShowAd", "interstitial"), 0u);
}

TEST_F(AdWrapperTest, ARewardedAdThatPaysOutAndClosesReportsEachStepInOrder) {
    struct Case {
        std::vector<AdStep> steps;
        Strings events;
        bool rewarded;
    };
    // A click changes the watch result to clicked but still pays out. Closing the ad without a
    // reward gives canceled, which calls neither callback.
    const std::vector<Case> cases = {
        {{AdStep::Displayed, AdStep::RewardReceived, AdStep::Hidden},
         {"video_ads_available success", "video_ads_started start", "video_ads_watch watched"},
         true},
        {{AdStep::Displayed, AdStep::Clicked, AdStep::RewardReceived, AdStep::Hidden},
         {"video_ads_available success", "video_ads_started start", "video_ads_watch clicked"},
         true},
        {{AdStep::Displayed, AdStep::Hidden},
         {"video_ads_available success", "video_ads_started start", "video_ads_watch canceled"},
         false},
    };
    InitializeLoaded();
    Strings hooked;
    Backend().OnShowRewardedAd = [&](bool shown, const std::string& result) {
        if (shown) hooked.push_back(result);
    };
    for (const auto& c : cases) {
        MarkEvents();
        successes_.clear();
        watched_.clear();
        // The ad of the previous case has to be replaced first, and the load count is read after
        // that so that it leaves out the earlier reload.
        RunUntil([&] { return Wrapper().IsRewardedAdReady(); });
        const size_t loads = CountCalls("LoadAd", "rewarded");
        ads_->ScriptShow(AdFormat::Rewarded, c.steps);
        ShowRewarded();
        EXPECT_TRUE(Wrapper().IsAdsCall());
        RunFrames(static_cast<int>(c.steps.size()) + 1);
        EXPECT_EQ(AdEvents(), c.events);
        EXPECT_EQ(successes_, c.rewarded ? Strings{"tripleResultReward"} : Strings{});
        EXPECT_EQ(watched_, c.rewarded ? Strings{"tripleResultReward"} : Strings{});
        // A paid-out ad closes the window; a canceled one leaves it open.
        EXPECT_EQ(Wrapper().IsAdsCall(), !c.rewarded);
        EXPECT_TRUE(failures_.empty());
        EXPECT_EQ(CountCalls("LoadAd", "rewarded"), loads + 1);  // the next ad
        // Dropping the 16 characters of the event name and its space leaves the bare result, such
        // as watched.
        EXPECT_EQ(hooked.back(), c.events.back().substr(16));
    }
    EXPECT_EQ(AdEventJson().front(),
              R"({"ad_type":"rewarded","placement":"tripleResultReward","result":"success","connection":"0"})");
}

TEST_F(AdWrapperTest, TheConnectionFieldFollowsTheServerClock) {
    auto clock = std::make_shared<CloudTimeManager>();
    ServiceLocator::Instance().Register<CloudTimeManager>(clock);
    InitializeLoaded();
    // The availability report goes out inside this call, before the clock is initialised, and so
    // carries connection 0; the start report comes in a later frame and carries 1. Registering the
    // clock is not enough.
    Wrapper().TryShowInterstitial("between");
    clock->Initialize(int64_t{1767225600});
    RunFrames(3);
    const auto json = AdEventJson();
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[0], R"({"ad_type":"interstitial","placement":"between","result":"success","connection":"0"})");
    EXPECT_EQ(json[1], R"({"ad_type":"interstitial","placement":"between","result":"start","connection":"1"})");
}

TEST_F(AdWrapperTest, ADisplayFailureReloadsCallsTheFailureAndLogsTheCode) {
    InitializeLoaded();
    ads_->SetDisplayErrorCode(-4205);
    // The SDK takes the show call and fails afterwards. This runs the failure callback, which a
    // show call that throws does not.
    ads_->ScriptShow(AdFormat::Rewarded, {AdStep::DisplayFailed});
    const size_t loads = CountCalls("LoadAd", "rewarded");
    ShowRewarded("bossReplayBattle");
    RunFrames(2);
    EXPECT_EQ(AdEvents(), (Strings{"video_ads_available success", "video_ads_started fail"}));
    EXPECT_EQ(failures_, Strings{"bossReplayBattle"});
    EXPECT_TRUE(successes_.empty());
    EXPECT_FALSE(Wrapper().IsAdsCall());
    EXPECT_EQ(CountCalls("LoadAd", "rewarded"), loads + 1);
    EXPECT_TRUE(Logged("-4205"));
}

TEST_F(AdWrapperTest, NoAdWithinTheSecondFailsOnceAndANewRequestTakesOver) {
    // Three failing loads keep the rewarded kind unavailable while both requests wait.
    ads_->ScriptLoads(AdFormat::Rewarded, {2, 2, 2});
    Wrapper().Initialize();
    RunFrames(1);
    ShowRewarded("first");
    EXPECT_TRUE(Backend().IsShowPending());
    RunFrames(25);  // half a second: the new request cancels this wait
    Strings second;
    Wrapper().TryShowRewardedAd("second", nullptr, [&](const std::string& p) { second.push_back(p); });
    // This is 0.8 s into the second wait and 1.3 s after the first request: still pending, so the
    // new request started a full second of its own. Another 15 frames bring it to 1.1 s, where it
    // fails.
    RunFrames(40);
    EXPECT_TRUE(Backend().IsShowPending());
    RunFrames(15);
    EXPECT_FALSE(Backend().IsShowPending());
    // The replaced request is dropped without its failure callback.
    EXPECT_TRUE(failures_.empty());
    EXPECT_EQ(second, Strings{"second"});
    EXPECT_EQ(AdEvents(), (Strings{"video_ads_available not_available", "video_ads_available not_available"}));
    EXPECT_FALSE(Wrapper().IsAdsCall());
    RunFrames(100);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(AdWrapperTest, AnAdThatBecomesReadyWhileTheRequestWaitsIsShown) {
    // A load of 20 frames is 0.4 s, inside the one-second wait. The request first reports
    // not_available and then shows the ad without a second availability report.
    ads_->SetLoadFrames(20);
    Wrapper().Initialize();
    ShowRewarded();
    RunFrames(35);
    EXPECT_EQ(AdEvents(),
              (Strings{"video_ads_available not_available", "video_ads_started start", "video_ads_watch watched"}));
    EXPECT_EQ(successes_, Strings{"tripleResultReward"});
}

TEST_F(AdWrapperTest, LoadFailuresBackOffPerKindAndASuccessStartsAgain) {
    // The delay is 2 to the power of the attempt, with the attempt capped at 6: 5 gives 32 s, 6
    // and 9 both give 64 s.
    EXPECT_EQ(AdWrapperAndroidIOS::RetryDelaySeconds(1), 2.0);
    EXPECT_EQ(AdWrapperAndroidIOS::RetryDelaySeconds(5), 32.0);
    EXPECT_EQ(AdWrapperAndroidIOS::RetryDelaySeconds(6), 64.0);
    EXPECT_EQ(AdWrapperAndroidIOS::RetryDelaySeconds(9), 64.0);

    // Each number answers one load: 0 is a success, the others are error codes. Ten load times are
    // collected: seven failures, the success, the failing reload after the show, and the retry
    // that follows it.
    ads_->ScriptLoads(AdFormat::Rewarded, {1, 1, 1, 1, 1, 1, 1, 0, 1});
    ads_->ScriptLoads(AdFormat::Interstitial, {3});
    Wrapper().Initialize();
    std::vector<float> loadTimes;
    size_t seen = CountCalls("LoadAd", "rewarded");
    loadTimes.push_back(Platform::Time::RealtimeSinceStartup());
    // The first seven waits add up to 190 s; 2000 frames of 0.25 s allow 500 s and end the loop if
    // a retry fails to come.
    for (int i = 0; i < 2000 && loadTimes.size() < 10; ++i) {
        RunFrames(1, 0.25);
        const size_t now = CountCalls("LoadAd", "rewarded");
        if (now != seen) {
            seen = now;
            loadTimes.push_back(Platform::Time::RealtimeSinceStartup());
        }
        // The count of rewarded retries is back at 0 once the eighth load succeeds; showing the ad
        // is what leads to the ninth load.
        if (loadTimes.size() == 8 && Backend().RetryAttemptR() == 0 && Wrapper().IsRewardedAdReady()) {
            // Loaded: the shown ad's reload then fails once more.
            Wrapper().TryShowRewardedAd("p", nullptr, nullptr);
        }
    }
    ASSERT_EQ(loadTimes.size(), 10u);
    const std::vector<float> expected = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < expected.size(); ++i) {
        // Each load answers a frame after the call.
        EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], expected[i] + 0.25f, 0.3f) << i;
    }
    // After the success the next failure waits 2 s again.
    EXPECT_NEAR(loadTimes[9] - loadTimes[8], 2.25f, 0.3f);
    EXPECT_EQ(Backend().RetryAttempt(), 0);  // interstitial failed once, then loaded
    EXPECT_EQ(CountCalls("LoadAd", "interstitial"), 2u);
    // Interstitial load failures are not logged with their code, rewarded ones are.
    EXPECT_FALSE(Logged("error code 3"));
    EXPECT_TRUE(Logged("error code 1"));
}

TEST_F(AdWrapperTest, AnInterstitialReportsStartAndWatchTogetherAndNeverOpensTheWindow) {
    InitializeLoaded();
    std::vector<std::pair<bool, std::string>> rewardedHook;
    std::vector<bool> interstitialHook;
    // The interstitial reports its watched result through the rewarded hook as well as calling its
    // own, so a listener there cannot take a call as proof of a rewarded ad.
    Backend().OnShowRewardedAd = [&](bool shown, const std::string& result) { rewardedHook.emplace_back(shown, result); };
    Backend().OnShowInterstitial = [&](bool shown) { interstitialHook.push_back(shown); };
    // Makes the reload after this show fail, so that no interstitial is loaded for the second
    // request below.
    ads_->ScriptLoads(AdFormat::Interstitial, {9});
    Wrapper().TryShowInterstitial("between");
    EXPECT_FALSE(Wrapper().IsAdsCall());
    EXPECT_EQ(interstitialHook, std::vector<bool>{true});
    RunFrames(4);
    EXPECT_EQ(AdEvents(), (Strings{"video_ads_available success", "video_ads_started start", "video_ads_watch watched"}));
    EXPECT_EQ(rewardedHook, (std::vector<std::pair<bool, std::string>>{{true, "watched"}}));
    EXPECT_EQ(CountCalls("LoadAd", "interstitial"), 2u);  // reloaded once hidden

    // Nothing loaded: only the availability report.
    MarkEvents();
    Wrapper().TryShowInterstitial("between");
    EXPECT_EQ(AdEvents(), Strings{"video_ads_available not_available"});
}

TEST_F(AdWrapperTest, AShowCallThatThrowsIsLoggedAndReportedAndCallsNothing) {
    InitializeLoaded();
    std::vector<bool> interstitialHook;
    Backend().OnShowInterstitial = [&](bool shown) { interstitialHook.push_back(shown); };
    ads_->SetShowThrows(AdFormat::Interstitial, true);
    ads_->SetShowThrows(AdFormat::Rewarded, true);
    Wrapper().TryShowInterstitial("between");
    ShowRewarded();
    RunFrames(3);
    EXPECT_EQ(AdEvents(), (Strings{"video_ads_available success", "video_ads_started fail",
                                   "video_ads_available success", "video_ads_started fail"}));
    EXPECT_TRUE(interstitialHook.empty());
    EXPECT_TRUE(successes_.empty());
    // The outcome shows up as a fail event and a log line, not through the callbacks.
    EXPECT_TRUE(failures_.empty());
    EXPECT_TRUE(Logged("could not show the rewarded ad"));
}

TEST_F(AdWrapperTest, ASuccessCallbackThatThrowsIsLoggedWithThePlacement) {
    InitializeLoaded();
    Wrapper().TryShowRewardedAd(
        "tripleResultReward", [](const std::string&) { throw std::runtime_error("reward table missing"); }, nullptr);
    RunFrames(5);
    EXPECT_TRUE(Logged("Error on ad 'tripleResultReward' callback: std::exception: reward table missing"));
    // The throw from the callback does not keep the watch event from being reported.
    EXPECT_EQ(AdEvents().back(), "video_ads_watch watched");
}

TEST_F(AdWrapperTest, NothingIsReadyOrShownBeforeInitialize) {
    EXPECT_FALSE(Wrapper().IsRewardedAdReady());
    EXPECT_FALSE(Wrapper().IsInterstitialReady());
    EXPECT_EQ(Wrapper().Ads(), nullptr);
    ShowRewarded();
    EXPECT_TRUE(ads_->Calls().empty());
    // Made after the request and yet sees it, so the window state is shared and not held in one
    // object.
    AdWrapperWindow window;
    EXPECT_TRUE(window.IsAdsCall());  // the request still opened the window
}

TEST_F(AdWrapperTest, OneRewardedAdEndToEndLeavesItsEventsInTheAnalyticsFile) {
    // Installed before Initialize so that the events of this test go to the file.
    analytics_ = std::make_shared<Platform::RecordingAnalytics>(Platform::RecordingAnalytics::DefaultFile());
    Platform::Analytics::Install(analytics_);
    InitializeLoaded();
    ShowRewarded("tripleResultReward");
    RunFrames(6);
    EXPECT_EQ(successes_, Strings{"tripleResultReward"});
    // The recorder is still alive here, so its lines have to be in the file before it is closed.
    std::ifstream in(Platform::RecordingAnalytics::DefaultFile());
    Strings lines;
    for (std::string line; std::getline(in, line);) {
        const auto json = boost::json::parse(line).as_object();
        const auto* event = json.if_contains("event");
        if (event == nullptr) continue;
        const auto& payload = json.at("payload").as_object();
        lines.push_back(std::string(event->as_string()) + " " + std::string(payload.at("ad_type").as_string()) + " " +
                        std::string(payload.at("placement").as_string()) + " " +
                        std::string(payload.at("result").as_string()));
    }
    EXPECT_EQ(lines, (Strings{"video_ads_available rewarded tripleResultReward success",
                              "video_ads_started rewarded tripleResultReward start",
                              "video_ads_watch rewarded tripleResultReward watched"}));
}

TEST_F(AdWrapperTest, TheStandInBackEndsAnswerWithoutAnSdk) {
    AdWrapperDisabled disabled;
    EXPECT_FALSE(disabled.IsAvailable());
    EXPECT_FALSE(disabled.IsRewardedAdReady());
    try {
        disabled.TryShowInterstitial("between");
        ADD_FAILURE();
    } catch (const Ember::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "AdWrapperDisabled should not call TryShowInterstitial at between");
    }
    try {
        disabled.TryShowRewardedAd("chest", nullptr, nullptr);
        ADD_FAILURE();
    } catch (const Ember::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "AdWrapperDisabled should not call TryShowRewardedAd at chest");
    }

    AdWrapperFake fake;
    Strings calls;
    fake.OnShowInterstitial = [&](bool) { calls.push_back("interstitial"); };
    // The fake passes the placement to this hook, where the real back end passes the result.
    fake.OnShowRewardedAd = [&](bool, const std::string& p) { calls.push_back("hook " + p); };
    // With showing not switched on yet, the request is dropped without a callback.
    fake.TryShowRewardedAd("chest", [&](const std::string& p) { calls.push_back("success " + p); }, nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(fake.IsRewardedAdReady());
    fake.SetAdShow(true);
    EXPECT_TRUE(fake.IsReadyInterstitial());
    fake.TryShowRewardedAd("chest", [&](const std::string& p) { calls.push_back("success " + p); }, nullptr);
    fake.TryShowInterstitial("between");
    EXPECT_EQ(calls, (Strings{"success chest", "hook chest", "interstitial"}));
    EXPECT_TRUE(Logged("AdWrapperFake: Rewarded Ad Show. Placement: chest"));
    EXPECT_TRUE(Logged("AdWrapperFake: Interstitial Ad Show. Placement: between"));
}

}  // namespace
}  // namespace Client::Testing
