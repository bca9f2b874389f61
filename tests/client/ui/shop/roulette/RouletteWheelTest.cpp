/*
 * Checks the roulette wheel's motion without a window, and the rules for its buttons and chance
 * texts. A small driver feeds the wheel fixed time steps and a clock of its own, and gives it a
 * landing target in the step that reports the start of landing. A roll goes from wind-up to free
 * spin, then landing, then idle. The free spin ends at a pass through zero, once the save is
 * reported finished and the least time is over or cut short by a speedup. The landing angles,
 * button choices and percents are compared with worked values.
 */
#include "client/ui/shop/roulette/RouletteWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace {

using Client::Roulette::ChooseRouletteButtons;
using Client::Roulette::FormatRouletteChance;
using Client::Roulette::RouletteButtons;
using Client::Roulette::RouletteWheel;
using Client::Roulette::RouletteWheelFrame;
using Client::Roulette::RouletteWheelPhase;

// Fifty steps make one second, which the frame counts below rest on. At 480° per second a step
// turns the wheel by 9.6°.
constexpr float Dt = 0.02f;

// Drives a wheel at a fixed dt with a manual real-time clock.
struct WheelRun {
    RouletteWheel Wheel;
    // The clock starts away from zero, so a deadline counted from zero instead of from the current
    // time would show up as wrong.
    float RealTime = 100.0f;
    int Frames = 0;
    std::vector<RouletteWheelFrame> Log;

    // The clock moves before Advance, so the wheel sees the time at the end of the step. The
    // landing target has to be set here, before the next Advance needs it: ray 2, two turns and an
    // offset of 10 give 60 + 720 + 10 = 790°.
    RouletteWheelFrame Step() {
        RealTime += Dt;
        ++Frames;
        auto frame = Wheel.Advance(Dt, RealTime);
        if (frame.LandingStarted) Wheel.SetLandingTarget(RouletteWheel::LandingTarget(2, 2, 10.0f));
        Log.push_back(frame);
        return frame;
    }
    // Steps until the predicate holds or the limit passes; the frames taken.
    template <class F>
    int StepUntil(F done, int limit = 2000) {
        // The predicate is tested before the first step, so the result is 0 when it already holds.
        // Reaching the limit is not reported as a failure; callers must check the wheel's state or
        // the count themselves.
        int taken = 0;
        while (!done() && taken < limit) {
            Step();
            ++taken;
        }
        return taken;
    }
};

// The angle is first brought into 0 to 360 and the shorter way is taken, positive when the wheel
// still has to turn forward. So 725 becomes 5 and gives -5, while -10 becomes 350 and gives 10.
// Exactly half a turn stays +180.
TEST(RouletteWheelTest, AngleLeftToZeroUsesAFlooredModuloWithinHalfATurn) {
    const std::vector<std::pair<float, float>> cases = {
        {0.0f, 0.0f}, {355.0f, 5.0f}, {5.0f, -5.0f}, {180.0f, 180.0f}, {181.0f, 179.0f},
        {-10.0f, 10.0f}, {725.0f, -5.0f}, {360.0f, 0.0f}, {190.0f, 170.0f}};
    for (const auto& [angle, left] : cases) {
        EXPECT_NEAR(RouletteWheel::AngleLeftToZero(angle), left, 1e-3f) << "angle " << angle;
    }
}

TEST(RouletteWheelTest, WindUpTurnsOneFullTurnInOneSecondWithAnEaseIn) {
    WheelRun run;
    run.Wheel.SetAngle(195.0f);
    run.Wheel.StartRoll();
    EXPECT_TRUE(run.Wheel.IsWaitingForSync());
    run.Step();
    // Quadratic ease-in: the first frame covers (0.02)² of the turn.
    EXPECT_NEAR(run.Wheel.Angle(), 195.0f + 360.0f * 0.0004f, 1e-3f);
    // Step 25 is half of the wind-up, and 0.5² makes a quarter of the turn, or 90°.
    for (int i = 0; i < 24; ++i) run.Step();
    EXPECT_NEAR(run.Wheel.Angle(), 195.0f + 360.0f * 0.25f, 1e-2f);
    EXPECT_EQ(run.Wheel.Phase(), RouletteWheelPhase::WindUp);
    const int taken = run.StepUntil([&] { return run.Wheel.Phase() != RouletteWheelPhase::WindUp; });
    EXPECT_EQ(25 + taken, 50);
    EXPECT_TRUE(run.Log.back().FreeSpinStarted);
    // A full turn ends where it began: 195 + 360 = 555, folded back to 195. The deadline of the
    // free spin is set in this same step, three seconds on from the current clock.
    EXPECT_NEAR(run.Wheel.Angle(), 195.0f, 1e-2f);
    EXPECT_NEAR(run.Wheel.EndPhase2Time(), run.RealTime + 3.0f, 1e-4f);
}

