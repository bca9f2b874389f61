// The power jump: its search with the pre-drawn pick, the landing point, the timeline scaled
// to the flight, the interruptions and a jump speed that would never land.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AbilityKit.h"
#include "battle/combat/PowerJumpMachineState.h"
#include "battle/systems/PowerJumpService.h"
#include "battle/systems/UnitPowerJumpSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/StatService.h"
#include "config/IConfigManager.h"
#include "config/battle/AbilityPowerJumpConfig.h"
#include "records/modes/BattleMode.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using TestKit::At;
using TestKit::Kind;
using TestKit::StillMoves;

// Drives the power jump through its service and its system in a small hand-built battle. A test
// places a hero and enemies, calls Perform to queue a search, runs a Step that answers it, and
// calls Perform again to take off; further steps carry the flight, the landing hit and the end.
// The tests share the kit's clock, event bus, random source and recorded area hits, and read the
// system's hash code as the number of entries in its lists. A test that changes Row does so before
// Hero, which hands Row to the state.
struct PowerJumpTest : ::testing::Test {
    PowerJumpTest() {
        Kit.Locator.Register<IMoveService>(Moves);
        Kit.Locator.Register<UnitPowerJumpSystem>(Jumps);
        Kit.Locator.Register(std::make_shared<PowerJumpService>());
        Kit.Locator.GetInstance<UnitPowerJumpSystem>();
        Service = Kit.Locator.GetInstance<PowerJumpService>();
        Row.SetKey("powerJump");
        Row.SetAttack(70);
        Row.SetAoeRadius(3);
        Row.SetJumpSpeed(9.0f);
        Row.SetMinJumpRange(3.0f);
        Row.SetMaxJumpRange(30.0f);
        Row.SetAttackType(std::string("Melee"));
    }
    ~PowerJumpTest() override {
        // The job is finished before Dispose so that no query is still running when the system is
        // torn down. The kit and its locator are still alive here, since members are destroyed
        // only after this body.
        Jumps->FinishJob();
        Jumps->Dispose();
    }

    Unit& Hero(F64Vec3 position) {
        Unit& unit = Kit.Place(CharacterGroup::Player, position, Kind::Hero, 1000);
        unit.NavigationAgent = Kit.Agent;
        unit.SpecialAttackStateMachines.Add("powerJump", std::make_shared<PowerJumpMachineState>(unit, Row, Kit.Locator));
        return unit;
    }
    static PowerJumpMachineState& JumpOf(Unit& unit) {
        return *AbilityManager::GetAbilityState<Model::Configs::AbilityPowerJumpConfig, PowerJumpMachineState>(unit);
    }
    UnitActionResult Perform(Unit& unit) { return Service->Perform(unit, JumpOf(unit)); }
    // The kit's step plus this system's late update and its slot.
    void Step() {
        // The query slot runs first, so a search queued by a Perform before this step is answered
        // within it; the late update comes last and sees the time the kit has just advanced.
        Jumps->ScheduleJob();
        Jumps->FinishJob();
        Kit.Step();
        Jumps->UpdateSystem();
    }
    // Stops at the first step whose time is strictly greater than t, so a check lands up to one
    // step of 0.05 s beyond the time asked for. The times below leave room for that: asking for
    // 1.05 s gives at most 1.10 s, still short of the landing hit at 1.14 s.
    F64 StepUntilPast(F64 t) {
        while (Kit.Time->time <= t) {
            Step();
        }
        return Kit.Time->time;
    }
    // A hero in the air, its target picked and the jump begun.
    Unit& Airborne(Unit*& enemy) {
        Unit& hero = Hero(At(0, 0));
        hero.StatAlias = Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->StatAlias();
        enemy = &Kit.Place(CharacterGroup::Enemy, At(0, 20));
        Step();
        Perform(hero);
        Step();
        // An EXPECT and not an ASSERT, because a fatal assertion does not compile in a function
        // that returns a value. No step follows the take-off, so the clock a caller reads right
        // after this is the take-off time.
        EXPECT_EQ(Perform(hero), UnitActionResult::Done);
        return hero;
    }

    TestKit::AbilityKit Kit;
    std::shared_ptr<StillMoves> Moves = std::make_shared<StillMoves>();
    std::shared_ptr<UnitPowerJumpSystem> Jumps = std::make_shared<UnitPowerJumpSystem>();
    std::shared_ptr<PowerJumpService> Service;
    Model::Configs::AbilityPowerJumpConfig Row;
};

