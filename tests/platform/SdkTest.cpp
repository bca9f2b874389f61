// The SDK stand-ins: their records in memory and as JSON lines, and answers that come through
// the frame, later than the call, when the settings or the test say.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "base/Exceptions.h"
#include "platform/Analytics.h"
#include "platform/sdk/AdsService.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/RecordingServices.h"
#include "platform/sdk/SignInService.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using namespace Platform;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the settings beside the engine, so a service built in a test gets the same values that the
// engine was installed with.
class SdkTest : public TestSupport::HeadlessEngineFixture {
protected:
    PlatformSettings settings_;
    // Call this before building a service, since services are handed engine_ and settings_. The
    // frame count starts over with the new engine, which lets the loops below expect the same
    // frame numbers in each round.
    void Use(const PlatformSettings& settings) {
        settings_ = settings;
        InstallEngine(settings);
    }
};

TEST_F(SdkTest, AnalyticsAppendsOneLinePerCallAndKeepsItInMemory) {
    RecordingAnalytics analytics(RecordingAnalytics::DefaultFile());
    EXPECT_EQ(analytics.DefaultFile(), TempDir() / "persistent" / "sdk" / "analytics.jsonl");
    // A parameter without a value is kept and written as null, not dropped from the line.
    analytics.ReportEvent({"battle_start", {{"mode", "pvp"}, {"stage", std::nullopt}}});
    // The recorder is still alive here, so the line has to reach the file by the time the call
    // returns and not at destruction.
    EXPECT_EQ(ReadAll(RecordingAnalytics::DefaultFile()),
              "{\"event\":\"battle_start\",\"parameters\":{\"mode\":\"pvp\",\"stage\":null}}\n");
    analytics.SetUserAttribute("league", "bronze");
    analytics.SetUserAttribute("level", "3");
    // Setting the same attribute again adds a line to the file but replaces the value in memory at
    // its old place: the list reads league silver, then level 3, while the file has three
    // attribute lines.
    analytics.SetUserAttribute("league", "silver");
    analytics.ReportError("save failed");
    EXPECT_EQ(ReadAll(RecordingAnalytics::DefaultFile()),
              "{\"event\":\"battle_start\",\"parameters\":{\"mode\":\"pvp\",\"stage\":null}}\n"
              "{\"attribute\":\"league\",\"value\":\"bronze\"}\n{\"attribute\":\"level\",\"value\":\"3\"}\n"
              "{\"attribute\":\"league\",\"value\":\"silver\"}\n{\"error\":\"save failed\"}\n");
    EXPECT_EQ(analytics.Events(), (std::vector<AnalyticsEvent>{{"battle_start", {{"mode", "pvp"}, {"stage", {}}}}}));
    EXPECT_EQ(analytics.UserAttributes(),
              (std::vector<std::pair<std::string, std::string>>{{"league", "silver"}, {"level", "3"}}));
    EXPECT_EQ(analytics.Errors(), std::vector<std::string>{"save failed"});
}

TEST_F(SdkTest, ARecorderThatCannotWriteFailsNamingItsFileAndKeepsTheCall) {
    const auto blocked = TempDir() / "persistent" / "sdk" / "ads.jsonl";
    std::filesystem::create_directories(blocked);  // a folder where the file should be
    RecordingAnalytics analytics(blocked);
    RecordingCrashReports crashes(blocked);
    // Both recorders point at the folder, so opening it for writing fails in each; the calls are
    // wrapped as functions to share one check.
    for (auto call : {std::function<void()>([&] { analytics.ReportEvent({"e", {}}); }),
                      std::function<void()>([&] { crashes.Log("oops"); })}) {
        try {
            call();
            // Reached when the call returned without throwing, which would hide a lost record from
            // the caller.
            ADD_FAILURE();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(blocked.string()), std::string::npos) << e.what();
        }
    }
    // The failed write does not undo the record in memory, so the calls can still be inspected
    // after the exception.
    EXPECT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(crashes.Calls(), (std::vector<SdkCall>{{"Log", {{"message", "oops"}}}}));
}

TEST_F(SdkTest, AdsInitialiseAfterTheConfiguredFramesOrNever) {
    // The values cover the next frame, a later frame and -1, which means that the service does not
    // come up.
    for (const int32_t frames : {1, 3, -1}) {
        PlatformSettings settings;
        settings.AdsInitFrames = frames;
        Use(settings);
        RecordingAdsService ads(engine_, settings_, SdkRecorder::FileFor("ads"));
        ads.Initialize("real-ads-key");
        // The repeated call does not shift the start: with 3 configured, frames 1 and 2 still read
        // false and frame 3 reads true.
        ads.Initialize("real-ads-key");
        EXPECT_FALSE(ads.IsInitialized());
        for (int32_t frame = 1; frame <= 4; ++frame) {
            RunFrames(1);
            EXPECT_EQ(ads.IsInitialized(), frames != -1 && frame >= frames) << frames << " at " << frame;
        }
        const auto lines = ReadAll(SdkRecorder::FileFor("ads"));
        // The key is masked before the line is written; the caller's text must not appear anywhere
        // in the file.
        EXPECT_EQ(lines.find("real-ads-key"), std::string::npos);
        EXPECT_NE(lines.find(R"({"call":"Initialize","arguments":{"key":"***"}})"), std::string::npos) << lines;
        // Recorders append to their file, so it is removed here; otherwise the next round could
        // find this round's line and pass on it.
        std::filesystem::remove(SdkRecorder::FileFor("ads"));
    }
}

