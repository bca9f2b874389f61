// Analytics events reach the platform SDK; a failing SDK is logged and never reaches the caller.

#include "client/core/MetricsWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/time/Time.h"
#include "platform/Analytics.h"
#include "platform/sdk/RecordingServices.h"
#include "support/AnalyticsFields.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

// Both ways of reporting an event throw, so the wrapper meets the failure whichever one it takes.
// The other calls do nothing, which leaves reporting as the only source of "sdk down".
class FailingAnalytics final : public Platform::IAnalytics {
public:
    void ReportEvent(Platform::AnalyticsEvent) override { throw Ember::InvalidOperationException("sdk down"); }
    void ReportEventJson(std::string_view, std::string_view) override {
        throw Ember::InvalidOperationException("sdk down");
    }
    void SendEventsBuffer() override {}
    void Activate() override {}
    bool IsActivated() const override { return false; }
    void SetActivationListener(std::function<void()>) override {}
    void SetUserProfileId(std::string_view) override {}
    void ReportUserProfile(std::vector<Platform::ProfileAttribute>) override {}
    void SetUserAttribute(std::string_view, std::string_view) override {}
    void ReportError(std::string_view) override {}
};

class MetricsWrapperTest : public TestSupport::HeadlessEngineFixture {
protected:
    // The wrapper is one instance for the whole process. Without this reset a consent, held events
    // or enhancers left by one test would change what the next one sees.
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        MetricsWrapper::Instance().Reset();
    }
    void TearDown() override {
        MetricsWrapper::Instance().Reset();
        // Puts back the SDK that was current before the test, so a recorder or a failing SDK
        // doesn't outlive it.
        Platform::Analytics::Install(previous_);
        HeadlessEngineFixture::TearDown();
    }
    // Read when the fixture object is built, before a test body can install its own SDK.
    std::shared_ptr<Platform::IAnalytics> previous_ = Platform::Analytics::Current();
};

TEST_F(MetricsWrapperTest, EventsReachThePlatformRecorder) {
    const auto recorder = std::make_shared<Platform::RecordingAnalytics>();
    Platform::Analytics::Install(recorder);
    MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    MetricsWrapper::Instance().ReportEvent("desync", {{"message", "m"}, {"absent", std::nullopt}});
    // The wrapper adds common fields of its own, which the helper leaves out of the comparison.
    // "absent" has no value but must still arrive as a field.
    EXPECT_EQ(
        TestSupport::WithCallerFields(recorder->Events()),
        (std::vector<Platform::AnalyticsEvent>{{"desync", {{"message", "m"}, {"absent", std::nullopt}}}}));
}