TEST(RouletteWheelTest, FreeSpinLastsUntilTheSaveFinishesHoweverLongAndLandsFromNearZero) {
    WheelRun run;
    run.Wheel.SetAngle(195.0f);
    run.Wheel.StartRoll();
    run.StepUntil([&] { return run.Wheel.IsRolling(); });
    const float start = run.RealTime;
    // A held save: ten seconds of spinning at 480°/s, never landing.
    for (int i = 0; i < 500; ++i) {
        const float before = run.Wheel.Angle();
        run.Step();
        ASSERT_TRUE(run.Wheel.IsRolling()) << "frame " << i;
        // Adding 360 before fmod handles the wrap. From 355° a step leads to 4.6°, a difference of
        // -350.4, which becomes 9.6.
        const float turned = std::fmod(run.Wheel.Angle() - before + 360.0f, 360.0f);
        ASSERT_NEAR(turned, 480.0f * Dt, 1e-2f);
    }
    EXPECT_GT(run.RealTime - start, 3.0f);
    run.Wheel.SyncFinished();
    const float step = 480.0f * Dt;
    const int taken = run.StepUntil([&] { return !run.Wheel.IsRolling(); });
    // The three seconds are long over, so only the way to zero is left: at most one turn, 360 /
    // 9.6 = 37.5 steps, with a little room for rounding.
    EXPECT_LE(taken, static_cast<int>(360.0f / step) + 2);
    ASSERT_TRUE(run.Log.back().LandingStarted);
    EXPECT_FALSE(run.Log.back().Tick);
    EXPECT_LE(std::fabs(RouletteWheel::AngleLeftToZero(run.Wheel.Angle())), step);
    // The frame before was not yet within one step.
    run.StepUntil([&] { return run.Wheel.Phase() == RouletteWheelPhase::Idle; });
    ASSERT_TRUE(run.Log.back().Landed);
    // The resting angle is not folded into one turn: it stays at 790, the target that Step handed
    // over.
    EXPECT_NEAR(run.Wheel.Angle(), 2 * 30.0f + 720.0f + 10.0f, 1e-3f);
}

TEST(RouletteWheelTest, FreeSpinWaitsAtLeastThreeSecondsOnceSaved) {
    WheelRun run;
    run.Wheel.StartRoll();
    // The save ends during the wind-up, before there is any free spin. The wheel must remember it
    // and still spin for the full three seconds, then for at most one more turn of 0.75 s to reach
    // zero.
    run.Wheel.SyncFinished();
    run.StepUntil([&] { return run.Wheel.IsRolling(); });
    const float end = run.Wheel.EndPhase2Time();
    run.StepUntil([&] { return !run.Wheel.IsRolling(); });
    EXPECT_GT(run.RealTime, end);
    EXPECT_LT(run.RealTime, end + 360.0f / 480.0f + Dt);
}

TEST(RouletteWheelTest, SpeedupEndsTheFreeSpinAtTheNextPassThroughZeroAt360DegreesPerSecond) {
    WheelRun run;
    run.Wheel.SetAngle(195.0f);
    run.Wheel.StartRoll();
    run.Wheel.SyncFinished();
    run.StepUntil([&] { return run.Wheel.IsRolling(); });
    const float start = run.RealTime;
    run.Wheel.Speedup();
    const float before = run.Wheel.Angle();
    run.Step();
    EXPECT_NEAR(run.Wheel.Angle() - before, 360.0f * Dt, 1e-3f);
    run.StepUntil([&] { return !run.Wheel.IsRolling(); });
    EXPECT_TRUE(run.Log.back().LandingStarted);
    // From 195° to 360° there are 165° to go, about 0.46 s at 360° per second. Landing within a
    // second therefore shows that the three-second minimum was skipped.
    EXPECT_LT(run.RealTime - start, 1.0f);
    // It stays set until the next roll.
    EXPECT_TRUE(run.Wheel.IsSpeedup());
    run.Wheel.StartRoll();
    EXPECT_FALSE(run.Wheel.IsSpeedup());
}

TEST(RouletteWheelTest, StopLeavesTheWheelWhereItIs) {
    WheelRun run;
    run.Wheel.StartRoll();
    // Ten steps are still inside the wind-up, so Stop is tried while the wheel is speeding up.
    for (int i = 0; i < 10; ++i) run.Step();
    const float angle = run.Wheel.Angle();
    run.Wheel.Stop();
    run.Step();
    EXPECT_EQ(run.Wheel.Phase(), RouletteWheelPhase::Idle);
    EXPECT_FLOAT_EQ(run.Wheel.Angle(), angle);
}