TEST_F(SdkTest, TheInitialisedNotificationIsHeardOnceInTheFrameTheAdSdkComesUp) {
    PlatformSettings settings;
    settings.AdsInitFrames = 3;
    Use(settings);
    RecordingAdsService ads(engine_, settings_);
    std::vector<std::string> heard;
    ads.WhenInitialized([&heard, &ads] {
        heard.push_back("early");
        // Asked again from inside its own notification: heard at once, the SDK being up.
        ads.WhenInitialized([&heard] { heard.push_back("inner"); });
    });
    // The handler was added before this call, so it has to be stored until the SDK is up, three
    // frames from now.
    ads.Initialize("key");
    RunFrames(2);
    EXPECT_TRUE(heard.empty());
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "inner"}));
    // A handler added after the start is heard too. The three frames that follow show that the
    // earlier ones are not called a second time.
    ads.WhenInitialized([&heard] { heard.push_back("late"); });
    RunFrames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"early", "inner", "late"}));
}

TEST_F(SdkTest, TheCrashSdkCheckAnswersAsTheSettingsSayAndCollectionSwitchesAreRecorded) {
    for (const auto& [text, expected] : {std::pair{"available", CrashDependencies::Available},
                                         std::pair{"missing", CrashDependencies::Missing},
                                         std::pair{"failed", CrashDependencies::Failed}}) {
        SCOPED_TRACE(text);
        // The setting goes in as JSON text, so the mapping from word to enum value is tested along
        // with the answer.
        PlatformSettings settings = PlatformSettings::FromJson(boost::json::parse(
            std::string(R"({"crashDependencies": ")") + text + R"("})"));
        Use(settings);
        RecordingCrashReports crash;
        std::optional<CrashDependencies> found;
        std::string error;
        crash.CheckDependencies([&](CrashDependencies answer, const std::string& message) {
            found = answer;
            error = message;
        });
        // No frame has run, so this check answers inside the call, unlike the ad and consent
        // services.
        EXPECT_EQ(found, expected);
        // A message comes with Failed alone; Missing is an ordinary answer and leaves it empty.
        EXPECT_EQ(error.empty(), expected != CrashDependencies::Failed);
        crash.SetAnalyticsCollectionEnabled(true);
        crash.SetCrashCollectionEnabled(false);
        EXPECT_EQ(crash.Calls(), (std::vector<SdkCall>{{"CheckDependencies", {}},
                                                       {"SetAnalyticsCollectionEnabled", {{"enabled", true}}},
                                                       {"SetCrashCollectionEnabled", {{"enabled", false}}}}));
    }
    // An unknown word is refused while the settings are read, not turned into a default that would
    // hide a typing mistake.
    EXPECT_THROW(PlatformSettings::FromJson(boost::json::parse(R"({"crashDependencies": "maybe"})")),
                 Ember::Exception);
}

TEST_F(SdkTest, TheMediationDebuggerIsRecorded) {
    RecordingAdsService ads(engine_, settings_, SdkRecorder::FileFor("ads"));
    ads.ShowMediationDebugger();
    ASSERT_EQ(ads.Calls().size(), 1U);
    EXPECT_EQ(ads.Calls()[0].Name, "ShowMediationDebugger");
    EXPECT_NE(ReadAll(SdkRecorder::FileFor("ads")).find(R"("call":"ShowMediationDebugger")"), std::string::npos);
    std::filesystem::remove(SdkRecorder::FileFor("ads"));
}

TEST_F(SdkTest, ARewardedAdAnswersInTheFrameAfterTheShowCall) {
    // The answer comes from the settings unless the test has chosen one. The third case has the
    // two disagree, watched in the settings and failed by choice, and the choice wins.
    struct Case {
        bool settingsWatched;
        std::optional<RewardedAdResult> testChoice;
        RewardedAdResult expected;
    };
    const std::vector<Case> cases = {{true, {}, RewardedAdResult::Watched},
                                     {false, {}, RewardedAdResult::Failed},
                                     {true, RewardedAdResult::Failed, RewardedAdResult::Failed}};
    for (const auto& c : cases) {
        PlatformSettings settings;
        settings.RewardedAdWatched = c.settingsWatched;
        Use(settings);
        RecordingAdsService ads(engine_, settings_);
        if (c.testChoice) ads.SetRewardedResult(*c.testChoice);
        ads.Initialize("k");
        // The service has to be up before the show, because an ad shown earlier fails whatever the
        // settings say, as the end of this test checks.
        RunFrames(1);
        std::vector<std::pair<int32_t, RewardedAdResult>> answers;
        // The show call is made from within frame 2 and the answer is expected in frame 3. An
        // answer later in frame 2 would be recorded with the number 2 and fail the comparison.
        auto show = Engine().AddFrameHook(FrameStep::Tasks, [&] {
            // The hook runs each frame, so this guard limits the test to one show and one answer.
            if (Engine().Clock().FrameCount() != 2) return;
            ads.ShowRewardedAd("chest", [&](RewardedAdResult r) { answers.emplace_back(Engine().Clock().FrameCount(), r); });
            EXPECT_TRUE(answers.empty());  // never inside the call
        });
        RunFrames(3);
        EXPECT_EQ(answers, (std::vector<std::pair<int32_t, RewardedAdResult>>{{3, c.expected}}));
    }
    RecordingAdsService early(engine_, settings_);  // shown before it is initialised: failed
    std::optional<RewardedAdResult> answer;
    early.ShowRewardedAd("x", [&](RewardedAdResult r) { answer = r; });
    bool closed = false;
    // An interstitial reports its closing even though nothing could be shown, so a caller that
    // waits for it to continue is not left hanging.
    early.ShowInterstitialAd("between", [&] { closed = true; });
    RunFrames(1);
    EXPECT_EQ(answer, RewardedAdResult::Failed);
    EXPECT_TRUE(closed);
}

TEST_F(SdkTest, TheConsentPromptStaysOpenUntilTheChosenFrame) {
    // The frame count says when the prompt is answered, with -1 for a prompt that stays open. The
    // last flag says whether the answer is set on the service or comes from the settings.
    struct Case {
        int32_t frames;
        bool given;
        bool byTest;
    };
    for (const auto& c : std::vector<Case>{{3, true, false}, {2, false, false}, {4, false, true}, {-1, true, false}}) {
        PlatformSettings settings;
        // For the case set by the test, the settings say the opposite: given, in frame 1. The case
        // passes only if the answer set on the service, refused in frame 4, replaces both values.
        settings.ConsentFrames = c.byTest ? 1 : c.frames;
        settings.ConsentGiven = c.byTest ? true : c.given;
        Use(settings);
        RecordingConsentService consent(engine_, settings_);
        if (c.byTest) consent.SetAnswer(c.frames, c.given);
        std::vector<std::pair<int32_t, ConsentStatus>> answers;
        consent.ShowPrompt([&](ConsentStatus s) { answers.emplace_back(Engine().Clock().FrameCount(), s); });
        // Five frames reach one past the latest answer, so a second answer in that frame would
        // show up in the list.
        for (int32_t frame = 1; frame <= 5; ++frame) {
            RunFrames(1);
            const bool answered = c.frames != -1 && frame >= c.frames;
            EXPECT_EQ(consent.IsPromptOpen(), !answered) << c.frames << " at " << frame;
        }
        const auto status = c.given ? ConsentStatus::Given : ConsentStatus::Refused;
        // A prompt without an answer leaves the status unknown, which is kept apart from a
        // refusal.
        if (c.frames == -1) {
            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(consent.Status(), ConsentStatus::Unknown);
        } else {
            EXPECT_EQ(answers, (std::vector<std::pair<int32_t, ConsentStatus>>{{c.frames, status}}));
            EXPECT_EQ(consent.Status(), status);
        }
    }
}

TEST_F(SdkTest, TheConsentFormAnswersAsScripted) {
    Use(PlatformSettings{});
    RecordingConsentService consent(engine_, settings_);
    EXPECT_EQ(consent.FormStatus(), ConsentFormStatus::Unknown);
    EXPECT_FALSE(consent.CanRequestAds());
    std::vector<std::optional<ConsentFormError>> answers;
    // One callback serves all the form calls, so the list holds their answers in order. An empty
    // optional means that the call went well.
    auto heard = [&](std::optional<ConsentFormError> error) { answers.push_back(std::move(error)); };

    // Sets what the next update will answer. The status becomes visible through FormStatus once
    // that answer has come.
    consent.SetUpdateAnswer(std::nullopt, ConsentFormStatus::Required);
    consent.RequestConsentInfoUpdate({}, heard);
    EXPECT_TRUE(answers.empty());
    RunFrames(1);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_FALSE(answers[0]);
    EXPECT_EQ(consent.FormStatus(), ConsentFormStatus::Required);

    // The form stays open for three frames: after two the list still has one answer, and the third
    // adds the second.
    consent.SetFormAnswer(3, std::nullopt, ConsentFormStatus::Obtained);
    consent.LoadAndShowConsentFormIfRequired(heard);
    RunFrames(2);
    EXPECT_EQ(answers.size(), 1U) << "the form is still open";
    RunFrames(1);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(consent.FormStatus(), ConsentFormStatus::Obtained);
    EXPECT_TRUE(consent.CanRequestAds());

    // Not required: the form closes at once without an error.
    consent.LoadAndShowConsentFormIfRequired(heard);
    // One frame is enough although the last script said three, since with consent already obtained
    // no form is opened.
    RunFrames(1);
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_FALSE(answers[2]);

    const ConsentFormError net{3, "net"};
    consent.SetUpdateAnswer(net, ConsentFormStatus::NotRequired);
    consent.RequestConsentInfoUpdate({}, heard);
    // Both scripts pair the error with the status NotRequired. The status stays Obtained
    // afterwards, so a scripted status is taken over only when its answer carries no error.
    consent.SetFormAnswer(1, net, ConsentFormStatus::NotRequired);
    consent.ShowPrivacyOptionsForm(heard);
    RunFrames(1);
    ASSERT_EQ(answers.size(), 5U);
    EXPECT_EQ(answers[3], net);
    EXPECT_EQ(answers[4], net);
    EXPECT_EQ(consent.FormStatus(), ConsentFormStatus::Obtained) << "an error changes nothing";

    consent.SetFormAnswer(-1, std::nullopt, ConsentFormStatus::Required);
    consent.ShowPrivacyOptionsForm(heard);
    RunFrames(5);
    EXPECT_EQ(answers.size(), 5U) << "never closes";
    std::vector<std::string> names;
    // Calls are recorded when they are made, so the last form is in the list although it gave no
    // answer.
    for (const auto& call : consent.Calls()) names.push_back(call.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"RequestConsentInfoUpdate", "LoadAndShowConsentFormIfRequired",
                                               "LoadAndShowConsentFormIfRequired", "RequestConsentInfoUpdate",
                                               "ShowPrivacyOptionsForm", "ShowPrivacyOptionsForm"}));
}