TEST_F(MetricsWrapperTest, AFailureIsLoggedNotRaised) {
    Platform::Analytics::Install(std::make_shared<FailingAnalytics>());
    MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    EXPECT_NO_THROW(MetricsWrapper::Instance().ReportEvent("desync"));
    bool logged = false;
    for (const auto& line : Engine().ConsoleLines()) {
        // The wrapper's prefix and the SDK's own text must stand on the same error line. The |=
        // keeps a match while the remaining lines are looked at.
        logged |= line.Kind == Platform::HeadlessEngine::ConsoleKind::Error &&
                  line.Text.find("Exception while reporting analytics event: ") != std::string::npos &&
                  line.Text.find("sdk down") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

// A consent whose answer can't be read. Its row below expects the same as a refusal: nothing sent,
// nothing held, and no exception out of SetConsent or ReportEvent.
class ThrowingConsent final : public IAnalyticsConsent {
public:
    Answer ConsentAnswer() const override { throw Ember::InvalidOperationException("unreadable"); }
};

TEST_F(MetricsWrapperTest, EventsWaitForConsentAndLeaveInOrderOnlyWhenGiven) {
    using Answer = IAnalyticsConsent::Answer;
    struct Case {
        const char* name;
        std::shared_ptr<IAnalyticsConsent> answer;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"given", std::make_shared<FixedAnalyticsConsent>(Answer::Given), {"GameStart", "IsFirstStart", "technical"}},
        {"declined", std::make_shared<FixedAnalyticsConsent>(Answer::NotGiven), {}},
        {"unreadable", std::make_shared<ThrowingConsent>(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MetricsWrapper::Instance().Reset();
        const auto recorder = std::make_shared<Platform::RecordingAnalytics>();
        Platform::Analytics::Install(recorder);
        auto pending = std::make_shared<FixedAnalyticsConsent>(Answer::Pending);
        MetricsWrapper::Instance().SetConsent(pending);
        for (const char* name : {"GameStart", "IsFirstStart"}) MetricsWrapper::Instance().ReportEvent(name);
        // Taking the consent object away counts as having no answer yet. The two held events stay,
        // and "technical" queues behind them to make three.
        MetricsWrapper::Instance().SetConsent(nullptr);
        MetricsWrapper::Instance().ReportEvent("technical");
        EXPECT_TRUE(recorder->Events().empty());
        EXPECT_EQ(MetricsWrapper::Instance().HeldCount(), 3u);

        // The answer settles the whole queue at once: given sends it in order, and the other two
        // rows discard it. "after" then shows that a later event is sent or dropped straight away
        // and no longer held, so the count is 0 in each row.
        MetricsWrapper::Instance().SetConsent(c.answer);
        MetricsWrapper::Instance().ReportEvent("after");
        std::vector<std::string> names;
        for (const auto& event : recorder->Events()) names.push_back(event.Name);
        auto expected = c.sent;
        // "after" is expected only where the held events went out too.
        if (!expected.empty()) expected.push_back("after");
        EXPECT_EQ(names, expected);
        EXPECT_EQ(MetricsWrapper::Instance().HeldCount(), 0u);
    }
}

TEST_F(MetricsWrapperTest, HoldKeepsTheNewestFiveHundredWithOneWarning) {
    const auto recorder = std::make_shared<Platform::RecordingAnalytics>();
    Platform::Analytics::Install(recorder);
    // No consent has been set since the reset, so each event is held. The limit is 500, so of e0
    // to e501 the two oldest are dropped, leaving e2 at the front and e501 at the back.
    for (int i = 0; i < 502; ++i) MetricsWrapper::Instance().ReportEvent("e" + std::to_string(i));
    EXPECT_EQ(MetricsWrapper::Instance().HeldCount(), MetricsWrapper::MaxHeldEvents);
    int warnings = 0;
    for (const auto& line : Engine().ConsoleLines()) {
        warnings += line.Text.find("wait for consent") != std::string::npos ? 1 : 0;
    }
    // Two events were dropped, yet the console gets one warning, not one for each.
    EXPECT_EQ(warnings, 1);
    MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    const auto events = recorder->Events();
    ASSERT_EQ(events.size(), 500u);
    EXPECT_EQ(events.front().Name, "e2");
    EXPECT_EQ(events.back().Name, "e501");
}

TEST_F(MetricsWrapperTest, ReadyOnceActivatedWhileTheSdkIsSwitchedOnOnlyByAGivenConsent) {
    using Answer = IAnalyticsConsent::Answer;
    struct Case {
        const char* name;
        std::optional<Answer> before;  // set before the activation; none: no consent object
        Answer after;
        bool on;
    };
    for (const auto& c : {Case{"given later", std::nullopt, Answer::Given, true},
                          Case{"given first", Answer::Given, Answer::Given, true},
                          Case{"refused", Answer::Pending, Answer::NotGiven, false},
                          Case{"still pending", std::nullopt, Answer::Pending, false}}) {
        SCOPED_TRACE(c.name);
        MetricsWrapper::Instance().Reset();
        const auto recorder = std::make_shared<Platform::RecordingAnalytics>();
        Platform::Analytics::Install(recorder);
        if (c.before) MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(*c.before));
        EXPECT_FALSE(MetricsWrapper::Instance().IsReady());
        // Readiness needs only the activation, so it is expected in all four rows, whatever the
        // consent says.
        MetricsWrapper::Instance().Activate(MetricsActivation{"key"});
        EXPECT_TRUE(MetricsWrapper::Instance().IsReady());
        // An empty optional doesn't equal Given, so the rows without a consent object expect false
        // here. Only "given first" has the SDK on at this point.
        EXPECT_EQ(recorder->IsActivated(), c.before == Answer::Given);
        // In "given later" this call alone must switch the SDK on, so the wrapper has to remember
        // the activation it received earlier. A refusal or a pending answer leaves the SDK off.
        MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(c.after));
        EXPECT_EQ(recorder->IsActivated(), c.on);
    }
}

TEST_F(MetricsWrapperTest, ErrorReportsAndCrashErrorsWaitWithTheEventsInOneOrder) {
    using Answer = IAnalyticsConsent::Answer;
    const auto previousCrash = Platform::CrashReports::Current();
    for (const Answer answer : {Answer::Given, Answer::NotGiven}) {
        SCOPED_TRACE(answer == Answer::Given ? "given" : "refused");
        MetricsWrapper::Instance().Reset();
        // The process id keeps test programs that run at the same time apart. The file is removed
        // before use so that only the lines of this round are read.
        const auto linesFile = std::filesystem::temp_directory_path() /
                               ("ember-metrics-order-" + std::to_string(::getpid()) + ".jsonl");
        std::filesystem::remove(linesFile);
        const auto recorder = std::make_shared<Platform::RecordingAnalytics>(linesFile);
        Platform::Analytics::Install(recorder);
        const auto crashes = std::make_shared<Platform::RecordingCrashReports>();
        Platform::CrashReports::Install(crashes);
        auto& metrics = MetricsWrapper::Instance();
        metrics.ReportEvent("first");
        metrics.ReportError("update failed");
        metrics.RecordCrashError("InvalidOperationException", "Exception: no view");
        metrics.ReportEvent("second");
        EXPECT_TRUE(recorder->Events().empty());
        EXPECT_TRUE(recorder->Errors().empty());
        EXPECT_TRUE(crashes->Calls().empty());
        // Two events, one error report and one crash error wait in the same queue and count alike.
        EXPECT_EQ(metrics.HeldCount(), 4u);

        metrics.SetConsent(std::make_shared<FixedAnalyticsConsent>(answer));
        // Reported after the answer: it goes straight out when consent was given and is dropped
        // when it was refused.
        metrics.ReportError("after");
        if (answer != Answer::Given) {
            EXPECT_TRUE(recorder->Events().empty());
            EXPECT_TRUE(recorder->Errors().empty());
            EXPECT_TRUE(crashes->Calls().empty());
            continue;
        }
        EXPECT_EQ(recorder->Errors(), (std::vector<std::string>{"update failed", "after"}));
        EXPECT_EQ(crashes->Calls(),
                  (std::vector<Platform::SdkCall>{{"RecordError",
                                                   {{"kind", "InvalidOperationException"},
                                                    {"message", "Exception: no view"}}}}));
        std::vector<std::string> kinds;
        std::ifstream in(linesFile);
        // Each line is cut at its first comma. An event line keeps its opening up to the name, as
        // in {"event":"first", while an error line has no comma, so find gives npos and substr
        // returns it whole.
        for (std::string line; std::getline(in, line);) kinds.push_back(line.substr(0, line.find(',')));
        // Five reports were made but four lines are expected, since the crash error went to the
        // crash service. The error between the two events shows that the queue is released in call
        // order and not kind by kind.
        EXPECT_EQ(kinds, (std::vector<std::string>{R"({"event":"first")", R"({"error":"update failed"})",
                                                   R"({"event":"second")", R"({"error":"after"})"}));
        std::filesystem::remove(linesFile);
    }
    // The fixture puts back only the analytics SDK, so the crash service is restored here. The
    // checks above are EXPECTs and the refused round uses continue, so a failed check doesn't skip
    // this line.
    Platform::CrashReports::Install(previousCrash);
}

}  // namespace
}  // namespace Client