TEST_F(PowerJumpTest, SearchThenJumpNineTenthsToWhereTheTargetStood) {
    Unit& hero = Hero(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 20));
    Step();
    PowerJumpMachineState& jump = JumpOf(hero);
    EXPECT_EQ(Perform(hero), UnitActionResult::Skipped);
    EXPECT_TRUE(jump.IsSearchingEnemy);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 2);
    EXPECT_EQ(Perform(hero), UnitActionResult::Skipped) << "a search is pending";
    Step();
    EXPECT_EQ(jump.Target(), &enemy);
    EXPECT_TRUE(jump.IsSearchingEnemy);
    // The enemy sidesteps after the search has answered. The landing point still has an X of zero
    // below, so it comes from the position the search saw and not from the one at take-off.
    enemy.Position = At(5, 20);
    ASSERT_EQ(Perform(hero), UnitActionResult::Done);
    EXPECT_FALSE(jump.IsSearchingEnemy);
    EXPECT_TRUE(jump.IsApproaching);
    EXPECT_EQ(jump.State(), AttackState::PreAttack);
    EXPECT_EQ(jump.FinalPosition.X(), F64::Zero);
    EXPECT_NEAR(jump.FinalPosition.Z().Double(), 18.0, 1e-6);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 1) << "one unit jumping";
}

TEST_F(PowerJumpTest, EachQueuedSearchDrawsOnceAtSchedulingEvenWithoutCandidates) {
    Unit& hero = Hero(At(0, 0));
    Unit& near = Kit.Place(CharacterGroup::Enemy, At(0, 2));
    Unit& first = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Unit& second = Kit.Place(CharacterGroup::Enemy, At(0, 12));
    Unit& edge = Kit.Place(CharacterGroup::Enemy, At(0, 30));
    Step();
    // A second generator in the same starting state as the kit's. Each draw the system should make
    // is repeated on it, so an extra or missing draw shows as a mismatch in the next comparison.
    BattleRandom expected;
    EXPECT_EQ(Perform(hero), UnitActionResult::Skipped);
    Step();
    // Only the enemies at 10 and 12 are candidates, and the draw's parity picks between them: even
    // gives the first, odd the second. The one at 2 is below the minimum of 3, and the one at 30
    // is left out although it equals the maximum.
    const int32_t draw = expected.Next();
    // Near and edge sit on or inside the ring's bounds.
    EXPECT_EQ(JumpOf(hero).Target(), draw % 2 == 0 ? &first : &second);
    EXPECT_NE(JumpOf(hero).Target(), &near);
    EXPECT_NE(JumpOf(hero).Target(), &edge);
    EXPECT_EQ(Kit.Random->Next(), expected.Next());

    // Nobody in range: a draw still, the search ends, and the next Perform searches again.
    Unit& lone = Hero(At(200, 200));
    EXPECT_EQ(Perform(lone), UnitActionResult::Skipped);
    Step();
    expected.Next();
    EXPECT_FALSE(JumpOf(lone).IsSearchingEnemy);
    EXPECT_EQ(JumpOf(lone).Target(), nullptr);
    EXPECT_EQ(Kit.Random->Next(), expected.Next());
}