TEST_F(SdkTest, ServerSideAccessAndTheManualSignInAnswerInALaterFrame) {
    PlatformSettings settings;
    settings.ServerAuthCode = "code-9";
    settings.ServerAuthCodeFrames = 2;
    Use(settings);
    RecordingSignInService signIn(engine_, settings_);
    // The player is set ahead of time but stays hidden until a sign-in succeeds; until then the id
    // reads as empty.
    signIn.SetPlayer("p-1", "Ash");
    EXPECT_EQ(signIn.PlayerId(), "") << "not signed in yet";
    std::optional<SignInResult> manual;
    signIn.ManuallyAuthenticate([&](SignInResult r) { manual = r; });
    RunFrames(1);
    EXPECT_EQ(manual, SignInResult::Success);
    EXPECT_EQ(signIn.PlayerId(), "p-1");
    EXPECT_EQ(signIn.PlayerName(), "Ash");

    std::vector<ServerSideAccessAnswer> answers;
    signIn.RequestServerSideAccess(true, [&](ServerSideAccessAnswer a) { answers.push_back(std::move(a)); });
    // Matches the two frames configured for the server code; the manual sign-in above needed one.
    RunFrames(2);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].Token, "code-9");
    EXPECT_EQ(answers[0].Code, ServerSideAccessCode::Success);
    // The failure takes precedence over the configured code: the settings still hold code-9, yet
    // the next answer has an empty token and carries the code and message given here.
    signIn.SetServerSideAccessFailure(ServerSideAccessCode::WebClientNull, "no client");
    signIn.RequestServerSideAccess(false, [&](ServerSideAccessAnswer a) { answers.push_back(std::move(a)); });
    RunFrames(2);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1].Token, "");
    EXPECT_EQ(answers[1].Code, ServerSideAccessCode::WebClientNull);
    EXPECT_EQ(answers[1].Error, "no client");
    // Index 1, because the manual sign-in was recorded first. The argument is the value passed in
    // the first request, true, and not the false of the second.
    EXPECT_EQ(signIn.Calls()[1], (SdkCall{"RequestServerSideAccess", {{"forceRefreshToken", true}}}));
}