namespace Client {
namespace {

// Adds one field, or fails.
class FieldEnhancer final : public IPayloadEnhancer {
public:
    FieldEnhancer(std::string key, std::string value, bool fails = false)
        : key_(std::move(key)), value_(std::move(value)), fails_(fails) {}
    // Throws before touching the payload when told to fail. Otherwise it sets its key, and a field
    // of that name given by the caller takes the new value.
    void Enhance(AnalyticsPayload& payload) override {
        if (fails_) throw Ember::InvalidOperationException("enhancer down");
        payload.Set(key_, value_);
    }

private:
    std::string key_;
    std::string value_;
    bool fails_;
};

TEST_F(MetricsWrapperTest, ScopedEnhancersAddTheirFieldsByKeyAndAFailingOneDropsOnlyThatEvent) {
    const auto recorder = std::make_shared<Platform::RecordingAnalytics>();
    Platform::Analytics::Install(recorder);
    auto& metrics = MetricsWrapper::Instance();
    metrics.SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    metrics.AddScopedEnhancer("A", std::make_shared<FieldEnhancer>("a", "1"));
    metrics.AddScopedEnhancer("B", std::make_shared<FieldEnhancer>("b", "2"));
    // Replacing keeps the key's place; the caller's own field is replaced.
    metrics.AddScopedEnhancer("A", std::make_shared<FieldEnhancer>("a", "3"));
    metrics.ReportEvent("first", {{"a", "mine"}});
    // The failing enhancer costs the event "dropped" but must not disturb the others. Once it is
    // removed, events go out again.
    metrics.AddScopedEnhancer("C", std::make_shared<FieldEnhancer>("c", "", true));
    metrics.ReportEvent("dropped");
    metrics.RemoveScopedEnhancer("C");
    // Removing a key that was never added has to be harmless.
    metrics.RemoveScopedEnhancer("absent");
    metrics.RemoveScopedEnhancer("B");
    metrics.ReportEvent("last");
    // "first" carries the replaced value 3 from A and the field from B. "last" has only A's field,
    // because B was removed before it.
    EXPECT_EQ(TestSupport::WithCallerFields(recorder->Events()),
              (std::vector<Platform::AnalyticsEvent>{{"first", {{"a", "3"}, {"b", "2"}}},
                                                                         {"last", {{"a", "3"}}}}));
    // The dropped event leaves the enhancer's exception text on the console, and that is its only
    // trace.
    bool logged = false;
    for (const auto& line : Engine().ConsoleLines()) logged |= line.Text.find("enhancer down") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(MetricsWrapperTest, TheFullPayloadIsEnabledOnceItsTaskHasRun) {
    auto& metrics = MetricsWrapper::Instance();
    metrics.SetFullPayloadFactory(
        [] { return Tasks::FromResult(std::static_pointer_cast<PayloadEnhancer>(std::make_shared<PayloadEnhancer>())); });
    // Setting the factory enables nothing by itself; EnableFullPayloadAsync has to be called. The
    // factory's task is already complete, so no frame has to run before the result is checked.
    EXPECT_FALSE(metrics.IsFullPayloadEnabled());
    EXPECT_TRUE(metrics.EnableFullPayloadAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(metrics.IsFullPayloadEnabled());
    // Reset also takes the full payload away again, so it doesn't carry over to the next test.
    metrics.Reset();
    EXPECT_FALSE(metrics.IsFullPayloadEnabled());
}

}  // namespace
}  // namespace Client

namespace Client {
namespace {

using Answer = IAnalyticsConsent::Answer;

// A recorder installed as the SDK, the wrapper fresh over it, the device clock at a known UTC
// second in a time zone of +5:30.
class MetricsPipelineTest : public TestSupport::HeadlessEngineFixture {
protected:
    static constexpr int64_t Start = 1767225600;  // 2026-01-01 00:00:00 UTC

    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        Platform::PlatformSettings settings;
        // 5 h 30 min: 5 * 3600 + 30 * 60 = 19800.
        settings.UtcOffsetSeconds = 19800;
        InstallEngine(settings);
        Platform::Time::SetUtcNow(Platform::UtcTime(std::chrono::seconds(Start)));
        recorder_ = std::make_shared<Platform::RecordingAnalytics>(Platform::RecordingAnalytics::DefaultFile());
        // Install returns the SDK it replaces, which is kept for TearDown.
        previous_ = Platform::Analytics::Install(recorder_);
        // The bridge's start count is shared by the whole process, and the tests below compare it
        // with exact numbers, so it has to begin at 0.
        Platform::NativeAnalyst::Reset();
        MetricsWrapper::Instance().Reset();
    }
    void TearDown() override {
        MetricsWrapper::Instance().Reset();
        Platform::NativeAnalyst::Reset();
        Platform::Analytics::Install(previous_);
        HeadlessEngineFixture::TearDown();
    }
    void Consent(Answer answer) {
        MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(answer));
    }
    std::vector<std::string> JsonTexts() const {
        std::vector<std::string> texts;
        for (const auto& event : recorder_->JsonEvents()) texts.push_back(event.Json);
        return texts;
    }
    // The common fields as JSON text without braces, so that a test can place them before or after
    // other fields. For 0 the local second is 1767225600 + 19800 = 1767245400, written as
    // 05:30:00Z; for 2 both forms move on by two seconds.
    static std::string Common(int64_t secondsAfterStart = 0) {
        const int64_t local = Start + 19800 + secondsAfterStart;
        return Ember::Format(R"("device_id":"device-0000-0001","client_time":"{0}","client_uxtimestamp":{1})",
                             fmt::format("{:%Y-%m-%d %H:%M:%S}Z", std::chrono::sys_seconds(std::chrono::seconds(local))),
                             local);
    }