// The delay and the end offset take fixed shares of T, so a two second jump has 0.3 s before the
// move, about 0.82 s of flight and 0.88 s after it. The landing hit has its own time, 1.14 s, just
// after the flight ends at about 1.12 s.
TEST_F(PowerJumpTest, TimelineScaledToATwoSecondFlight) {
    // Final point 18 away at speed 9: T = 2 s.
    Unit& hero = Hero(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 20));
    Step();
    Perform(hero);
    Step();
    ASSERT_EQ(Perform(hero), UnitActionResult::Done);
    PowerJumpMachineState& jump = JumpOf(hero);
    const F64 takeOff = Kit.Time->time;
    const F64 flight = F64(2);
    // T is 2 up to the square root's last bits.
    EXPECT_NEAR(jump.JumpDuration.Double(),
                (flight - flight * (PowerJumpService::DelayBeforeJumpPercent + PowerJumpService::EndOffsetTimePercent))
                    .Double(),
                1e-6);
    // The largest time value keeps the cooldown from running out while the jump lasts; the end
    // sets it to the smallest, so that it has already expired.
    EXPECT_EQ(hero.PathfindingCooldownAt, F64::MaxValue);
    EXPECT_TRUE(Kit.Agent->ChargeMode);

    // Steps of 0.05 s.
    StepUntilPast(takeOff + F64::Ratio100(20));
    EXPECT_TRUE(Kit.Agent->Enabled);
    StepUntilPast(takeOff + F64::Ratio100(30));
    EXPECT_FALSE(Kit.Agent->Enabled) << "navigation off after 0.3 s";
    StepUntilPast(takeOff + F64::Ratio100(105));
    EXPECT_TRUE(Kit.Areas->Hits.empty());
    EXPECT_GT(hero.Position.Z(), F64::Zero);
    StepUntilPast(takeOff + F64::Ratio100(114));
    ASSERT_EQ(Kit.Areas->Hits.size(), 1u) << "landing hit after 1.14 s";
    const auto& hit = Kit.Areas->Hits.front();
    EXPECT_EQ(hit.Amount, F64(70));
    EXPECT_EQ(hit.Radius, F64(3));
    EXPECT_EQ(hit.StunTime, F64::Zero);
    EXPECT_EQ(hit.Angle, 360);
    EXPECT_TRUE(hit.CountsRadii);
    EXPECT_EQ(hit.TargetGroup, CharacterGroup::Enemy);
    EXPECT_EQ(hit.HitEffect, std::optional<std::string>("PowerJumpService"));
    EXPECT_EQ(jump.State(), AttackState::PostAttack);
    // The flight ends at the landing point; the end follows 0.88 s after it.
    StepUntilPast(takeOff + F64::Ratio100(185));
    EXPECT_NEAR(hero.Position.Z().Double(), 18.0, 1e-6);
    EXPECT_TRUE(jump.IsApproaching);
    StepUntilPast(takeOff + F64::Ratio100(205));
    EXPECT_FALSE(jump.IsApproaching);
    EXPECT_EQ(jump.State(), AttackState::None);
    EXPECT_EQ(jump.Target(), nullptr);
    EXPECT_EQ(hero.DefaultAttackState->Target(), &enemy);
    EXPECT_TRUE(Kit.Agent->Enabled);
    EXPECT_FALSE(Kit.Agent->ChargeMode);
    EXPECT_EQ(hero.PathfindingCooldownAt, F64::MinValue);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 0);
}

// The second jump runs the whole timeline again, scaled to its own, shorter flight.
TEST_F(PowerJumpTest, ASecondJumpRunsItsOwnTimelineFromTheStart) {
    Unit& hero = Hero(At(0, 0));
    Kit.Place(CharacterGroup::Enemy, At(0, 20));
    Step();
    Perform(hero);
    Step();
    ASSERT_EQ(Perform(hero), UnitActionResult::Done);
    // Three seconds cover the whole first jump, which takes two. The same state object serves the
    // second one, so nothing of the first timeline may be left in it.
    StepUntilPast(Kit.Time->time + F64(3));
    PowerJumpMachineState& jump = JumpOf(hero);
    ASSERT_FALSE(jump.IsApproaching);
    ASSERT_EQ(Kit.Areas->Hits.size(), 1u);
    ASSERT_NEAR(hero.Position.Z().Double(), 18.0, 1e-6);

    // The first enemy is now inside the ring's inner bound; this one is 10 away: T = 1 s.
    Kit.Place(CharacterGroup::Enemy, At(0, 28));
    Perform(hero);
    Step();
    ASSERT_EQ(Perform(hero), UnitActionResult::Done);
    const F64 takeOff = Kit.Time->time;
    // From 18 to 28 is 10 m; nine tenths of that is 9 m, which puts the landing at 27, and 9 m at
    // speed 9 gives the T of 1 s.
    EXPECT_NEAR(jump.FinalPosition.Z().Double(), 27.0, 1e-6);
    StepUntilPast(takeOff + F64::Ratio100(5));
    EXPECT_TRUE(Kit.Agent->Enabled) << "navigation on until about 0.15 s";
    EXPECT_NEAR(hero.Position.Z().Double(), 18.0, 1e-6);
    StepUntilPast(takeOff + F64::Ratio100(35));
    EXPECT_FALSE(Kit.Agent->Enabled);
    EXPECT_GT(hero.Position.Z(), F64(18));
    EXPECT_LT(hero.Position.Z(), F64(27));
    EXPECT_EQ(Kit.Areas->Hits.size(), 1u);
    StepUntilPast(takeOff + F64::Ratio100(60));
    EXPECT_NEAR(hero.Position.Z().Double(), 27.0, 1e-6) << "a 0.4 s flight";
    ASSERT_EQ(Kit.Areas->Hits.size(), 2u) << "landing hit after 0.57 s";
    EXPECT_NEAR(Kit.Areas->Hits.back().Position.Z().Double(), 27.0, 1e-6);
    EXPECT_TRUE(jump.IsApproaching);
    StepUntilPast(takeOff + F64::Ratio100(105));
    EXPECT_FALSE(jump.IsApproaching) << "ended 0.44 s after the flight";
    EXPECT_TRUE(Kit.Agent->Enabled);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 0);
}