TEST_F(SdkTest, SignInAndServerAuthCodesAnswerAsConfigured) {
    const std::vector<std::pair<std::string, SignInResult>> results = {
        {"success", SignInResult::Success}, {"internalError", SignInResult::InternalError},
        {"canceled", SignInResult::Canceled}};
    for (const auto& [name, expected] : results) {
        PlatformSettings settings;
        settings.SignInResult = name;
        settings.ServerAuthCode = "code-" + name;
        settings.ServerAuthCodeFrames = 2;
        Use(settings);
        RecordingSignInService signIn(engine_, settings_);
        std::optional<SignInResult> result;
        signIn.SignIn([&](SignInResult r) { result = r; });
        EXPECT_FALSE(result);
        RunFrames(1);
        EXPECT_EQ(result, expected) << name;
        EXPECT_EQ(signIn.IsSignedIn(), expected == SignInResult::Success);

        // The sign-in used up frame 1, so a code asked for now with a delay of two frames is due
        // in frame 3. It is expected in all three rounds, so a cancelled or failed sign-in does
        // not hold it back.
        std::vector<std::pair<int32_t, std::string>> codes;
        signIn.RequestServerAuthCode([&](const std::string& code) { codes.emplace_back(Engine().Clock().FrameCount(), code); });
        RunFrames(1);
        EXPECT_TRUE(codes.empty());
        RunFrames(1);
        EXPECT_EQ(codes, (std::vector<std::pair<int32_t, std::string>>{{3, "code-" + name}}));
        // The same text is sent to the trace after the code was handed out, and the trace must
        // store the mask in its place.
        Trace::Write("auth", "code-" + name);
        EXPECT_EQ(Engine().Trace().Lines().back().Text, "***");
    }
    RecordingSignInService never(engine_, settings_);
    // A code set on the service replaces the one from the settings, and a frame count of -1 means
    // that no answer comes.
    never.SetServerAuthCode("late", -1);
    bool called = false;
    never.RequestServerAuthCode([&](const std::string&) { called = true; });
    RunFrames(5);
    EXPECT_FALSE(called);
    // The request is recorded without an answer, and the record does not mention the code.
    EXPECT_EQ(never.Calls(), (std::vector<SdkCall>{{"RequestServerAuthCode", {}}}));
}