    std::shared_ptr<Platform::RecordingAnalytics> recorder_;
    std::shared_ptr<Platform::IAnalytics> previous_;
};

TEST_F(MetricsPipelineTest, AnEventWithoutPayloadCarriesTheCommonFieldsOfTheLocalClock) {
    Consent(Answer::Given);
    MetricsWrapper::Instance().ReportEvent("GameStart");
    ASSERT_EQ(recorder_->JsonEvents().size(), 1u);
    EXPECT_EQ(recorder_->JsonEvents()[0].Name, "GameStart");
    // Checked against the helper first and then against a literal text, so a mistake in Common
    // can't hide behind the same mistake in the expected value.
    EXPECT_EQ(JsonTexts()[0], "{" + Common() + "}");
    // The local wall clock counted as UTC: ahead of true Unix time by the zone's offset.
    EXPECT_EQ(JsonTexts()[0],
              R"({"device_id":"device-0000-0001","client_time":"2026-01-01 05:30:00Z","client_uxtimestamp":1767245400})");
}

// Blue is 7 and not 1, which lets the test tell the enumerator's value from its position.
enum class Shade { Red = 0, Blue = 7 };

TEST_F(MetricsPipelineTest, ThePayloadIsWrittenInItsOrderAndTheCallersMapIsFilled) {
    Consent(Answer::Given);
    // One field for each kind of value, with two of the common keys already taken by the caller.
    // The enum is written as 7, 1 << 40 as 1099511627776, and the float as 0.1 without the extra
    // digits it would show when widened to double.
    AnalyticsPayload payload{{"shade", Shade::Blue},   {"flag", true},       {"off", false},
                             {"text", "a\"b\\c"},      {"none", nullptr},    {"small", int32_t{-3}},
                             {"big", int64_t{1} << 40}, {"single", 0.1f},    {"double", 2.5},
                             {"client_time", "mine"},  {"device_id", "mine"}};
    MetricsWrapper::Instance().ReportEvent("typed", payload);
    // The caller's own payload object is enriched, not just a copy of it, so the added field can
    // be seen here after the call.
    EXPECT_TRUE(payload.Contains("client_uxtimestamp"));
    ASSERT_EQ(JsonTexts().size(), 1u);
    // The common fields replace the caller's in their places; the new one goes last.
    EXPECT_EQ(JsonTexts()[0],
              R"({"shade":7,"flag":true,"off":false,"text":"a\"b\\c","none":null,"small":-3,)"
              R"("big":1099511627776,"single":0.1,"double":2.5,"client_time":"2026-01-01 05:30:00Z",)"
              R"("device_id":"device-0000-0001","client_uxtimestamp":1767245400})");
    // JSON has no form for NaN, so it is written as null.
    EXPECT_EQ(ToJson(AnalyticsPayload{{"nan", std::nan("")}}), R"({"nan":null})");
}

TEST_F(MetricsPipelineTest, NothingLeavesBeforeConsentAndHeldEventsKeepTheirOwnTime) {
    struct Case {
        const char* name;
        Answer answer;
        bool sent;
    };
    for (const auto& c : {Case{"given", Answer::Given, true}, Case{"refused", Answer::NotGiven, false}}) {
        SCOPED_TRACE(c.name);
        MetricsWrapper::Instance().Reset();
        auto recorder = std::make_shared<Platform::RecordingAnalytics>();
        Platform::Analytics::Install(recorder);
        Platform::Time::SetUtcNow(Platform::UtcTime(std::chrono::seconds(Start)));
        auto& metrics = MetricsWrapper::Instance();
        Consent(Answer::Pending);
        metrics.ReportEvent("first");
        // Asking to flush before consent does nothing and isn't remembered either, unlike the
        // reports around it.
        metrics.SendEventsBuffer();
        // The clock moves on while "first" waits. Its fields must still show Start and those of
        // "second" Start + 2, so the time is taken when an event is reported and not when it is
        // released.
        Platform::Time::SetUtcNow(Platform::UtcTime(std::chrono::seconds(Start + 2)));
        // A profile report is held like an event: neither the id nor the attributes may reach the
        // SDK yet.
        metrics.ReportUserProfile("user-1", {{"payer", true}});
        metrics.ReportEvent("second", {{"k", 1}});
        EXPECT_TRUE(recorder->JsonEvents().empty());
        EXPECT_TRUE(recorder->ProfileReports().empty());
        EXPECT_EQ(recorder->SendEventsBufferCount(), 0);
        EXPECT_EQ(recorder->ProfileIdSetCount(), 0);

        Consent(c.answer);
        metrics.ReportEvent("after");
        metrics.SendEventsBuffer();
        if (!c.sent) {
            EXPECT_TRUE(recorder->JsonEvents().empty());
            EXPECT_TRUE(recorder->ProfileReports().empty());
            EXPECT_EQ(recorder->SendEventsBufferCount(), 0);
            continue;
        }
        EXPECT_EQ(recorder->JsonEvents(), (std::vector<Platform::AnalyticsJsonEvent>{
                                               {"first", "{" + Common() + "}"},
                                               {"second", R"({"k":1,)" + Common(2) + "}"},
                                               {"after", "{" + Common(2) + "}"}}));
        EXPECT_EQ(recorder->ProfileReports(),
                  (std::vector<Platform::ProfileReport>{{"user-1", {{"payer", true}}}}));
        // Just the call made after consent counts; a replay of the earlier one would make it 2.
        EXPECT_EQ(recorder->SendEventsBufferCount(), 1);
    }
}

TEST_F(MetricsPipelineTest, TheLinesFileHoldsNoEventBeforeConsentThenTheExactTexts) {
    // Reads the file afresh on each call and keeps only the event lines, since the recorder writes
    // other kinds, such as errors, to its file as well.
    const auto lines = [] {
        std::vector<std::string> found;
        std::ifstream in(Platform::RecordingAnalytics::DefaultFile());
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with(R"({"event")")) found.push_back(line);
        }
        return found;
    };
    // No consent object has been set at all, and that must hold events back just as a pending
    // answer does.
    MetricsWrapper::Instance().ReportEvent("GameStart");
    MetricsWrapper::Instance().ReportEvent("login", {{"status", "new"}});
    EXPECT_TRUE(lines().empty());
    Consent(Answer::Given);
    EXPECT_EQ(lines(), (std::vector<std::string>{R"({"event":"GameStart","payload":{)" + Common() + "}}",
                                                 R"({"event":"login","payload":{"status":"new",)" + Common() + "}}"}));
}

