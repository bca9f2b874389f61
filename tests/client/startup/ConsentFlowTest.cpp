/*
 * Runs the consent part of start-up frame by frame against recording versions of the ad, consent
 * and sign-in SDKs. The loaders share one ConsentFlow: the ad and sign-in rows begin first, then a
 * wait loader holds the start until the consent window, the consent form and the ad SDK have had
 * their turn. Analytics events raised meanwhile are held back and go out once consent is given.
 * The tests script the SDK answers before the start, then check the recorded calls, the events,
 * the stored preferences and the number of frames taken.
 */
#include "client/startup/ConsentFlow.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "client/core/MetricsWrapper.h"
#include "client/core/EngineTaskPump.h"
#include "client/features/ads/AdWrapper.h"
#include "client/features/ads/GoogleCmpService.h"
#include "client/features/analytics/AdRevenueWrappers.h"
#include "client/features/analytics/AttributionComponents.h"
#include "client/features/consent/GDPRWindowController.h"
#include "client/features/consent/UserConsentManager.h"
#include "client/startup/SdkLoaders.h"
#include "platform/Analytics.h"
#include "platform/DevicePreferences.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/RecordingServices.h"
#include "platform/sdk/SignInService.h"
#include "support/AnalyticsFields.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Startup {
namespace {

using Platform::AnalyticsEvent;

// Swaps the process-wide services for test ones and puts the earlier ones back afterwards. Tests
// call InstallSdks first, script the recorders it creates, and then run the start.
class ConsentFlowTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        preferencesFile_ = TempDir() / "persistent" / Platform::JsonFilePreferences::FileName;
        // Each Install returns the service it replaces; these are kept so that TearDown can
        // restore them.
        previousPreferences_ = Platform::Preferences::Install(std::make_shared<Platform::JsonFilePreferences>(preferencesFile_));
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        // The SDK slots are emptied so that nothing left from outside the test answers before
        // InstallSdks fills them.
        previousAds_ = Platform::AdsService::Install(nullptr);
        previousConsent_ = Platform::ConsentService::Install(nullptr);
        previousSignIn_ = Platform::SignInService::Install(nullptr);
        // The flow and the metrics wrapper are shared instances that outlive a test, so both begin
        // from a reset state.
        ConsentFlow::Reset();
        MetricsWrapper::Instance().Reset();
        MetricsWrapper::Instance().Activate({.ApiKey = "key"});
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
    }

    void TearDown() override {
        // The flow and the CMP service are let go while the pump and the test's services are still
        // in place; the earlier services return after that.
        ConsentFlow::Reset();
        cmp_.reset();
        pump_.reset();
        MetricsWrapper::Instance().Reset();
        Platform::SignInService::Install(previousSignIn_);
        Platform::ConsentService::Install(previousConsent_);
        Platform::AdsService::Install(previousAds_);
        Platform::Analytics::Install(previousAnalytics_);
        Platform::Preferences::Install(previousPreferences_);
        HeadlessEngineFixture::TearDown();
    }

    // The SDK recorders of one start, answering as settings says.
    void InstallSdks(const Platform::PlatformSettings& settings) {
        ads_ = std::make_shared<Platform::RecordingAdsService>(engine_, settings);
        Platform::AdsService::Install(ads_);
        consent_ = std::make_shared<Platform::RecordingConsentService>(engine_, settings);
        Platform::ConsentService::Install(consent_);
        signIn_ = std::make_shared<Platform::RecordingSignInService>(engine_, settings);
        Platform::SignInService::Install(signIn_);
        // Created anew with each set of recorders, after the consent recorder is installed.
        // Scripting through cmp_ or consent_ therefore has to follow this call, or it would go to
        // the previous objects.
        cmp_ = std::make_shared<GoogleCmpService>();
    }

    // Rows 1 and 5 of a list, a few frames, then the consent wait run until it completes or
    // maxFrames have passed; the frames it took. The player accepts the consent window
    // acceptAfter frames after it shows (-1: never).
    int RunStart(int maxFrames, int acceptAfter = 1) {
        auto flow = ConsentFlow::Instance();
        flow->SetCmpService(cmp_);
        AdMediatorInitLoader ads(flow, "ad-key");
        ads.Begin();
        // The ad row completes at once, even with an SDK that never comes up; waiting for it is
        // left to the consent wait.
        EXPECT_TRUE(ads.IsComplete());
        GameServicesLoader signIn(flow);
        signIn.Begin();
        // These three frames are not part of the returned count, which starts with the wait.
        RunFrames(3);
        ConsentFlowWaitLoader wait(flow);
        wait.Begin();
        int frames = 0;
        int shownFor = 0;
        while (!wait.IsComplete() && frames < maxFrames) {
            RunFrames(1);
            if (auto window = Consent::UserConsentManager::Instance().Window()) {
                // With -1 the first test fails and the window is never pressed. With 30 the press
                // comes on the 30th frame that the window is seen.
                if (acceptAfter >= 0 && ++shownFor >= acceptAfter) window->PressAccept();
            }
            // Processed after the press, so an acceptance can count in the same frame.
            wait.Process();
            ++frames;
        }
        // A result equal to maxFrames does not say whether the wait completed on the last frame or
        // ran out, so tests that care use a larger limit.
        return frames;
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics_->Events()) names.push_back(event.Name);
        return names;
    }

    // The ad SDK's calls less the ad loads.
    static std::vector<Platform::SdkCall> WithoutLoads(std::vector<Platform::SdkCall> calls) {
        // Works on its own copy, so the recorder's list stays whole. Ad loads are dropped because
        // they would get in the way of checks on the order of the remaining calls.
        std::erase_if(calls, [](const Platform::SdkCall& call) { return call.Name == "LoadAd"; });
        return calls;
    }
    static int CountCalls(const std::vector<Platform::SdkCall>& calls, const std::string& name) {
        int count = 0;
        for (const auto& call : calls) count += call.Name == name ? 1 : 0;
        return count;
    }

    std::filesystem::path preferencesFile_;
    // Created with the fixture, because SetUp already installs it. Tests that loop over cases
    // replace it to begin each case with an empty event list.
    std::shared_ptr<Platform::RecordingAnalytics> analytics_ = std::make_shared<Platform::RecordingAnalytics>();
    std::shared_ptr<Platform::RecordingAdsService> ads_;
    std::shared_ptr<Platform::RecordingConsentService> consent_;
    std::shared_ptr<Platform::RecordingSignInService> signIn_;
    std::shared_ptr<GoogleCmpService> cmp_;
    std::unique_ptr<Tasks::EngineTaskPump> pump_;

