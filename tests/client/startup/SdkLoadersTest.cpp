// The SDK rows of the start-up list around the consent flow: what each asks of its SDK, and
// that none of them stops the start.

#include "client/startup/SdkLoaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/net/GameCenterManager.h"
#include "client/core/IAnalyticsConsent.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/errors/StartupExceptions.h"
#include "client/features/analytics/AdRevenueWrappers.h"
#include "client/features/notifications/LocalNotificationService.h"
#include "client/net/responses/ArenaResponses.h"
#include "client/startup/AuthLoaders.h"
#include "client/startup/AuthorizationContext.h"
#include "client/startup/StepLoaders.h"
#include "platform/Analytics.h"
#include "platform/DevicePreferences.h"
#include "platform/sdk/RecordingServices.h"
#include "support/AnalyticsFields.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Startup {
namespace {

using Platform::AnalyticsEvent;
using Platform::SdkCall;

// Replaces the process-wide analytics, crash, ANR and preference services with recorders and a
// temporary file, so a test can read back what a row asked of its SDK. The services that stood
// there before are kept and put back afterwards.
class SdkLoadersTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Install returns the service it replaces, which has to be kept for TearDown. The
        // preferences live in a file under the test's temporary directory.
        previousPreferences_ = Platform::Preferences::Install(
            std::make_shared<Platform::JsonFilePreferences>(TempDir() / "persistent" / "preferences.json"));
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        previousCrash_ = Platform::CrashReports::Install(crash_);
        previousAnr_ = Platform::AnrTracking::Install(anr_);
        MetricsWrapper::Instance().Reset();
        // Consent is given by default here; the crash test hands its own answer to the loader
        // instead.
        MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
        // These wrappers keep their state in statics, so without the resets a row could look
        // initialized because of an earlier test.
        AnalyticsWrapperSocialnet::Reset();
        AnalyticsWrapperCloudbase::Reset();
        AnalyticsEnhancer::ResetLoadCompleted();
    }

    // Runs SetUp backwards: static state and located services are cleared while the recorders are
    // still installed, then the former services return, and the engine fixture goes last.
    void TearDown() override {
        AnalyticsEnhancer::ResetLoadCompleted();
        AnalyticsWrapperSocialnet::Reset();
        AnalyticsWrapperCloudbase::Reset();
        MetricsWrapper::Instance().Reset();
        ServiceLocator::Instance().Wipe();
        Platform::AnrTracking::Install(previousAnr_);
        Platform::CrashReports::Install(previousCrash_);
        Platform::Analytics::Install(previousAnalytics_);
        Platform::Preferences::Install(previousPreferences_);
        HeadlessEngineFixture::TearDown();
    }

    // Begin, then Process until complete; the Process calls it took.
    static int RunLoader(ILoader& loader, int maxCalls = 10) {
        loader.Begin();
        int calls = 0;
        // A result of 0 means that Begin alone completed the loader, 1 that it took one more
        // frame. A loader that never completes gives maxCalls rather than a hang, and whatever it
        // throws passes through to the test.
        while (!loader.IsComplete() && calls < maxCalls) {
            loader.Process();
            ++calls;
        }
        return calls;
    }

    bool Logged(const std::string& text, Platform::HeadlessEngine::ConsoleKind kind) {
        for (const auto& line : Engine().ConsoleLines()) {
            // Matches any part of a line, but only of the given kind: an expected error text
            // logged as a plain message does not count.
            if (line.Kind == kind && line.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Kept under their recording types so that tests can read the calls; the platform holds the
    // same objects through its interfaces.
    std::shared_ptr<Platform::RecordingAnalytics> analytics_ = std::make_shared<Platform::RecordingAnalytics>();
    std::shared_ptr<Platform::RecordingCrashReports> crash_ = std::make_shared<Platform::RecordingCrashReports>();
    std::shared_ptr<Platform::RecordingAnrTracking> anr_ = std::make_shared<Platform::RecordingAnrTracking>();

private:
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<Platform::ICrashReports> previousCrash_;
    std::shared_ptr<Platform::IAnrTracking> previousAnr_;
};

TEST_F(SdkLoadersTest, TheSimpleRowsAskTheirSdksAndCompleteInTheNextFrame) {
    AnrDiagnosticsStarter anr;
    // Zero Process calls: the tracking is started within Begin, with a timeout of 4000 ms that
    // also appears in the log line.
    EXPECT_EQ(RunLoader(anr), 0);
    EXPECT_EQ(anr_->Calls(), (std::vector<SdkCall>{{"Start", {{"timeoutMs", 4000}}}}));
    EXPECT_TRUE(Logged("Started tracking ANRs of 4000ms", Platform::HeadlessEngine::ConsoleKind::Log));

    ServiceLocator::Instance().Register<LocalNotificationService>();
    LocalNotificationInitLoader notifications;
    // Called step by step instead of through RunLoader, to look between the two calls:
    // notifications are allowed after Begin, yet the row completes only with the next Process.
    notifications.Begin();
    EXPECT_FALSE(notifications.IsComplete());
    EXPECT_TRUE(ServiceLocator::Instance().GetInstance<LocalNotificationService>()->IsNotificationsAllowed());
    notifications.Process();
    EXPECT_TRUE(notifications.IsComplete());
}

// Each case pairs the result of the dependency check with a consent answer. Collection is switched
// only when the dependencies are available, on or off as the answer says; a missing dependency or
// a failed check logs an error. In all four cases the row completes within Begin.
TEST_F(SdkLoadersTest, TheCrashRowSwitchesCollectionOnOnlyWithConsentAndNeverHangs) {
    struct Case {
        const char* name;
        Platform::CrashDependencies found;
        IAnalyticsConsent::Answer answer;
        std::optional<bool> collection;  // none: no switch asked
        const char* error;               // null: none logged
    };
    using Answer = IAnalyticsConsent::Answer;
    using Found = Platform::CrashDependencies;
    for (const Case& c : {Case{"available, consent given", Found::Available, Answer::Given, true, nullptr},
                          Case{"available, consent refused", Found::Available, Answer::NotGiven, false, nullptr},
                          Case{"missing", Found::Missing, Answer::Given, std::nullopt, "dependencies"},
                          Case{"the check fails", Found::Failed, Answer::Given, std::nullopt, "check failed"}}) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case starts with an empty call list. It has to be installed
        // again, because the platform still holds the one from the case before.
        crash_ = std::make_shared<Platform::RecordingCrashReports>();
        crash_->SetDependencies(c.found);
        Platform::CrashReports::Install(crash_);
        // The initialized flag is static; left set by the first case, it would make the refused
        // case look as if the service had started.
        AnalyticsWrapperCloudbase::Reset();
        CloudbaseLoader loader(std::make_shared<FixedAnalyticsConsent>(c.answer));
        EXPECT_EQ(RunLoader(loader), 0);
        EXPECT_TRUE(loader.IsComplete());
        std::vector<SdkCall> expected{{"CheckDependencies", {}}};
        // With a refused consent the switches are still asked for, with false: three calls in all.
        // With no value the check stays the only call, and the exact comparison below rejects any
        // further one.
        if (c.collection) {
            expected.push_back({"SetAnalyticsCollectionEnabled", {{"enabled", *c.collection}}});
            expected.push_back({"SetCrashCollectionEnabled", {{"enabled", *c.collection}}});
        }
        EXPECT_EQ(crash_->Calls(), expected);
        // The app analytics service starts only on a given consent.
        EXPECT_EQ(AnalyticsWrapperCloudbase::IsInitialized(), c.collection.value_or(false));
        if (c.error) {
            EXPECT_TRUE(Logged(c.error, Platform::HeadlessEngine::ConsoleKind::Error));
        }
    }
}

// A missing key, an empty text and broken JSON all restore an empty list and still leave the
// wrapper initialized; two stored entries come back with their revenues in the same order.
TEST_F(SdkLoadersTest, TheSocialNetworkRowRestoresTheKeptImpressions) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<SnPurchaseEvent> restored;
    };
    for (const Case& c : {Case{"none", std::nullopt, {}}, Case{"empty", "", {}}, Case{"not JSON", "[{", {}},
                          Case{"two", R"([{"Revenue":0.002},{"Revenue":1.5}])", {{0.002}, {1.5}}}}) {
        SCOPED_TRACE(c.name);
        auto preferences = Platform::Preferences::Current();
        // Preferences outlast a case, so the key is removed first. It is written again only when
        // the case has a text, which keeps a missing key distinct from an empty one.
        preferences->DeleteKey(AnalyticsWrapperSocialnet::BufferKey);
        if (c.stored) preferences->SetString(AnalyticsWrapperSocialnet::BufferKey, *c.stored);
        SocialnetLoader loader;
        EXPECT_EQ(RunLoader(loader), 0);
        EXPECT_TRUE(AnalyticsWrapperSocialnet::IsInitialized());
        EXPECT_EQ(AnalyticsWrapperSocialnet::SnPurchaseEvents(), c.restored);
    }
}

