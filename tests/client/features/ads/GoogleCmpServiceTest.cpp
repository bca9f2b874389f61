/*
 * Checks the consent flow from the request to the final status, together with the analytics it
 * reports. A request waits until SetCheckCmp has been called, then either ends at once or goes
 * through the SDK's form over several frames. A scripted consent recorder supplies statuses,
 * delays and errors, while the analytics recorder and the console lines show what the service made
 * of them. A normal request reports the show, the completed result and an accept or reject, in
 * that order; asking again leaves out the show.
 */
#include "client/features/ads/GoogleCmpService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/EngineTaskPump.h"
#include "client/core/MetricsWrapper.h"
#include "client/features/ads/CMPServiceGoogleProvider.h"
#include "platform/Analytics.h"
#include "platform/sdk/ConsentService.h"
#include "support/AnalyticsFields.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

using Platform::ConsentFormStatus;
using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

class GoogleCmpServiceTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        // analytics_ already exists here because its member initialiser made it before SetUp ran.
        previousAnalytics_ = Platform::Analytics::Install(analytics_);
        MetricsWrapper::Instance().Reset();
        MetricsWrapper::Instance().Activate({.ApiKey = "key"});
        MetricsWrapper::Instance().SetConsent(
            std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
        MetricsWrapper::Instance().ConsentAnswered();
        consent_ = std::make_shared<Platform::RecordingConsentService>(engine_, Platform::PlatformSettings{});
        service_ = std::make_shared<GoogleCmpService>(std::make_unique<CMPServiceGoogleProvider>(consent_));
    }
    void TearDown() override {
        // The service goes first, since its provider was built on consent_, and the pump and the
        // engine outlive both.
        service_.reset();
        consent_.reset();
        MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previousAnalytics_);
        pump_.reset();
        HeadlessEngineFixture::TearDown();
    }

    // Runs frames until the task ends, at most maxFrames.
    template <typename T>
    void Settle(const Tasks::Task<T>& task, int maxFrames = 20) {
        // Stops quietly when the frames run out, so callers assert completion before they read
        // Result.
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) RunFrames(1);
    }

    // Gives a test an empty recorder halfway through. previousAnalytics_ is left alone, so
    // TearDown still restores the service that was installed before the fixture.
    void FreshAnalytics() {
        analytics_ = std::make_shared<Platform::RecordingAnalytics>();
        Platform::Analytics::Install(analytics_);
    }
    std::vector<Platform::AnalyticsEvent> Events() const {
        return TestSupport::WithCallerFields(analytics_->Events());
    }
    // Names in the order of the calls, so a comparison checks the sequence as well as the set.
    std::vector<std::string> SdkCalls() const {
        std::vector<std::string> names;
        for (const auto& call : consent_->Calls()) names.push_back(call.Name);
        return names;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Platform::RecordingAnalytics> analytics_ = std::make_shared<Platform::RecordingAnalytics>();
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    std::shared_ptr<Platform::RecordingConsentService> consent_;
    std::shared_ptr<GoogleCmpService> service_;
};

// The first SetCheckCmp call decides. It says false, so the waiting task ends with Unknown, and
// the true that follows neither starts an SDK call nor reports an event.
TEST_F(GoogleCmpServiceTest, WithoutTheCheckItAnswersUnknownAndAsksNothing) {
    auto task = service_->WaitForCmpConsent();
    RunFrames(3);
    EXPECT_FALSE(task.IsCompleted()) << "waits for the handshake";
    service_->SetCheckCmp(false);
    service_->SetCheckCmp(true);  // later calls change nothing
    Settle(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), ConsentStatus::Unknown);
    EXPECT_TRUE(consent_->Calls().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(service_->CanReRequestConsent());
    EXPECT_FALSE(service_->CheckApplies());
}