TEST_F(MetricsPipelineTest, ReadyOnceTheSdkReportsActivationAndTheNativeBridgeStartsOnce) {
    auto& metrics = MetricsWrapper::Instance();
    EXPECT_FALSE(metrics.IsReady());
    EXPECT_EQ(Platform::NativeAnalyst::InitCount(), 0);
    // The SDK is activated directly and not through the wrapper, which has to hear of it, become
    // ready and start the native bridge.
    recorder_->Activate();
    EXPECT_TRUE(metrics.IsReady());
    EXPECT_EQ(Platform::NativeAnalyst::InitCount(), 1);
    // An activation that reaches the wrapper afterwards must not start the bridge a second time.
    metrics.Activate(MetricsActivation{"key"});
    EXPECT_EQ(Platform::NativeAnalyst::InitCount(), 1);

    // The native side's events go through the same enrichment.
    Consent(Answer::Given);
    metrics.AddScopedEnhancer("S", std::make_shared<FieldEnhancer>("scoped", "yes"));
    const auto facade = Platform::NativeAnalyst::Facade();
    ASSERT_NE(facade, nullptr);
    // The text is parsed into a payload, enriched and written out again. The caller's fields keep
    // their order, then come the common ones, and the scoped field stands last.
    facade->sendEvent("ev", R"({"a":1,"b":2.5,"c":{"d":1}})");
    ASSERT_EQ(recorder_->JsonEvents().size(), 1u);
    EXPECT_EQ(recorder_->JsonEvents()[0],
              (Platform::AnalyticsJsonEvent{"ev", R"({"a":1,"b":2.5,"c":{"d":1},)" + Common() + R"(,"scoped":"yes"})"}));
    // Whole numbers become int64_t and fractions double, while a nested array or object is kept as
    // its own JSON text, here "[1]", and is not taken apart.
    const auto parsed = AndroidSendEventFacade::ParsePayload(R"({"a":1,"b":2.5,"c":[1]})");
    EXPECT_EQ(parsed, (AnalyticsPayload{{"a", int64_t{1}}, {"b", 2.5}, {"c", AnalyticsJsonText{"[1]"}}}));
}