private:
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<Platform::IAdsService> previousAds_;
    std::shared_ptr<Platform::IConsentService> previousConsent_;
    std::shared_ptr<Platform::ISignInService> previousSignIn_;
};

TEST_F(ConsentFlowTest, AFirstStartWaitsForTheWindowAndTheFormAndThenReleasesTheHeldEventsInOrder) {
    Platform::PlatformSettings settings;
    InstallSdks(settings);
    consent_->SetFormStatus(Platform::ConsentFormStatus::Required);
    // The form answers after 10 frames, without an error, and leaves the status Obtained, which
    // counts as consent.
    consent_->SetFormAnswer(10, std::nullopt, Platform::ConsentFormStatus::Obtained);
    cmp_->SetCheckCmp(true);
    const int frames = RunStart(200, 30);
    // The window is accepted on its 30th frame and the form takes 10 more, so fewer than 40 frames
    // would mean that the two overlapped or one was skipped. Fewer than 200 shows that the wait
    // really completed.
    EXPECT_GE(frames, 40);
    EXPECT_LT(frames, 200);
    auto preferences = Platform::Preferences::Current();
    EXPECT_EQ(preferences->GetString("cons"), "1");
    EXPECT_EQ(preferences->GetString(ConsentFlow::GdprAcceptedKey), "1");
    EXPECT_EQ(preferences->GetString(ConsentFlow::CmpAcceptedKey), "1");
    EXPECT_EQ(ConsentFlow::Instance()->ConsentAnswer(), IAnalyticsConsent::Answer::Given);
    const auto adCalls = WithoutLoads(ads_->Calls());
    ASSERT_EQ(adCalls.size(), 2u) << "no statement about the player's age";
    EXPECT_EQ(adCalls[0].Name, "Initialize");
    // The key never reaches the record.
    EXPECT_EQ(boost::json::serialize(adCalls[0].Arguments).find("ad-key"), std::string::npos);
    EXPECT_EQ(adCalls[1], (Platform::SdkCall{"SetHasUserConsent", {{"given", true}}}));
    // The ads entry point is attached once the SDK has heard the answer.
    ASSERT_TRUE(AdWrapper::HasInstance());
    EXPECT_TRUE(AdWrapper::Instance()->IsInitialized());
    // The sign-in event comes first although the player had not answered when it was raised: held
    // events keep the order in which they were raised, not the order of release.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"google_authorization", "gdpr_policy", "gdpr_policy",
                                                      "cmp_policy", "google_cmp_completed", "cmp_policy"}));
    const auto events = TestSupport::WithCallerFields(analytics_->Events());
    EXPECT_EQ(events[0].Parameters[0].second, "success");
    EXPECT_EQ(events[1].Parameters[0].second, "show");
    EXPECT_EQ(events[2].Parameters[0].second, "accept");
    // The size is asserted before the second parameter is read.
    ASSERT_EQ(events[2].Parameters.size(), 2u);
    EXPECT_EQ(events[2].Parameters[1].first, "time");
    // 30 frames at 0.02 s are 0.6 s between showing and accepting; the tolerance of 0.05 s allows
    // about two frames either way.
    EXPECT_NEAR(std::stod(*events[2].Parameters[1].second), 0.6, 0.05);
    EXPECT_EQ(events[5].Parameters[0].second, "accept");
}