TEST_F(GoogleCmpServiceTest, AStatusThatNeedsNoFormIsReportedAtOnce) {
    // Both rounds use the same service, so the second one also shows that a finished request can
    // be followed by another that picks up the new status. The fresh recorder keeps the count at
    // three events per round.
    for (auto status : {ConsentFormStatus::Obtained, ConsentFormStatus::NotRequired}) {
        FreshAnalytics();
        consent_->SetFormStatus(status);
        service_->SetCheckCmp(true);
        auto task = service_->WaitForCmpConsent();
        ASSERT_TRUE(task.IsCompleted()) << "the SDK answered inside the request";
        // The service and the platform have separate enums, and the cast checks that their numeric
        // values agree for these two statuses.
        EXPECT_EQ(static_cast<int>(task.Result()), static_cast<int>(status));
        EXPECT_TRUE(SdkCalls().empty()) << "no form";
        const std::string name = status == ConsentFormStatus::Obtained ? "Obtained" : "NotRequired";
        const auto events = Events();
        ASSERT_EQ(events.size(), 3U);
        EXPECT_EQ(events[0], (Platform::AnalyticsEvent{"cmp_policy", Parameters{{"action", "show"}}}));
        // The code is "0" and the error has no value when nothing failed. NotRequired also counts
        // as consent received.
        EXPECT_EQ(events[1], (Platform::AnalyticsEvent{"google_cmp_completed", Parameters{{"status", name},
                                                                                          {"error", std::nullopt},
                                                                                          {"code", "0"},
                                                                                          {"is_consent_received", "true"}}}));
        EXPECT_EQ(events[2].Name, "cmp_policy");
        ASSERT_EQ(events[2].Parameters.size(), 2U);
        EXPECT_EQ(events[2].Parameters[0], (std::pair<std::string, std::optional<std::string>>{"action", "accept"}));
        // The second parameter of an accept is the elapsed time in seconds, sent as text. No frame
        // ran during the request, so it is zero.
        EXPECT_NEAR(std::stod(*events[2].Parameters[1].second), 0.0, 1e-9);
    }
}

TEST_F(GoogleCmpServiceTest, TheRequiredFormRunsAndEndsWithTheSdksStatus) {
    consent_->SetFormStatus(ConsentFormStatus::Required);
    // The form answers after a delay of 5, with no error, and leaves the status at Obtained.
    consent_->SetFormAnswer(5, std::nullopt, ConsentFormStatus::Obtained);
    service_->SetCheckCmp(true);
    EXPECT_TRUE(service_->CanReRequestConsent()) << "before any request: the status is not NotRequired";
    auto task = service_->WaitForCmpConsent();
    Settle(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), ConsentStatus::Obtained);
    // The info update has to come before the form, as its answer decides whether a form is needed.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"RequestConsentInfoUpdate", "LoadAndShowConsentFormIfRequired"}));
    EXPECT_EQ(consent_->Calls()[0].Arguments.at("tagForUnderAgeOfConsent"), false);
    EXPECT_TRUE(Logged("CONSENT: ConsentInfoUpdatedHandler. Show consent form"));
    EXPECT_TRUE(Logged("CONSENT: ConsentFormClosed. Status = Obtained"));
    const auto events = Events();
    ASSERT_EQ(events.size(), 3U);
    // The delay of 5 plus one more frame makes 6 frames of 0.02, so 0.12 seconds. The tolerance of
    // 0.03 allows for one frame more or less.
    EXPECT_NEAR(std::stod(*events[2].Parameters[1].second), 6 * 0.02, 0.03) << "seconds since the request";
    EXPECT_TRUE(service_->CanReRequestConsent());
    // A handler left behind would also hear the answers to later requests.
    EXPECT_EQ(service_->Provider().HandlerCount(), 0U) << "the handler removed itself";
}