// The activation received makes the wrapper ready; the native bridge waits for the SDK's own
// activation, which the player's consent brings.
TEST_F(MetricsPipelineTest, TheNativeBridgeStartsOnlyOnceConsentHasSwitchedTheSdkOn) {
    auto& metrics = MetricsWrapper::Instance();
    metrics.Activate(MetricsActivation{"key"});
    EXPECT_TRUE(metrics.IsReady());
    EXPECT_EQ(Platform::NativeAnalyst::InitCount(), 0) << "started before consent";
    // Nothing here activates the recorder itself, so the wrapper must do it when the consent
    // arrives.
    Consent(Answer::Given);
    EXPECT_EQ(Platform::NativeAnalyst::InitCount(), 1);
}

TEST_F(MetricsPipelineTest, AFailingFullPayloadLeavesTheCommonEnhancer) {
    auto& metrics = MetricsWrapper::Instance();
    Consent(Answer::Given);
    metrics.SetFullPayloadFactory([]() -> Tasks::Task<std::shared_ptr<PayloadEnhancer>> {
        return Tasks::FromException<std::shared_ptr<PayloadEnhancer>>(
            std::make_exception_ptr(Ember::InvalidOperationException("no rating")));
    });
    auto task = metrics.EnableFullPayloadAsync();
    // The factory's failure is passed to the caller through the task. It must not break reporting:
    // the next event still goes out with the common fields.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(metrics.IsFullPayloadEnabled());
    metrics.ReportEvent("e");
    EXPECT_EQ(JsonTexts(), (std::vector<std::string>{"{" + Common() + "}"}));

    // Nothing to read yet: the task ends well and the common fields stay.
    metrics.SetFullPayloadFactory([] { return Tasks::FromResult(std::shared_ptr<PayloadEnhancer>()); });
    // A null enhancer is no failure, unlike the faulted task above, but it doesn't count as
    // enabled either.
    EXPECT_TRUE(metrics.EnableFullPayloadAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(metrics.IsFullPayloadEnabled());
}

}  // namespace
}  // namespace Client