TEST_F(ConsentFlowTest, AdsLoadOnlyAfterTheOutcomeAndTheTrackingSdksStartOnlyOnAGivenConsent) {
    struct Case {
        const char* name;
        bool formRefused;
        const char* loadConsent;
        bool trackingStarted;
    };
    for (const Case& c : {Case{"given", false, "given", true}, Case{"refused", true, "refused", false}}) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test, so the shared objects and the stored answers are cleared by
        // hand. Otherwise the second case would find the first one's consent and never ask.
        ConsentFlow::Reset();
        AnalyticsWrapperCloudbase::Reset();
        ReferrixObject::Reset();
        auto preferences = Platform::Preferences::Current();
        preferences->DeleteKey(ConsentFlow::GdprAcceptedKey);
        preferences->DeleteKey(ConsentFlow::CmpAcceptedKey);
        InstallSdks(Platform::PlatformSettings{});
        auto social = std::make_shared<Platform::RecordingSocialNetwork>();
        auto previousSocial = Platform::SocialNetwork::Install(social);
        if (c.formRefused) {
            consent_->SetFormStatus(Platform::ConsentFormStatus::Required);
            // The form closes without an error but the status stays Required, which is how a
            // refusal looks to the flow.
            consent_->SetFormAnswer(2, std::nullopt, Platform::ConsentFormStatus::Required);
        }
        // In the given case the check does not apply, so accepting the window is enough; the
        // refused case has to go through the form.
        cmp_->SetCheckCmp(c.formRefused);
        // The engine's console keeps the lines of the earlier case, so the search below starts
        // from this count.
        const size_t linesBefore = Engine().ConsoleLines().size();
        RunStart(300, 1);
        RunFrames(2);
        const auto calls = ads_->Calls();
        int told = -1;
        int loads = 0;
        for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
            if (calls[i].Name == "SetHasUserConsent" && told < 0) told = i;
            if (calls[i].Name != "LoadAd") continue;
            ++loads;
            EXPECT_GT(i, told) << "a load before the outcome";
            EXPECT_EQ(calls[i].Arguments.at("consent"), c.loadConsent);
        }
        // Two loads are expected in both cases: a refusal changes the consent value a load
        // carries, not whether ads are loaded.
        EXPECT_EQ(loads, 2);
        // The social network object starts its SDK, the app analytics row is separate.
        EXPECT_EQ(!social->Calls().empty(), c.trackingStarted);
        // The attribution object started (and found no key in this test's settings).
        bool attributionStarted = false;
        const auto lines = Engine().ConsoleLines();
        for (size_t i = linesBefore; i < lines.size(); ++i) {
            // With no key in the settings the attribution object logs this line instead of
            // starting its SDK, so the line is the evidence that the object was reached.
            attributionStarted |= lines[i].Text.find("The attribution SDK is not started") != std::string::npos;
        }
        EXPECT_EQ(attributionStarted, c.trackingStarted);
        // Begun by hand after the outcome is known, to show that this loader asks the flow for the
        // answer and initializes nothing after a refusal.
        CloudbaseLoader cloudbase(ConsentFlow::Instance());
        cloudbase.Begin();
        EXPECT_EQ(AnalyticsWrapperCloudbase::IsInitialized(), c.trackingStarted);
        Platform::SocialNetwork::Install(previousSocial);
        if (AdWrapper::HasInstance()) {
            // The ads entry point is a shared instance that the flow's reset does not cover here,
            // so it is wiped and a frame is run before the next case.
            AdWrapper::Wipe();
            RunFrames(1);
        }
    }
}