// An error can come from the info update or from the form. Both carry the same code and message,
// so only the logged prefix tells the stages apart, while the result and the events must be the
// same.
TEST_F(GoogleCmpServiceTest, SdkErrorsYieldUnknownAndAReject) {
    struct Case {
        const char* name;
        bool updateFails;
        const char* logged;
    };
    for (const Case& c : {Case{"update error", true, "CONSENT: ConsentInfoUpdatedHandler. consentError 3 'net'"},
                          Case{"form error", false, "CONSENT: ConsentFormClosed. consentError 3 'net'"}}) {
        SCOPED_TRACE(c.name);
        FreshAnalytics();
        // Each case needs its own service, because SetCheckCmp takes effect only once per service,
        // and its own recorder, so that no scripted answer carries over.
        consent_ = std::make_shared<Platform::RecordingConsentService>(engine_, Platform::PlatformSettings{});
        service_ = std::make_shared<GoogleCmpService>(std::make_unique<CMPServiceGoogleProvider>(consent_));
        consent_->SetFormStatus(ConsentFormStatus::Required);
        const Platform::ConsentFormError error{3, "net"};
        if (c.updateFails) {
            consent_->SetUpdateAnswer(error, std::nullopt);
        } else {
            // The form reports an error and Obtained together. The expected result is Unknown, so
            // the error outweighs the status.
            consent_->SetFormAnswer(2, error, ConsentFormStatus::Obtained);
        }
        service_->SetCheckCmp(true);
        auto task = service_->WaitForCmpConsent();
        Settle(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), ConsentStatus::Unknown);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(Logged("CONSENT: CMP error code '3', message 'net'"));
        const auto events = Events();
        ASSERT_EQ(events.size(), 3U);
        EXPECT_EQ(events[1], (Platform::AnalyticsEvent{"google_cmp_completed", Parameters{{"status", "Unknown"},
                                                                                          {"error", "net"},
                                                                                          {"code", "3"},
                                                                                          {"is_consent_received", "false"}}}));
        // A reject carries the action alone, without the elapsed time that an accept has.
        EXPECT_EQ(events[2], (Platform::AnalyticsEvent{"cmp_policy", Parameters{{"action", "reject"}}}));
    }
}

// Closing the form without consent is not an error: the result is Required as the SDK gave it, not
// the Unknown of a failed request.
TEST_F(GoogleCmpServiceTest, AFormClosedWithoutConsentKeepsTheSdksStatus) {
    consent_->SetFormStatus(ConsentFormStatus::Required);
    consent_->SetFormAnswer(2, std::nullopt, ConsentFormStatus::Required);
    service_->SetCheckCmp(true);
    auto task = service_->WaitForCmpConsent();
    Settle(task);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), ConsentStatus::Required);
}

// Follows CanReRequestConsent through its states: false while the status is NotRequired, false
// again while a request is running, and true once that request ended with Obtained.
TEST_F(GoogleCmpServiceTest, AskingAgainShowsThePrivacyOptionsWithoutAShowReport) {
    consent_->SetFormStatus(ConsentFormStatus::NotRequired);
    service_->SetCheckCmp(true);
    EXPECT_FALSE(service_->CanReRequestConsent()) << "NotRequired before any request";
    auto first = service_->WaitForCmpConsent();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(service_->CanReRequestConsent()) << "the request ended NotRequired";

    // The status changes only after the first request has ended, so that request finishes without
    // a form and the second one has a form to show.
    consent_->SetFormStatus(ConsentFormStatus::Required);
    consent_->SetFormAnswer(3, std::nullopt, ConsentFormStatus::Obtained);
    // Drops the three events of the first request, so that only those of the second are counted
    // below.
    FreshAnalytics();
    auto again = service_->ReRequestConsent();
    EXPECT_FALSE(service_->CanReRequestConsent()) << "while asking";
    Settle(again);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result(), ConsentStatus::Obtained);
    EXPECT_TRUE(service_->CanReRequestConsent());
    // The list covers the whole test: the first request left no SDK call, and the second goes
    // straight to the privacy options without an info update.
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"ShowPrivacyOptionsForm"}));
    const auto events = Events();
    // Two events where a first request gives three, as no "show" is reported.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].Name, "google_cmp_completed");
    EXPECT_EQ(events[1].Name, "cmp_policy");
    // The accept time counts from the first request.
    EXPECT_NEAR(std::stod(*events[1].Parameters[1].second), 4 * 0.02, 0.03);
}

}  // namespace
}  // namespace Client