TEST_F(SdkTest, RecordOnlyServicesKeepEveryCallWithItsArguments) {
    RecordingNotifications notifications(SdkRecorder::FileFor("notifications"));
    Platform::LocalNotification chest;
    chest.Id = 7;
    chest.Title = "Chest ready";
    chest.Text = "Open it!";
    // The time is recorded as whole seconds since the epoch, so the same number appears in the
    // calls and in the file.
    chest.FireTime = std::chrono::sys_seconds{std::chrono::seconds{1767229200}};
    notifications.Schedule(chest);
    notifications.Cancel(7);
    notifications.CancelAll();
    EXPECT_EQ(notifications.Calls(),
              (std::vector<SdkCall>{
                  {"Schedule", {{"id", 7}, {"title", "Chest ready"}, {"text", "Open it!"}, {"fireTime", 1767229200}}},
                  {"Cancel", {{"id", 7}}},
                  {"CancelAll", {}}}));
    EXPECT_EQ(ReadAll(SdkRecorder::FileFor("notifications")),
              "{\"call\":\"Schedule\",\"arguments\":{\"id\":7,\"title\":\"Chest ready\",\"text\":\"Open it!\","
              "\"fireTime\":1767229200}}\n{\"call\":\"Cancel\",\"arguments\":{\"id\":7}}\n"
              "{\"call\":\"CancelAll\",\"arguments\":{}}\n");

    RecordingAnrTracking anr;
    // The recorder accepts a missing callback here, and the record holds the timeout alone.
    anr.Start(5000, nullptr);
    anr.Stop();
    EXPECT_EQ(anr.Calls(), (std::vector<SdkCall>{{"Start", {{"timeoutMs", 5000}}}, {"Stop", {}}}));

    RecordingSocialNetwork social;
    social.Initialize(nullptr, nullptr);
    // 2.5 and 0.25 have exact binary forms, so the recorded numbers can be compared for equality
    // without a tolerance.
    social.LogAppEvent("level_up", 2.5f, {{"level", 4}});
    social.LogPurchase(0.25f, "USD", {{"n", 20}});
    social.ActivateApp();
    EXPECT_EQ(social.Calls(),
              (std::vector<SdkCall>{
                  {"Initialize", {}},
                  {"LogAppEvent", {{"name", "level_up"}, {"valueToSum", 2.5f}, {"parameters", {{"level", 4}}}}},
                  {"LogPurchase", {{"amount", 0.25f}, {"currency", "USD"}, {"parameters", {{"n", 20}}}}},
                  {"ActivateApp", {}}}));

    RecordingAttribution attribution;
    // Both the key and the app id are masked. The listener cannot be written as JSON, so the
    // record says whether one was given, which is false for null.
    attribution.Initialize("attr-key", "app-id", nullptr);
    attribution.TrackEvent("purchase", {{"sku", "gems_1"}});
    RecordingCrashReports crashes;
    crashes.Initialize("crash-key");
    crashes.SetUserId("u-1");
    crashes.RecordError("InvalidOperationException", "bad state");
    EXPECT_EQ(attribution.Calls(),
              (std::vector<SdkCall>{{"Initialize", {{"devKey", "***"}, {"appId", "***"}, {"listener", false}}},
                                    {"TrackEvent", {{"name", "purchase"}, {"parameters", {{"sku", "gems_1"}}}}}}));
    EXPECT_EQ(crashes.Calls(),
              (std::vector<SdkCall>{{"Initialize", {{"key", "***"}}},
                                    {"SetUserId", {{"userId", "u-1"}}},
                                    {"RecordError", {{"kind", "InvalidOperationException"}, {"message", "bad state"}}}}));
}

