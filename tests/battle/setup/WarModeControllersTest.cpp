/*
 * Drives whole wars step by step and checks the time limit that arena and boss battles share.
 * Starting a war registers a countdown with the timer service under one fixed key; the controller
 * refreshes its displayed time on half-second ticks, and running out publishes a timeout that the
 * kit answers with an enemy win. The tests follow that path through expiry, pausing, an early end
 * and a cancelled start. Expected step numbers depend on the rounding of the step length, so they
 * lie one above the round figure.
 */
#include "battle/setup/WarModeControllers.h"

#include <gtest/gtest.h>

#include "WarSetupKit.h"
#include "battle/kernel/BattleTimerService.h"

namespace Battle {
namespace {

using FixMath::F64;
using Meta::Modes::BattleMode;
using TestKit::WarSetupKit;

const std::string TimerId(TimeRestrictedWarModeController::TimerEntryId);
// One twentieth is not exact in fixed point and is cut off by 0.8 of a raw unit. Ten steps
// therefore fall 8 raw units short of 0.5 s, and the first tick comes on step 11.
const F64 StepLength = F64::One / 20;

// The cast is to a reference, so a controller of another kind throws std::bad_cast instead of
// yielding null.
TimeRestrictedWarModeController& Controller(WarSetupKit& kit) {
    return dynamic_cast<TimeRestrictedWarModeController&>(*kit.War->CurrentController());
}

TEST(WarModeControllersTest, TheArenaCountsDownOnHalfSecondTicksAndEndsInStep6001WithTheEnemyWinning) {
    WarSetupKit kit;
    kit.Setup(BattleMode::Arena);
    kit.War->StartWar();
    TimeRestrictedWarModeController& controller = Controller(kit);
    EXPECT_EQ(controller.MatchDurationSeconds(), F64(300));
    EXPECT_EQ(controller.TimeRemaining(), F64(300));
    for (int step = 1; step <= 10; ++step) {
        kit.Step();
    }
    EXPECT_EQ(controller.TimeRemaining(), F64(300)) << "10 truncated steps leave 8 raw units of the first 0.5 s";
    kit.Step();
    const F64 afterFirstTick = controller.TimeRemaining();
    EXPECT_EQ(afterFirstTick, F64(300) - StepLength * 11);
    for (int step = 12; step <= 20; ++step) {
        kit.Step();
    }
    EXPECT_EQ(controller.TimeRemaining(), afterFirstTick);
    kit.Step();
    // The second tick comes on step 21, not 22: what the first tick overshot counts towards the
    // next one.
    EXPECT_EQ(controller.TimeRemaining(), F64(300) - StepLength * 21);

    // 300 s are 6000 steps less the rounding loss, so one more step is needed; 21 have already
    // been taken, leaving 5980.
    EXPECT_EQ(kit.StepWhileRunning(10000), 6001 - 21);
    EXPECT_EQ(kit.War->WinnerGroup(), CharacterGroup::Enemy);
    ASSERT_EQ(kit.Events.Results.size(), 1u) << "the second finish of the last step is ignored";
    EXPECT_FALSE(kit.Events.Results[0].IsPlayerWin);
    EXPECT_EQ(kit.TimePassed, 2) << "the update handler, then the completion handler";
    EXPECT_LE(controller.TimeRemaining(), F64::Zero);
}

TEST(WarModeControllersTest, ABossWithoutBattleTimeEndsAtTheFirstTickAndStillCountsAsWon) {
    WarSetupKit kit;
    // Put in place before Setup, which is given this boss id.
    kit.Configs->Files["boss"] = R"({"instant": {"Key": "instant", "BattleTimer": 0,
        "PlayerAbilityId": "golem_minions"}})";
    kit.Setup(BattleMode::HonorHunt, "instant");
    kit.War->StartWar();
    EXPECT_EQ(Controller(kit).TimeRemaining(), F64::Zero);
    EXPECT_EQ(kit.StepWhileRunning(100), 11);
    EXPECT_EQ(kit.War->WinnerGroup(), CharacterGroup::Enemy);
    ASSERT_EQ(kit.Events.Results.size(), 1u);
    // The same enemy win that counts as a loss in the arena is reported as a player win in a boss
    // battle.
    EXPECT_TRUE(kit.Events.Results[0].IsPlayerWin);
}

