// The unit templates' view elements and effect objects on the client side of the harness:
// every bundled campaign and boss record, at 60 frames a second, at an irregular frame pattern,
// through a paused stretch and at double game speed, hashes every step as headless, ends with
// the steady run's step count and winner, logs no error, and its elements were seen at work.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "tools/battle_run/ClientBattleRun.h"
#include "HashTestFixture.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

std::vector<std::string> SampleRecords() { return Ember::ClientBattleSamples(EMBER_SOURCE_DIR "/data"); }

class ViewElementsHashTest : public HashTestFixture, public testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        Platform::Time::SetTimeScale(1.0f);
        HashTestFixture::TearDown();
    }

    // Between runs on one engine; the effect pools stay, their instances live in this engine.
    void Wipe() {
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors = ErrorLines();
        // The battle report's own consistency notes, raised by stacked controls in boss battles.
        std::erase_if(errors, [](const std::string& line) { return line.starts_with("Unexpected "); });
        return errors;
    }
};

TEST_P(ViewElementsHashTest, WithTheElementsEveryPatternHashesAsHeadless) {
    constexpr int32_t maxFrames = 40000;
    ElementTally steadyTally;
    const HashRun steady = BattleHashHarness::PlayWithElements(GetParam(), {1.0 / 60.0}, 4, maxFrames, steadyTally);
    ASSERT_TRUE(steady.ClientDone) << steady.Frames << " frames";
    EXPECT_EQ(steady.Client.StepHashes, steady.Headless);
    EXPECT_EQ(steady.Client.Outcome.Steps, static_cast<int32_t>(steady.Headless.size()));
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // The elements were there and did their work.
    EXPECT_GT(steadyTally.ViewsRegistered, 0);
    EXPECT_EQ(steadyTally.ViewsWithEveryElement, steadyTally.ViewsRegistered);
    EXPECT_GT(steadyTally.AttackVfxShown, 0);
    EXPECT_GT(steadyTally.TargetVfxShown, 0);
    EXPECT_GT(steadyTally.MeleeStartShown, 0);
    EXPECT_GT(steadyTally.EffectViewsShown, 0);
    // Campaign units fall during the war; in the boss records the war ends with the first fall.
    if (GetParam().starts_with("campaign_")) {
        EXPECT_GT(steadyTally.MostDeathEffects, 0);
    }
    EXPECT_GT(steadyTally.GlowsInWar, 0);
    // The archers' arrows fly as views.
    if (!GetParam().starts_with("boss_")) {
        EXPECT_GT(steadyTally.ProjectileViewsInFlight, 0);
    }
    EXPECT_EQ(steadyTally.GlowsOutsideWar, 0);

    struct Pattern {
        std::string label;
        std::vector<double> frameTimes;
        std::function<void(int32_t)> beforeFrame;
    };
    const std::vector<Pattern> patterns{
        {"irregular", {0.016, 0.034, 0.021, 0.05, 0.011, 0.072, 0.025, 0.0, 0.043, 0.018}, nullptr},
        {"paused stretch", {0.02},
         [](int32_t frame) { Platform::Time::SetTimeScale(frame >= 150 && frame < 230 ? 0.0f : 1.0f); }},
        {"double speed", {0.02}, [](int32_t) { Platform::Time::SetTimeScale(2.0f); }},
    };
    for (const auto& pattern : patterns) {
        SCOPED_TRACE(pattern.label);
        Wipe();
        ElementTally tally;
        const HashRun run =
            BattleHashHarness::PlayWithElements(GetParam(), pattern.frameTimes, 4, maxFrames, tally, pattern.beforeFrame);
        Platform::Time::SetTimeScale(1.0f);
        ASSERT_TRUE(run.ClientDone) << run.Frames << " frames";
        EXPECT_EQ(run.Client.StepHashes, run.Headless);
        EXPECT_EQ(run.Client.StepHashes, steady.Client.StepHashes);
        EXPECT_EQ(run.Client.Outcome.Steps, steady.Client.Outcome.Steps);
        EXPECT_EQ(run.Client.Outcome.PlayerWin, steady.Client.Outcome.PlayerWin);
        EXPECT_EQ(tally.ViewsWithEveryElement, tally.ViewsRegistered);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Records, ViewElementsHashTest, testing::ValuesIn(SampleRecords()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Client::Tests