TEST_F(SdkTest, TheWatchdogCallsBackFromItsOwnThreadOnlyOnceStarted) {
    RecordingAnrTracking anr;
    std::vector<std::pair<int64_t, std::string>> stalls;
    // Stores the thread that ran the callback, to be compared with the test's own thread at the
    // end.
    std::thread::id caller;
    anr.Simulate(100);  // not started: nobody to tell
    anr.Start(4000, [&](int64_t duration, const std::string& stack) {
        caller = std::this_thread::get_id();
        stalls.emplace_back(duration, stack);
    });
    // The duration passed here is reported as it stands, not the 4000 given at the start. The
    // vector is read on the next line without a lock, so the callback must have finished when this
    // call returns.
    anr.Simulate(10000);
    // One entry also shows that the stall simulated before the start was dropped and not held back
    // for later delivery.
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_EQ(stalls[0], (std::pair<int64_t, std::string>{10000, RecordingAnrTracking::SimulatedCallStack}));
    EXPECT_NE(caller, std::this_thread::get_id());
}

TEST_F(SdkTest, TheSocialNetworkInitialisesOrFailsAsTheTestChose) {
    for (const bool fails : {false, true}) {
        RecordingSocialNetwork social;
        social.SetInitializationFails(fails);
        bool completed = false;
        std::vector<bool> shown;
        // Completion is reported on failure as well, so it does not mean success; a caller has to
        // ask IsInitialized afterwards.
        social.Initialize([&] { completed = true; }, [&](bool s) { shown.push_back(s); });
        EXPECT_TRUE(completed);
        EXPECT_EQ(social.IsInitialized(), !fails);
        EXPECT_EQ(social.SetAdvertiserTrackingEnabled(true), !fails);
        // The visibility callback is kept and heard even when the initialisation failed.
        social.ShowGame(false);
        EXPECT_EQ(shown, std::vector<bool>{false});
    }
}

TEST_F(SdkTest, TheReviewFlowAnswersEachStepWithItsErrorCode) {
    RecordingInAppReview review;
    review.SetLaunchErrorCode(5);
    std::optional<int32_t> requestCode, launchCode;
    ReviewInfo info;
    review.RequestReviewFlow([&](int32_t code, const ReviewInfo& i) {
        requestCode = code;
        info = i;
    });
    // The request must have answered by now, since no frame is run and its info is passed on here.
    // The recorded id of 1 shows that the launch got the info from the request and not the empty
    // one declared above.
    review.LaunchReviewFlow(info, [&](int32_t code) { launchCode = code; });
    EXPECT_EQ(requestCode, IInAppReview::NoError);
    EXPECT_EQ(launchCode, 5);
    EXPECT_EQ(review.Calls(), (std::vector<SdkCall>{{"RequestReviewFlow", {}}, {"LaunchReviewFlow", {{"id", 1}}}}));
    // The two steps have separate error codes: the earlier launch code of 5 left the first request
    // without an error.
    review.SetRequestErrorCode(3);
    review.RequestReviewFlow([&](int32_t code, const ReviewInfo&) { requestCode = code; });
    EXPECT_EQ(requestCode, 3);
}