TEST(WarModeControllersTest, TheBossLimitIsItsBattleTimerReadAtWarStart) {
    WarSetupKit kit;
    kit.Setup(BattleMode::HonorHunt, "golem");
    kit.War->StartWar();
    EXPECT_EQ(Controller(kit).TimeRemaining(), F64(60));
    // 60 s are 1200 steps, plus one for the rounding.
    EXPECT_EQ(kit.StepWhileRunning(10000), 1201);

    WarSetupKit unknown;
    unknown.Setup(BattleMode::HonorHunt, "golem");
    // Setup succeeded with a known boss; swapping it afterwards makes only the start fail, which
    // shows when the limit is read.
    unknown.BossManager->LoadBoss("");
    EXPECT_THROW(unknown.War->StartWar(), Ember::KeyNotFoundException);
}

TEST(WarModeControllersTest, PausingFreezesTheCountdown) {
    WarSetupKit kit;
    kit.Setup(BattleMode::Arena);
    kit.War->StartWar();
    for (int step = 0; step < 11; ++step) {
        kit.Step();
    }
    const F64 shown = Controller(kit).TimeRemaining();
    F64 before;
    // The timer's own remainder moves with the steps, while the displayed time moves on ticks, so
    // both are compared across the pause.
    ASSERT_TRUE(kit.Timers->TryGetRemaining(TimerId, before));
    kit.Bus->Publish(BusEvents::EventBattlePaused(true));
    for (int step = 0; step < 50; ++step) {
        kit.Step();
    }
    F64 paused;
    ASSERT_TRUE(kit.Timers->TryGetRemaining(TimerId, paused));
    EXPECT_EQ(paused, before);
    EXPECT_EQ(Controller(kit).TimeRemaining(), shown);
    kit.Bus->Publish(BusEvents::EventBattlePaused(false));
    // These bring the unpaused steps to 21, just enough for the second tick.
    for (int step = 0; step < 10; ++step) {
        kit.Step();
    }
    EXPECT_LT(Controller(kit).TimeRemaining(), shown);
}

TEST(WarModeControllersTest, AWarEndedByUnitsKillsTheActiveTimerAndPublishesNoTimeout) {
    WarSetupKit kit;
    kit.Setup(BattleMode::Arena);
    kit.War->StartWar();
    for (int step = 0; step < 30; ++step) {
        kit.Step();
    }
    const F64 shown = Controller(kit).TimeRemaining();
    kit.Bus->Publish(EventBattleFinished{kit.Battlefields->CurrentBattlefield(), CharacterGroup::Player});
    EXPECT_FALSE(kit.War->IsWarRunning());
    // More steps than the full 6001, so a surviving timer would certainly have run out.
    for (int step = 0; step < 7000; ++step) {
        kit.Step();
    }
    F64 remaining;
    EXPECT_FALSE(kit.Timers->TryGetRemaining(TimerId, remaining));
    EXPECT_EQ(kit.TimePassed, 0);
    EXPECT_EQ(Controller(kit).TimeRemaining(), shown) << "kept after the war";
    kit.Bus->Publish(BusEvents::EventBattlePaused(false));

    // A war cancelled before its first step leaves the waiting registration alone: it still
    // runs out, with nothing shown, and the next war of the mode cannot start a second limit.
    WarSetupKit cancelled;
    cancelled.Setup(BattleMode::Arena);
    cancelled.War->StartWar();
    cancelled.War->CancelWar();
    cancelled.Step();
    EXPECT_TRUE(cancelled.Timers->TryGetRemaining(TimerId, remaining));
    cancelled.War->StartWar();
    EXPECT_EQ(cancelled.Log->Lines.back().text,
              "Can't register add, entry with same key is alive, entryId= TimeRestrictedWarModeController");
}

}  // namespace
}  // namespace Battle