TEST_F(ConsentFlowTest, ACheckThatDoesNotApplyGivesConsentAfterTheWindow) {
    InstallSdks(Platform::PlatformSettings{});
    cmp_->SetCheckCmp(false);
    RunStart(100);
    EXPECT_EQ(ConsentFlow::Instance()->ConsentAnswer(), IAnalyticsConsent::Answer::Given);
    EXPECT_EQ(Platform::Preferences::Current()->GetString(ConsentFlow::CmpAcceptedKey), "1");
    // When the check does not apply the consent SDK is not called at all, yet the CMP answer is
    // stored as accepted, as it would be after a form.
    EXPECT_TRUE(consent_->Calls().empty());
    EXPECT_EQ(CountCalls(ads_->Calls(), "SetIsAgeRestrictedUser"), 0);
}

TEST_F(ConsentFlowTest, WithoutAGivenAnswerNothingLeavesTheDeviceAndTheNextStartAsksAgain) {
    struct Case {
        const char* name;
        int acceptAfter;
        std::optional<Platform::ConsentFormError> updateError;
        std::optional<Platform::ConsentFormError> formError;
        const char* storedAnswer;  // null: none
    };
    const Platform::ConsentFormError net{3, "net"};
    // Each case stops the flow at a different point: at the window, at a form that stays Required,
    // at the status update, at the form itself, or with a stored "yes", which is not the "1" that
    // an accepted start saves.
    for (const Case& c : {Case{"window never accepted", -1, std::nullopt, std::nullopt, nullptr},
                          Case{"form left required", 1, std::nullopt, std::nullopt, nullptr},
                          Case{"update error", 1, net, std::nullopt, nullptr},
                          Case{"form error", 1, std::nullopt, net, nullptr},
                          Case{"unreadable stored answer", 1, std::nullopt, std::nullopt, "yes"}}) {
        SCOPED_TRACE(c.name);
        ConsentFlow::Reset();
        // Events held from the previous case would otherwise still be waiting in the wrapper.
        MetricsWrapper::Instance().Reset();
        MetricsWrapper::Instance().Activate({.ApiKey = "key"});
        analytics_ = std::make_shared<Platform::RecordingAnalytics>();
        Platform::Analytics::Install(analytics_);
        auto preferences = Platform::Preferences::Current();
        preferences->DeleteKey(ConsentFlow::GdprAcceptedKey);
        preferences->DeleteKey(ConsentFlow::CmpAcceptedKey);
        preferences->DeleteKey("cons");
        if (c.storedAnswer) preferences->SetString(ConsentFlow::GdprAcceptedKey, c.storedAnswer);
        InstallSdks(Platform::PlatformSettings{});
        consent_->SetFormStatus(Platform::ConsentFormStatus::Required);
        consent_->SetUpdateAnswer(c.updateError, std::nullopt);
        // The status stays Required in all the cases, so none of them can reach consent through
        // the form.
        consent_->SetFormAnswer(2, c.formError, Platform::ConsentFormStatus::Required);
        cmp_->SetCheckCmp(true);
        RunStart(300, c.acceptAfter);
        EXPECT_TRUE(analytics_->Events().empty());
        EXPECT_EQ(CountCalls(ads_->Calls(), "ShowRewardedAd"), 0);
        EXPECT_EQ(CountCalls(ads_->Calls(), "SetIsAgeRestrictedUser"), 0);
        // The ad SDK may be told about a refusal, so a consent call is allowed as long as it says
        // false.
        for (const auto& call : ads_->Calls()) {
            if (call.Name == "SetHasUserConsent") {
                EXPECT_EQ(call.Arguments.at("given"), false);
            }
        }
        // Compared with Given rather than with one exact answer, because the cases may end either
        // refused or unanswered.
        EXPECT_NE(ConsentFlow::Instance()->ConsentAnswer(), IAnalyticsConsent::Answer::Given);
        // Without this key the next start has no accepted answer to rely on and goes through the
        // check again.
        EXPECT_FALSE(preferences->HasKey(ConsentFlow::CmpAcceptedKey));
    }
}

TEST_F(ConsentFlowTest, AnAcceptedStartWithASilentAdSdkGoesOnThreeSecondsAfterTheWaitBegan) {
    Platform::Preferences::Current()->SetString(ConsentFlow::GdprAcceptedKey, "1");
    Platform::Preferences::Current()->SetString(ConsentFlow::CmpAcceptedKey, "1");
    Platform::PlatformSettings settings;
    // With -1 the ad SDK never reports that it is up, so the grace period alone can end the wait.
    settings.AdsInitFrames = -1;
    InstallSdks(settings);
    // 3000 ms at 0.02 s a frame is 150 frames, the last of them completing the wait.
    EXPECT_EQ(RunStart(400), 150);
    EXPECT_TRUE(consent_->Calls().empty());
    EXPECT_EQ(ConsentFlow::Instance()->ConsentAnswer(), IAnalyticsConsent::Answer::Given);
}