// The event is raised half a second in, while the hero is in flight. It takes effect inside
// Publish, before any step, and the steps up to three seconds run well past 1.14 s to show that
// the pending hit was dropped too.
TEST_F(PowerJumpTest, AnAggressionBeforeTheLandingHitCancelsIt) {
    Unit& hero = Hero(At(0, 0));
    Unit& enemy = Kit.Place(CharacterGroup::Enemy, At(0, 20));
    Step();
    Perform(hero);
    Step();
    ASSERT_EQ(Perform(hero), UnitActionResult::Done);
    const F64 takeOff = Kit.Time->time;
    StepUntilPast(takeOff + F64::Half);
    ::BusEvents::Units::StatusEffects::EventUnitAggression aggression(&enemy, &hero, true);
    Kit.Bus->Publish(aggression);
    EXPECT_FALSE(JumpOf(hero).IsApproaching);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 0);
    StepUntilPast(takeOff + F64(3));
    EXPECT_TRUE(Kit.Areas->Hits.empty());
}

// With a speed of zero the flight time would be a division by zero. The search is unaffected and
// finds its target; the second Perform refuses the take-off and drops that target, so the third
// one starts a new search.
TEST_F(PowerJumpTest, NoSpeedStartsNoJumpAndSearchesAgain) {
    Row.SetJumpSpeed(0.0f);
    Unit& hero = Hero(At(0, 0));
    Kit.Place(CharacterGroup::Enemy, At(0, 20));
    Step();
    Perform(hero);
    Step();
    ASSERT_NE(JumpOf(hero).Target(), nullptr);
    EXPECT_EQ(Perform(hero), UnitActionResult::Skipped);
    EXPECT_FALSE(JumpOf(hero).IsApproaching);
    EXPECT_EQ(JumpOf(hero).Target(), nullptr);
    EXPECT_EQ(Perform(hero), UnitActionResult::Skipped);
    EXPECT_TRUE(JumpOf(hero).IsSearchingEnemy) << "searches again";
}

TEST_F(PowerJumpTest, AUnitThatCannotMoveStopsAtOnce) {
    Unit& hero = Hero(At(0, 0));
    Kit.Place(CharacterGroup::Enemy, At(0, 20));
    Step();
    Perform(hero);
    Step();
    // Movement is taken away only after the target has been found, so it is the take-off that is
    // refused. The hash code of 0 shows that neither a search nor a jump remains listed.
    Moves->Movable = false;
    EXPECT_EQ(Perform(hero), UnitActionResult::Skipped);
    EXPECT_FALSE(JumpOf(hero).IsApproaching);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 0);
}

// Each of these, reaching a jumping unit before its landing hit, ends the jump without one.
enum class Interruption { MindControl, AiDisabled, AiDisabledAlreadyHeld };

