// Analytics events reach the platform SDK; a failing SDK is logged and never reaches the caller.

#include "client/core/MetricsWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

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
    void TearDown() override {
        Platform::Analytics::Install(previous_);
        HeadlessEngineFixture::TearDown();
    }
    std::shared_ptr<Platform::IAnalytics> previous_ = Platform::Analytics::Current();
};

TEST_F(MetricsWrapperTest, EventsReachThePlatformRecorder) {
    const auto recorder = std::make_shared<Platform::RecordingAnalytics>();
    Platform::Analytics::Install(recorder);
    MetricsWrapper::Instance().ReportEvent("desync", {{"message", "m"}, {"absent", std::nullopt}});
    EXPECT_EQ(
        recorder->Events(),
        (std::vector<Platform::AnalyticsEvent>{{"desync", {{"message", "m"}, {"absent", std::nullopt}}}}));
}

TEST_F(MetricsWrapperTest, AFailureIsLoggedNotRaised) {
    Platform::Analytics::Install(std::make_shared<FailingAnalytics>());
    EXPECT_NO_THROW(MetricsWrapper::Instance().ReportEvent("desync"));
    bool logged = false;
    for (const auto& line : Engine().ConsoleLines()) {
        logged |= line.Kind == Platform::HeadlessEngine::ConsoleKind::Error &&
                  line.Text.find("Exception while reporting analytics event: ") != std::string::npos &&
                  line.Text.find("sdk down") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Client