TEST_F(ConsentFlowTest, AnAdSdkThatComesUpAfterTheGracePeriodHearsTheStoredConsentThen) {
    Platform::Preferences::Current()->SetString(ConsentFlow::GdprAcceptedKey, "1");
    Platform::Preferences::Current()->SetString(ConsentFlow::CmpAcceptedKey, "1");
    Platform::PlatformSettings settings;
    settings.AdsInitFrames = 200;
    InstallSdks(settings);
    // The SDK needs 200 frames from its start and the wait ends after 3 + 150 = 153, so the start
    // goes on before the SDK is up and no consent has been passed to it yet.
    EXPECT_EQ(RunStart(400), 150);
    EXPECT_EQ(CountCalls(ads_->Calls(), "SetHasUserConsent"), 0);
    EXPECT_FALSE(AdWrapper::HasInstance() && AdWrapper::Instance()->IsInitialized());
    // 153 + 60 = 213 frames is past the 200 the SDK needs, so it comes up in this stretch and is
    // told the stored consent then.
    RunFrames(60);
    const auto calls = WithoutLoads(ads_->Calls());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], (Platform::SdkCall{"SetHasUserConsent", {{"given", true}}}));
    ASSERT_TRUE(AdWrapper::HasInstance());
    EXPECT_TRUE(AdWrapper::Instance()->IsInitialized());
}

TEST_F(ConsentFlowTest, ARetriedListStartsNothingAgainAndItsOwnWaitReleasesTheGracePeriod) {
    Platform::Preferences::Current()->SetString(ConsentFlow::GdprAcceptedKey, "1");
    Platform::Preferences::Current()->SetString(ConsentFlow::CmpAcceptedKey, "1");
    Platform::PlatformSettings settings;
    settings.AdsInitFrames = -1;
    InstallSdks(settings);
    auto flow = ConsentFlow::Instance();
    // The first list fails before its consent wait.
    AdMediatorInitLoader first(flow, "ad-key");
    first.Begin();
    RunFrames(20);
    // The retried list's rows.
    AdMediatorInitLoader again(flow, "ad-key");
    // A second ad row on the same flow completes as the first did but must not initialize the SDK
    // again, hence the count of 1.
    again.Begin();
    EXPECT_TRUE(again.IsComplete());
    EXPECT_EQ(CountCalls(ads_->Calls(), "Initialize"), 1);
    ConsentFlowWaitLoader wait(flow);
    wait.Begin();
    int frames = 0;
    while (!wait.IsComplete() && frames < 400) {
        RunFrames(1);
        wait.Process();
        ++frames;
    }
    // The 20 frames since the first row do not count: a period measured from that row would have
    // ended the wait after about 130 frames.
    EXPECT_EQ(frames, 150);
}

TEST_F(ConsentFlowTest, EverySignInResultIsReportedAndCompletesTheSignal) {
    struct Case {
        const char* result;
        std::vector<std::pair<std::string, std::optional<std::string>>> parameters;
    };
    // The reported status is not the SDK's own word: "canceled" becomes "cancel", and
    // "internalError" becomes "error" with the cause in a second parameter.
    for (const Case& c : {Case{"success", {{"status", "success"}}}, Case{"canceled", {{"status", "cancel"}}},
                          Case{"internalError", {{"status", "error"}, {"error", "InternalError"}}}}) {
        SCOPED_TRACE(c.result);
        ConsentFlow::Reset();
        MetricsWrapper::Instance().Reset();
        MetricsWrapper::Instance().Activate({.ApiKey = "key"});
        // A new recorder for each case, so that the first event belongs to this case's sign-in.
        analytics_ = std::make_shared<Platform::RecordingAnalytics>();
        Platform::Analytics::Install(analytics_);
        Platform::Preferences::Current()->DeleteKey(ConsentFlow::GdprAcceptedKey);
        Platform::Preferences::Current()->SetString("cons", "1");
        Platform::PlatformSettings settings;
        settings.SignInResult = c.result;
        InstallSdks(settings);
        cmp_->SetCheckCmp(false);
        RunStart(100);
        // The consent flow went on to its platform step and ended.
        EXPECT_EQ(ConsentFlow::Instance()->FlowState(), ConsentFlow::State::Completed);
        // Asserted because the next check reads the first event.
        ASSERT_FALSE(analytics_->Events().empty());
        EXPECT_EQ(TestSupport::WithCallerFields(analytics_->Events())[0],
                  (AnalyticsEvent{"google_authorization", c.parameters}));
    }
}

}  // namespace
}  // namespace Client::Startup