// The target is ray × 30 + turns × 360 + offset, with the offset from 7.5 to 15. For ray 5 that is
// 150 + 720 + 7.5 = 877.5 at the low end.
TEST(RouletteWheelTest, LandingTargetCoversTheRayWithBothEndsOfTheOffset) {
    EXPECT_FLOAT_EQ(RouletteWheel::LandingTarget(2, 2, RouletteWheel::LandingOffsetMin), 787.5f);
    EXPECT_FLOAT_EQ(RouletteWheel::LandingTarget(2, 2, RouletteWheel::LandingOffsetMax), 795.0f);
    EXPECT_FLOAT_EQ(RouletteWheel::LandingTarget(5, 2, RouletteWheel::LandingOffsetMin), 877.5f);
    EXPECT_FLOAT_EQ(RouletteWheel::LandingTarget(5, 2, RouletteWheel::LandingOffsetMax), 885.0f);
}

TEST(RouletteWheelTest, TicksOnceAtTheStartOfEachNewRay) {
    WheelRun run;
    run.Wheel.SetAngle(0.0f);
    run.Wheel.StartRoll();
    run.StepUntil([&] { return run.Wheel.IsRolling(); });
    int ticks = 0;
    float turned = 0.0f;
    // The save is never reported finished, so the wheel can't land in the middle of the count. 75
    // steps of 9.6° make 720°, about 24 rays, and the ticks must lie between roughly half of that
    // and one per ray.
    for (int i = 0; i < 75; ++i) {  // 1.5 s at 480°/s: two turns
        ticks += run.Step().Tick ? 1 : 0;
        turned += 480.0f * Dt;
    }
    // 9.6° a frame lands within the first 6° of each 30° ray two times out of three or so;
    // each ray ticks at most once.
    EXPECT_LE(ticks, static_cast<int>(turned / 30.0f) + 1);
    EXPECT_GE(ticks, static_cast<int>(turned / 30.0f) / 2);
}

TEST(RouletteButtonsTest, TheFirstRowThatHoldsChoosesTheButtons) {
    struct Case {
        bool Free;
        bool SwitchOn;
        int32_t Horseshoes;
        bool Affordable;
        RouletteButtons Expected;
    };
    const auto make = [](bool free, bool sw, bool h1, bool h10, bool g1, bool g10) {
        RouletteButtons b;
        b.Free = free;
        b.MultiplySwitch = sw;
        b.Horseshoe1 = h1;
        b.Horseshoe10 = h10;
        b.Gems1 = g1;
        b.Gems10 = g10;
        // The flag is derived from free, not passed in: the free spin's row asks for no purchase
        // buttons to be rebuilt.
        b.RebuildPurchases = !free;
        return b;
    };
    // A free spin wins over everything else. With the switch off, a single horseshoe is enough to
    // prefer horseshoes over gems, whatever Affordable says. With the switch on, Affordable alone
    // decides: 0 horseshoes with true still gives Horseshoe10, and 50 with false gives Gems10.
    const std::vector<Case> cases = {
        {true, false, 0, false, make(true, false, false, false, false, false)},
        {true, true, 50, true, make(true, false, false, false, false, false)},
        {false, false, 0, false, make(false, true, false, false, true, false)},
        {false, false, 0, true, make(false, true, false, false, true, false)},
        {false, false, 1, false, make(false, true, true, false, false, false)},
        {false, false, 7, true, make(false, true, true, false, false, false)},
        {false, true, 50, true, make(false, true, false, true, false, false)},
        {false, true, 0, true, make(false, true, false, true, false, false)},
        {false, true, 50, false, make(false, true, false, false, false, true)},
        {false, true, 0, false, make(false, true, false, false, false, true)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseRouletteButtons(c.Free, c.SwitchOn, c.Horseshoes, c.Affordable), c.Expected)
            << "free " << c.Free << " switch " << c.SwitchOn << " horseshoes " << c.Horseshoes << " affordable "
            << c.Affordable;
    }
}

// Two thirds round up to 66.67 and are not cut to 66.66. A total of zero must give "0.00%" and not
// the result of a division by zero.
TEST(RouletteChanceTest, WeightsReadAsPercentsWithTwoDecimals) {
    const std::vector<std::tuple<int32_t, int32_t, const char*>> cases = {
        {1, 4, "25.00%"}, {3, 4, "75.00%"}, {1, 8, "12.50%"}, {2, 8, "25.00%"}, {5, 8, "62.50%"},
        {1, 3, "33.33%"}, {2, 3, "66.67%"}, {0, 0, "0.00%"}};
    for (const auto& [weight, total, text] : cases) {
        EXPECT_EQ(FormatRouletteChance(weight, total), text) << weight << "/" << total;
    }
}

}  // namespace