TEST_F(SdkTest, AdsLoadShowAndPayThroughTheFramesToTheirOwnCallbacks) {
    RecordingAdsService ads(engine_, settings_);
    std::vector<std::string> first, second;
    // The callbacks refer to the log they are given, so both vectors are declared before the
    // callback objects and outlive them in this test.
    auto make = [](std::vector<std::string>& log) {
        auto callbacks = std::make_shared<AdCallbacks>();
        callbacks->Loaded = [&log](const std::string& unit) { log.push_back("loaded " + unit); };
        callbacks->LoadFailed = [&log](const std::string&, int32_t code) { log.push_back("load failed " + std::to_string(code)); };
        callbacks->Displayed = [&log](const std::string&) { log.push_back("displayed"); };
        callbacks->DisplayFailed = [&log](const std::string&, int32_t code) { log.push_back("display failed " + std::to_string(code)); };
        callbacks->Clicked = [&log](const std::string&) { log.push_back("clicked"); };
        callbacks->Hidden = [&log](const std::string&) { log.push_back("hidden"); };
        callbacks->RewardReceived = [&log](const std::string&) { log.push_back("reward"); };
        return callbacks;
    };
    auto mine = make(first);
    auto other = make(second);
    std::vector<AdImpression> paid;
    ads.AddPaidImpressionHandler(AdFormat::Rewarded, [&](const AdImpression& i) { paid.push_back(i); });
    // The id is kept for removing this handler later; the rewarded handler stays for the whole
    // test.
    const int32_t banner = ads.AddPaidImpressionHandler(AdFormat::Banner, [&](const AdImpression& i) { paid.push_back(i); });

    // Scripts one failed load with code 7. Once that entry is used up, loads succeed again, which
    // is what the second load relies on.
    ads.ScriptLoads(AdFormat::Rewarded, {7});
    ads.LoadAd(AdFormat::Rewarded, "r-unit", mine);
    EXPECT_TRUE(first.empty());  // never inside the call
    RunFrames(1);
    // The second load uses the same format and unit but other callbacks. Its success must reach
    // those and leave the first log at one entry.
    ads.LoadAd(AdFormat::Rewarded, "r-unit", other);
    RunFrames(1);
    EXPECT_EQ(first, std::vector<std::string>{"load failed 7"});
    EXPECT_EQ(second, std::vector<std::string>{"loaded r-unit"});
    EXPECT_TRUE(ads.IsAdReady(AdFormat::Rewarded, "r-unit"));
    // Readiness belongs to the pair of format and unit, so the same unit name under another format
    // is not ready.
    EXPECT_FALSE(ads.IsAdReady(AdFormat::Interstitial, "r-unit"));

    ads.ScriptShow(AdFormat::Rewarded, {AdStep::Displayed, AdStep::Clicked, AdStep::PaidImpression, AdStep::Hidden});
    ads.ShowAd(AdFormat::Rewarded, "r-unit", "chest", mine);
    // The loaded ad is used up by the call itself, before a frame runs, so it cannot be shown
    // twice.
    EXPECT_FALSE(ads.IsAdReady(AdFormat::Rewarded, "r-unit"));
    RunFrames(4);
    // The paid step leaves no entry here, because it goes to the handler of its format and not to
    // the callbacks of the show.
    EXPECT_EQ(first, (std::vector<std::string>{"load failed 7", "displayed", "clicked", "hidden"}));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], (AdImpression{0.002, "ExampleNetwork", "r-unit", "rewarded", "chest"}));

    ads.ShowAd(AdFormat::Rewarded, "r-unit", "chest", mine);  // nothing loaded
    RunFrames(1);
    // A show without a loaded ad answers through the callback in a later frame, unlike the
    // scripted throw below, which leaves the call itself.
    EXPECT_EQ(first.back(), "display failed -23");

    ads.SetShowThrows(AdFormat::Interstitial, true);
    EXPECT_THROW(ads.ShowAd(AdFormat::Interstitial, "i-unit", "x", mine), Ember::InvalidOperationException);

    // The first banner impression gets its frame while the handler is still registered; the one
    // after the removal goes unheard. With the rewarded impression, that makes two in total.
    ads.DeliverPaidImpression(AdFormat::Banner, {0.5, "N", "b", "banner", ""});
    RunFrames(1);
    ads.RemovePaidImpressionHandler(banner);
    ads.DeliverPaidImpression(AdFormat::Banner, {0.5, "N", "b", "banner", ""});
    RunFrames(1);
    EXPECT_EQ(paid.size(), 2u);

    mine.reset();  // a caller that is gone hears nothing
    // Null callbacks are allowed, and the frame that follows has to get past the load's answer
    // with nobody to tell.
    ads.LoadAd(AdFormat::Interstitial, "i-unit", nullptr);
    RunFrames(1);
}

TEST_F(SdkTest, AdLoadsRecordTheConsentTheSdkHeard) {
    RecordingAdsService ads(engine_, settings_);
    ads.LoadAd(AdFormat::Rewarded, "u", nullptr);
    ads.SetHasUserConsent(false);
    ads.LoadAd(AdFormat::Rewarded, "u", nullptr);
    const auto calls = ads.Calls();
    // The consent change is recorded as a call of its own, so the two loads are at 0 and 2. A
    // choice not yet made is recorded as unknown, apart from a refusal.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Arguments.at("consent"), "unknown");
    EXPECT_EQ(calls[2].Arguments.at("consent"), "refused");
}

TEST_F(SdkTest, TheAppAnalyticsServiceRecordsNamedEvents) {
    RecordingAppAnalytics app;
    app.LogEvent("cl_level_2", {});
    // Empty parameters are still recorded, as an empty object.
    EXPECT_EQ(app.Calls(), (std::vector<SdkCall>{{"LogEvent", {{"name", "cl_level_2"}, {"parameters", boost::json::object{}}}}}));
}