TEST_F(SdkLoadersTest, TheAnalyticsEnhancerEnablesTheFullPayloadOnceAndAddsTheArenaCounters) {
    // The full payload's own fields are the analytics feature's tests; here a plain one.
    MetricsWrapper::Instance().SetFullPayloadFactory(
        [] { return Tasks::FromResult(std::make_shared<PayloadEnhancer>()); });
    AnalyticsEnhancer loader;
    // One Process call is needed even though the factory's task is already finished when it is
    // returned: the row takes up the result in the frame after Begin.
    EXPECT_EQ(RunLoader(loader), 1);
    EXPECT_TRUE(AnalyticsEnhancer::IsLoadCompleted());
    EXPECT_TRUE(MetricsWrapper::Instance().IsFullPayloadEnabled());
    MetricsWrapper::Instance().ReportEvent("before");
    Net::NetGetPlayerInfoResult info;
    // Four different numbers, so that two counters swapped by mistake would show in the expected
    // event.
    info.AttackCount = 4;
    info.AttackWinCount = 3;
    info.DefenceCount = 2;
    info.DefenceWinCount = 1;
    // The counters reach the payload over the bus, so only events reported after this call carry
    // them; "before" has just arenaAttackAt.
    ServiceBus::Instance().Publish(info);
    // The caller passes a field of the same name as a counter. The expected event holds "4" and
    // not "mine", so the payload's value wins over the caller's.
    MetricsWrapper::Instance().ReportEvent("after", {{"arenaAttackCount", "mine"}});
    EXPECT_EQ(TestSupport::WithCallerFields(analytics_->Events()),
              (std::vector<AnalyticsEvent>{{"before", {{"arenaAttackAt", "0"}}},
                                           {"after",
                                            {{"arenaAttackCount", "4"},
                                             {"arenaAttackWinCount", "3"},
                                             {"arenaDefenceCount", "2"},
                                             {"arenaDefenceWinCount", "1"},
                                             {"arenaAttackAt", "0"}}}}));
}

