/*
 * Checks that a stall of the application becomes a log line and an ANR report, for three variants
 * of AnrDiagnostician. The static calls go to the current instance, which a test can replace
 * through SetInstance. The default one passes the threshold to the platform watchdog and waits for
 * a frame to report, the editor one reports directly, and the dummy one just warns.
 */
#include "client/features/analytics/AnrDiagnostician.h"

#include <gtest/gtest.h>

#include "SdkReportersFixture.h"

namespace Client::Testing {
namespace {

class AnrDiagnosticianTest : public SdkReportersFixture {};

TEST_F(AnrDiagnosticianTest, StartingHandsTheThresholdToTheWatchdogAndLogsIt) {
    AnrDiagnostician::StartTracking();
    EXPECT_EQ(anr_->Calls(), (std::vector<Platform::SdkCall>{{"Start", {{"timeoutMs", 4000}}}}));
    EXPECT_TRUE(Logged("Started tracking ANRs of 4000ms"));
}

TEST_F(AnrDiagnosticianTest, AStallFromTheWatchdogThreadIsLoggedAndReportedOnTheNextFrame) {
    AnrDiagnostician::StartTracking();
    AnrDiagnostician::SimulateAnr();
    EXPECT_TRUE(Logged("ANR simulation if 10000 is called"));
    // The watchdog's thread has only queued it.
    EXPECT_FALSE(Logged("ANR detected"));
    EXPECT_TRUE(JsonTexts().empty());
    // The frame takes the queued stall over to the main thread, where it is logged and reported.
    // The simulated 10000 ms exceed the threshold of 4000 ms.
    RunFrames(1);
    const std::string stack = Platform::RecordingAnrTracking::SimulatedCallStack;
    EXPECT_TRUE(Logged("ANR detected. Duration 10000, callstack: " + stack));
    EXPECT_TRUE(Logged("ANR of 10000ms is detected. Callstack: " + stack));
    ASSERT_EQ(recorder_->JsonEvents().size(), 1u);
    EXPECT_EQ(recorder_->JsonEvents()[0].Name, "ANR");
    // The call stack is pasted in unescaped, so this holds as long as the simulated text has no
    // quotes, backslashes or line breaks.
    EXPECT_EQ(LastWithoutCommon(), R"({"duration":10000,"callStack":")" + stack + R"("})");
    RunFrames(1);
    EXPECT_EQ(recorder_->JsonEvents().size(), 1u);  // once
}

TEST_F(AnrDiagnosticianTest, TheEditorVariantReportsAtOnceButOnlyAfterTrackingStarted) {
    AnrDiagnostician::SetInstance(std::make_unique<EngineEditorAnrDiagnostician>());
    AnrDiagnostician::SimulateAnr();
    // Tracking has not started yet, so the first simulation is dropped and not kept for later; the
    // count of one below confirms it.
    EXPECT_TRUE(JsonTexts().empty());
    AnrDiagnostician::StartTracking();
    AnrDiagnostician::SimulateAnr();
    ASSERT_EQ(recorder_->JsonEvents().size(), 1u);
    EXPECT_NE(LastWithoutCommon().find(R"("duration":10000)"), std::string::npos);
    // The editor variant works without the platform watchdog, even for StartTracking.
    EXPECT_TRUE(anr_->Calls().empty());
}

TEST_F(AnrDiagnosticianTest, TheDummyVariantOnlyWarnsWithThePlatformName) {
    AnrDiagnostician::SetInstance(std::make_unique<DummyAnrDiagnostician>());
    AnrDiagnostician::StartTracking();
    AnrDiagnostician::SimulateAnr();
    EXPECT_TRUE(Logged("`AnrDiagnostician` is not supported for current platform: `android`"));
    // Simulating after StartTracking changes nothing here: neither a report nor a watchdog call
    // follows.
    EXPECT_TRUE(JsonTexts().empty());
    EXPECT_TRUE(anr_->Calls().empty());
}

}  // namespace
}  // namespace Client::Testing