TEST_F(SdkTest, OneScriptedScenarioWritesTheSameFilesTwice) {
    auto scenario = [this](const std::string& run) {
        // The runs write to separate folders. In a shared one the second run would append to the
        // first run's files and the texts would differ.
        ApplicationPaths paths;
        paths.PersistentDataPath = TempDir() / run;
        // The paths go in before the recorders are built, because their default files lie below
        // the persistent folder.
        Application::Install(paths);
        Use(PlatformSettings{});
        RecordingAnalytics analytics(RecordingAnalytics::DefaultFile());
        RecordingAdsService ads(engine_, settings_, SdkRecorder::FileFor("ads"));
        RecordingConsentService consent(engine_, settings_, SdkRecorder::FileFor("consent"));
        // The scenario chains its steps through callbacks: the consent answer starts the ad SDK,
        // and the hook below shows an ad once that is up.
        consent.ShowPrompt([&](ConsentStatus) {
            analytics.ReportEvent({"consent", {}});
            ads.Initialize("key");
        });
        auto hook = Engine().AddFrameHook(FrameStep::Tasks, [&] {
            // Runs in each frame, so ads are shown repeatedly once the SDK is up; both runs must
            // repeat the same number of shows.
            if (ads.IsInitialized()) ads.ShowRewardedAd("daily", [&](RewardedAdResult) { analytics.ReportEvent({"rewarded", {}}); });
        });
        RunFrames(4);
        std::string all;
        // The separator marks where one file ends, so a line that moved to a neighbouring file
        // would still change the text.
        for (const auto* kind : {"analytics", "ads", "consent"}) all += ReadAll(SdkRecorder::FileFor(kind)) + "|";
        return all;
    };
    const auto first = scenario("one");
    // Two runs that both stopped before the ad would also match, so the first is checked for
    // reaching its last step.
    EXPECT_NE(first.find("rewarded"), std::string::npos) << first;
    EXPECT_EQ(scenario("two"), first);
}

TEST_F(SdkTest, TheNotificationCentreKeepsTheChannelAndIntentAndRaisesToACopyOfItsHandlers) {
    RecordingNotifications centre;
    centre.RegisterChannel({"general", "General", "All of it", 3});
    LocalNotification chest;
    chest.Id = 2;
    chest.FireTime = std::chrono::sys_seconds{std::chrono::seconds{100}};
    chest.Channel = "general";
    chest.SmallIcon = "ic_chest";
    chest.Color = "#FF000080";
    chest.IntentData = "chest_ready";
    centre.Schedule(chest);
    // An empty title and text are still written, while the channel, icon, colour and intent appear
    // because they are set; the notification without them in the earlier test records four fields.
    EXPECT_EQ(centre.Calls(),
              (std::vector<SdkCall>{
                  {"RegisterChannel", {{"id", "general"}, {"name", "General"}, {"description", "All of it"},
                                       {"importance", 3}}},
                  {"Schedule", {{"id", 2}, {"title", ""}, {"text", ""}, {"fireTime", 100}, {"channel", "general"},
                                {"smallIcon", "ic_chest"}, {"color", "#FF000080"}, {"intentData", "chest_ready"}}}}));

    // The first handler takes itself off while the arrival is raised: the second still hears it.
    std::vector<std::string> heard;
    // Declared ahead of the assignment because the handler refers to it. By the time a
    // notification arrives it holds the id to remove.
    int32_t first = 0;
    first = centre.AddReceivedHandler([&](const std::string& key) {
        heard.push_back("first " + key);
        centre.RemoveReceivedHandler(first);
    });
    centre.AddReceivedHandler([&](const std::string& key) { heard.push_back("second " + key); });
    centre.Receive("a");
    // The removal takes effect from the next arrival, so this one reaches the second handler
    // alone.
    centre.Receive("b");
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "second a", "second b"}));

    EXPECT_FALSE(centre.LastIntent().has_value());
    centre.SetLastIntent(NotificationIntent{4, "chest_ready"});
    EXPECT_EQ(centre.LastIntent(), (NotificationIntent{4, "chest_ready"}));
}

TEST_F(SdkTest, ProcessSlotsHoldWhatWasInstalled) {
    auto mine = std::make_shared<RecordingNotifications>();
    // Install hands back what was in the slot, which the test keeps so that it can restore it at
    // the end.
    const auto previous = Notifications::Install(mine);
    Notifications::Current()->Cancel(1);
    EXPECT_EQ(mine->Calls().size(), 1u);
    EXPECT_EQ(Notifications::Install(nullptr), mine);
    // Installing null takes the recorder out of the slot.
    EXPECT_NE(Notifications::Current(), mine);
    // The slot belongs to the process and not to the fixture, so tests that run later would
    // otherwise find it changed.
    Notifications::Install(previous);

    const auto previousAds = AdsService::Install(nullptr);
    // With null installed, Current still gives a service that can be called, and it reports that
    // it is not initialised.
    EXPECT_FALSE(AdsService::Current()->IsInitialized());
    AdsService::Install(previousAds);
}

}  // namespace
}  // namespace PlatformTests