// Google Test builds the case names from this, so each must be unique and made of letters, digits
// or underscores. The last value breaks out to the final return, which gives every path a result.
std::string InterruptionName(const ::testing::TestParamInfo<Interruption>& info) {
    switch (info.param) {
        case Interruption::MindControl:
            return "MindControl";
        case Interruption::AiDisabled:
            return "AiDisabled";
        case Interruption::AiDisabledAlreadyHeld:
            break;
    }
    return "AiDisabledAlreadyHeld";
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PowerJumpInterruptionTest : public PowerJumpTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(PowerJumpInterruptionTest, StopsTheJumpAndLosesTheLandingHit) {
    Unit* enemy = nullptr;
    Unit& hero = Airborne(enemy);
    const F64 takeOff = Kit.Time->time;
    StepUntilPast(takeOff + F64::Half);
    int forcedResets = 0;
    // A bus subscriber local to the test, counting through a pointer into forcedResets. It
    // subscribes after the take-off, so nothing published at the jump's start is counted.
    struct Resets {
        int* Count;
        void On(const ::BusEvents::Gameplay::Battle::Model::Connection::EventUnitForceResetAnimation&) { ++*Count; }
    } resets{&forcedResets};
    Kit.Bus->Subscribe<::BusEvents::Gameplay::Battle::Model::Connection::EventUnitForceResetAnimation>(&resets,
                                                                                                      &Resets::On);
    const std::string stun = *hero.StatAlias->AiDisabled();
    auto stats = Kit.Locator.GetInstance<StatService>();
    switch (GetParam()) {
        case Interruption::MindControl:
            Kit.Bus->Publish(EventUnitStatusMindControl(enemy, &hero, true));
            break;
        case Interruption::AiDisabled:
            stats->AddStat(hero, enemy, stun, 1);
            break;
        case Interruption::AiDisabledAlreadyHeld:
            // A value that only falls is no new stun: the jump goes on until a rise.
            hero.StatContainer.ChangeStat(stun, 2);
            // The container was written directly, past the stat service, which gives a held value
            // of 2 without ending the jump. Taking 1 away leaves 1, still above zero, and the jump
            // goes on; adding 1 back is a rise and ends it.
            stats->RemoveStat(hero, enemy, stun, 1);
            EXPECT_TRUE(JumpOf(hero).IsApproaching);
            stats->AddStat(hero, enemy, stun, 1);
            break;
    }
    EXPECT_FALSE(JumpOf(hero).IsApproaching);
    EXPECT_EQ(JumpOf(hero).Target(), nullptr);
    EXPECT_EQ(JumpOf(hero).State(), AttackState::None);
    EXPECT_TRUE(Kit.Agent->Enabled);
    EXPECT_FALSE(Kit.Agent->ChargeMode);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 0);
    EXPECT_EQ(forcedResets, GetParam() == Interruption::MindControl ? 0 : 1)
        << "a stunned unit is told to drop the jump's animation";
    StepUntilPast(takeOff + F64(3));
    EXPECT_TRUE(Kit.Areas->Hits.empty());
    // The subscriber lives on this function's stack while the bus outlives it, so it must come off
    // before the test returns.
    Kit.Bus->Unsubscribe<::BusEvents::Gameplay::Battle::Model::Connection::EventUnitForceResetAnimation>(&resets,
                                                                                                        &Resets::On);
}

INSTANTIATE_TEST_SUITE_P(Interruptions, PowerJumpInterruptionTest,
                         ::testing::Values(Interruption::MindControl, Interruption::AiDisabled,
                                           Interruption::AiDisabledAlreadyHeld),
                         InterruptionName);

TEST_F(PowerJumpTest, AnEndingMindControlOrAggressionLeavesTheJumpAlone) {
    Unit* enemy = nullptr;
    Unit& hero = Airborne(enemy);
    Kit.Bus->Publish(EventUnitStatusMindControl(enemy, &hero, false));
    ::BusEvents::Units::StatusEffects::EventUnitAggression aggression(enemy, &hero, false);
    Kit.Bus->Publish(aggression);
    EXPECT_TRUE(JumpOf(hero).IsApproaching);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 1);
}

TEST_F(PowerJumpTest, BattleSetupEmptiesEveryList) {
    Unit* enemy = nullptr;
    Airborne(enemy);
    Unit& second = Hero(At(1, 0));
    // No step follows, so this search stays queued and counts twice, which with the first hero's
    // jump makes 3.
    Perform(second);
    EXPECT_EQ(Jumps->GetSystemHashCode(), 3) << "one jumping, one search waiting in both lists";
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_EQ(Jumps->GetSystemHashCode(), 0);
}

// In a boss mode the pick depends on whether minions are being targeted. The flag is set after
// each Perform and before the Step, which shows that it counts when the search is answered, not
// when it is queued.
TEST_F(PowerJumpTest, BossFightWithoutMinionTargetingDropsThePick) {
    Unit& hero = Hero(At(0, 0));
    Kit.Place(CharacterGroup::Enemy, At(0, 20), Kind::Boss);
    Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Step();
    Kit.War->Mode = Meta::Modes::BattleMode::AutoTestBoss;
    Perform(hero);
    Kit.Minions->SetIsActive(true);
    Step();
    EXPECT_NE(JumpOf(hero).Target(), nullptr) << "minions targeted: the pick stands";
    EXPECT_TRUE(JumpOf(hero).IsSearchingEnemy);

    // Target and flag are put back by hand: with a target in place the next Perform would go for
    // the take-off and no second search would run.
    JumpOf(hero).SetTarget(nullptr);
    JumpOf(hero).IsSearchingEnemy = false;
    Perform(hero);
    Kit.Minions->SetIsActive(false);
    Step();
    EXPECT_EQ(JumpOf(hero).Target(), nullptr);
    EXPECT_FALSE(JumpOf(hero).IsSearchingEnemy);
    // Minions gone, the jump keeps searching.
    EXPECT_EQ(Perform(hero), UnitActionResult::Skipped);
    EXPECT_TRUE(JumpOf(hero).IsSearchingEnemy);
}

}  // namespace
}  // namespace Battle