// Signs in as the test says.
class ScriptedGameCenter final : public GameCenterManager {
public:
    // The outcome is fixed when the object is built: Initialize hands back the given task, already
    // succeeded or failed.
    explicit ScriptedGameCenter(Tasks::Task<void> result) : result_(std::move(result)) {}
    Tasks::Task<void> Initialize() override { return result_; }

private:
    Tasks::Task<void> result_;
};

TEST_F(SdkLoadersTest, TheGameCenterRowReportsItsSignInAndThrowsAnyOtherFailure) {
    GameCenterLoader signedIn(std::make_shared<GameCenterManager>());
    EXPECT_EQ(RunLoader(signedIn), 1);

    // An authentication failure counts as an answer, not as a fault: its message goes into the
    // event's error field, and the row completes after one Process call, just as a success does.
    GameCenterLoader refused(std::make_shared<ScriptedGameCenter>(
        Tasks::FromException(std::make_exception_ptr(GameCenterAuthenticateException("no player")))));
    EXPECT_EQ(RunLoader(refused), 1);
    EXPECT_EQ(TestSupport::WithCallerFields(analytics_->Events()),
              (std::vector<AnalyticsEvent>{{"game_center_authorization", {{"status", "success"}}},
                                           {"game_center_authorization", {{"status", "error"}, {"error", "no player"}}}}));

    GameCenterLoader broken(std::make_shared<ScriptedGameCenter>(
        Tasks::FromException(std::make_exception_ptr(Ember::InvalidOperationException("broken")))));
    // Begin is called outside the expectation to show where the failure surfaces: it passes Begin
    // quietly and is thrown by Process.
    broken.Begin();
    EXPECT_THROW(broken.Process(), Ember::InvalidOperationException);
    EXPECT_FALSE(broken.IsComplete());
    // The recorder has collected since the start of the test, so 2 means the two earlier sign-ins;
    // the broken one reported no event.
    EXPECT_EQ(analytics_->Events().size(), 2u);
}

TEST_F(SdkLoadersTest, TheGameCenterGivesNoAuthDataSoItsLoaderEndsCancelledAndSetsNothing) {
    auto center = std::make_shared<GameCenterManager>();
    // The auth data comes back as a cancelled task, not as a null result, which is why the loader
    // below ends with an exception instead of completing with nothing.
    EXPECT_TRUE(center->GetAuthData().IsCanceled());
    EXPECT_EQ(center->GetCheckAuthData(), nullptr);
    EXPECT_FALSE(center->IsInitialized());

    auto context = std::make_shared<AuthorizationContext>();
    // The lambda captures the shared pointer by value, so the manager lives as long as the loader
    // may ask it.
    GameCenterAuthDataLoader loader(context, [center] { return center->GetAuthData(); });
    loader.Begin();
    EXPECT_THROW(loader.Process(), Ember::TaskCanceledException);
    EXPECT_FALSE(loader.IsComplete());
    // The cancellation is thrown before the context is written, so whoever reads it next still
    // finds no auth data.
    EXPECT_EQ(context->AuthData, nullptr);
}

}  // namespace
}  // namespace Client::Startup
