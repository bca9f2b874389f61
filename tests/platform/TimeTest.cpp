// The frame clocks, read through Time, and the stopwatch on real time.

#include <gtest/gtest.h>

#include <chrono>

#include "base/Exceptions.h"
#include "platform/time/Stopwatch.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::Time;
using Platform::UtcTime;

// The tests step a headless engine by fixed deltas, so every clock reading can be worked out by
// hand and nothing waits on the machine's own clock. Time is read through static calls that answer
// for the engine the fixture has installed, and RunFrames without a delta steps 0.02 s a frame.
// The time scale persists from one frame to the next until it is set again.
class TimeTest : public TestSupport::HeadlessEngineFixture {};

TEST_F(TimeTest, AFrameAdvancesEveryClockByItsDelta) {
    const UtcTime start = UtcTime(std::chrono::seconds(Platform::PlatformSettings{}.UtcStart));
    EXPECT_EQ(Time::UtcNow(), start);
    RunFrames(3);
    const float gameBefore = Time::GameTime();
    const float realBefore = Time::RealtimeSinceStartup();

    Time::SetTimeScale(0.5f);
    // Three frames of 0.02 s have run, so this fourth one brings unscaled time to 0.08 s while
    // game time gains only 0.02 * 0.5 = 0.01 s.
    Engine().RunFrame(0.02);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::GameTime() - gameBefore, 0.01f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup() - realBefore, 0.02f);
    EXPECT_DOUBLE_EQ(Time::UnscaledTimeAsDouble(), 0.08);
    EXPECT_EQ(Time::FrameCount(), 4);
    // The UTC clock follows unscaled time: four frames of 20 ms make 80 ms, whatever the scale.
    EXPECT_EQ(Time::UtcNow() - start, std::chrono::milliseconds(80));

    // At scale 0 game time stands still and real time goes on.
    Time::SetTimeScale(0.0f);
    const double game = Time::GameTimeAsDouble();
    RunFrames(5);
    EXPECT_EQ(Time::GameTimeAsDouble(), game);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 0.18);
    EXPECT_EQ(Time::FrameCount(), 9);
}

TEST_F(TimeTest, TheUtcClockStartsFromTheSettingsAndCanBeSet) {
    Platform::PlatformSettings settings;
    settings.UtcStart = 1700000000;
    InstallEngine(settings);
    EXPECT_EQ(Time::UtcNow(), UtcTime(std::chrono::seconds(1700000000)));
    EXPECT_EQ(Time::FrameCount(), 0);

    const UtcTime later = UtcTime(std::chrono::seconds(1800000000));
    Time::SetUtcNow(later);
    // Fifty frames of 0.02 s carry the clock one second on from the value just set, not from the
    // configured start.
    RunFrames(50, 0.02);
    EXPECT_EQ(Time::UtcNow(), later + std::chrono::seconds(1));
}

TEST_F(TimeTest, UnusableDeltasAndScalesAreRefusedAndChangeNothing) {
    for (const double dt : {-0.02, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_THROW(Engine().RunFrame(dt), Ember::ArgumentOutOfRangeException) << dt;
    }
    for (const float scale : {-1.0f, std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(Time::SetTimeScale(scale), Ember::ArgumentOutOfRangeException) << scale;
    }
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    RunFrames(1);  // a refused frame leaves the engine able to run the next
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(TimeTest, TheStopwatchMeasuresRealTimeWhileRunning) {
    auto watch = Platform::Stopwatch::StartNew();
    Time::SetTimeScale(0.0f);
    RunFrames(10, 0.05);
    watch.Stop();
    // The stopwatch is stopped, so this half second must not count.
    RunFrames(10, 0.05);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 500);
    // Start after Stop adds to what was measured: 0.5 s + 0.25 s = 0.75 s. Restart drops the total
    // and keeps running.
    watch.Start();
    RunFrames(1, 0.25);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 0.75);
    watch.Restart();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    EXPECT_TRUE(watch.IsRunning());
}

}  // namespace
}  // namespace PlatformTests
