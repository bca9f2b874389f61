/*
 * Exercises the clock behind the _GTime shader global, which gains each frame's scaled time up to
 * 0.05. Frame runs the engine first and then updates the clock, so that clock_ reads the time of
 * the frame just run.
 */
#include "client/battle/views/ShaderGTimeUpdater.h"

#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/time/Time.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

class ShaderGTimeUpdaterTest : public TestSupport::HeadlessEngineFixture {
protected:
    void Frame(double dt) {
        RunFrames(1, dt);
        clock_.UpdateService();
    }
    ShaderGTimeUpdater clock_;
};

TEST_F(ShaderGTimeUpdaterTest, AdvancesAtMostOneBattleStepPerFrame) {
    Frame(0.02);
    EXPECT_FLOAT_EQ(clock_.GTime, 0.02f);
    // Gives 0.02 + 0.05, not 0.52.
    Frame(0.5);
    EXPECT_FLOAT_EQ(clock_.GTime, 0.07f);
    EXPECT_FLOAT_EQ(Platform::Shader::GetGlobalFloat("_GTime"), clock_.GTime);
}

TEST_F(ShaderGTimeUpdaterTest, StandsStillAtTimeScaleZero) {
    Frame(0.02);
    Platform::Time::SetTimeScale(0.0f);
    Frame(0.02);
    Frame(0.5);
    EXPECT_FLOAT_EQ(clock_.GTime, 0.02f);
}

}  // namespace
}  // namespace Client::Tests
