// Analytics events reach the platform SDK; a failing SDK is logged and never reaches the caller.

#include "client/core/MetricsWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "platform/Analytics.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

class FailingAnalytics final : public Platform::IAnalytics {
public:
    void ReportEvent(Platform::AnalyticsEvent) override {
        throw Ember::InvalidOperationException("sdk down");
    }
    void SetUserAttribute(std::string_view, std::string_view) override {}
    void ReportError(std::string_view) override {}
};

class MetricsWrapperTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        MetricsWrapper::Instance().Reset();
    }
    void TearDown() override {
        MetricsWrapper::Instance().Reset();
        Platform::Analytics::Install(previous_);
        HeadlessEngineFixture::TearDown();
    }
    std::shared_ptr<Platform::IAnalytics> previous_ = Platform::Analytics::Current();
};

TEST_F(MetricsWrapperTest, EventsReachThePlatformRecorder) {
    const auto recorder = std::make_shared<Platform::RecordingAnalytics>();
    Platform::Analytics::Install(recorder);
    MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    MetricsWrapper::Instance().ReportEvent("desync", {{"message", "m"}, {"absent", std::nullopt}});
    EXPECT_EQ(
        recorder->Events(),
        (std::vector<Platform::AnalyticsEvent>{{"desync", {{"message", "m"}, {"absent", std::nullopt}}}}));
}

TEST_F(MetricsWrapperTest, AFailureIsLoggedNotRaised) {
    Platform::Analytics::Install(std::make_shared<FailingAnalytics>());
    MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    EXPECT_NO_THROW(MetricsWrapper::Instance().ReportEvent("desync"));
    bool logged = false;
    for (const auto& line : Engine().ConsoleLines()) {
        logged |= line.Kind == Platform::HeadlessEngine::ConsoleKind::Error &&
                  line.Text.find("Exception while reporting analytics event: ") != std::string::npos &&
                  line.Text.find("sdk down") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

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
        MetricsWrapper::Instance().SetConsent(nullptr);
        MetricsWrapper::Instance().ReportEvent("technical");
        EXPECT_TRUE(recorder->Events().empty());
        EXPECT_EQ(MetricsWrapper::Instance().HeldCount(), 3u);

        MetricsWrapper::Instance().SetConsent(c.answer);
        MetricsWrapper::Instance().ReportEvent("after");
        std::vector<std::string> names;
        for (const auto& event : recorder->Events()) names.push_back(event.Name);
        auto expected = c.sent;
        if (!expected.empty()) expected.push_back("after");
        EXPECT_EQ(names, expected);
        EXPECT_EQ(MetricsWrapper::Instance().HeldCount(), 0u);
    }
}

TEST_F(MetricsWrapperTest, HoldKeepsTheNewestFiveHundredWithOneWarning) {
    const auto recorder = std::make_shared<Platform::RecordingAnalytics>();
    Platform::Analytics::Install(recorder);
    for (int i = 0; i < 502; ++i) MetricsWrapper::Instance().ReportEvent("e" + std::to_string(i));
    EXPECT_EQ(MetricsWrapper::Instance().HeldCount(), MetricsWrapper::MaxHeldEvents);
    int warnings = 0;
    for (const auto& line : Engine().ConsoleLines()) {
        warnings += line.Text.find("wait for consent") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
    MetricsWrapper::Instance().SetConsent(std::make_shared<FixedAnalyticsConsent>(IAnalyticsConsent::Answer::Given));
    const auto events = recorder->Events();
    ASSERT_EQ(events.size(), 500u);
    EXPECT_EQ(events.front().Name, "e2");
    EXPECT_EQ(events.back().Name, "e501");
}

TEST_F(MetricsWrapperTest, ReadyOnlyOnceActivated) {
    EXPECT_FALSE(MetricsWrapper::Instance().IsReady());
    MetricsWrapper::Instance().Activate(MetricsActivation{"key"});
    EXPECT_TRUE(MetricsWrapper::Instance().IsReady());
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
    void Enhance(AnalyticsPayload& payload) override {
        if (fails_) throw Ember::InvalidOperationException("enhancer down");
        SetPayloadField(payload, key_, value_);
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
    metrics.AddScopedEnhancer("C", std::make_shared<FieldEnhancer>("c", "", true));
    metrics.ReportEvent("dropped");
    metrics.RemoveScopedEnhancer("C");
    metrics.RemoveScopedEnhancer("absent");
    metrics.RemoveScopedEnhancer("B");
    metrics.ReportEvent("last");
    EXPECT_EQ(recorder->Events(), (std::vector<Platform::AnalyticsEvent>{{"first", {{"a", "3"}, {"b", "2"}}},
                                                                         {"last", {{"a", "3"}}}}));
    bool logged = false;
    for (const auto& line : Engine().ConsoleLines()) logged |= line.Text.find("enhancer down") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(MetricsWrapperTest, TheFullPayloadIsEnabledOnceItsTaskHasRun) {
    auto& metrics = MetricsWrapper::Instance();
    EXPECT_FALSE(metrics.IsFullPayloadEnabled());
    EXPECT_TRUE(metrics.EnableFullPayloadAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(metrics.IsFullPayloadEnabled());
    metrics.Reset();
    EXPECT_FALSE(metrics.IsFullPayloadEnabled());
}

}  // namespace
}  // namespace Client
