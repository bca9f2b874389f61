// The shield dash: what its state takes from the row, the wind-up that fixes the end point,
// a run cut short by an obstacle with its moving hit and its explosion, the finishing timer,
// the overridden move target put back, resets during a dash, and a speed that would never
// arrive.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AbilityKit.h"
#include "battle/combat/AttackStateService.h"
#include "battle/combat/ShieldDashMachineState.h"
#include "battle/systems/ShieldDashService.h"
#include "battle/systems/ThrowAoeSystem.h"
#include "battle/systems/UnitPiercingAoeSystem.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Damage.h"
#include "config/battle/AbilityShieldDashConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using Phase = ShieldDashMachineState::Phase;
using TestKit::At;
using TestKit::Kind;
using TestKit::StillMoves;
using ::BusEvents::Units::HealthAbilities::EventUnitDamaged;

// Equal but for the last bits of a fixed-point walk.
bool Near(F64Vec3 a, F64Vec3 b) { return (a - b).sqrMagnitude() < F64::Ratio1000(1) * F64::Ratio1000(1); }

struct ShieldDashTest : ::testing::Test {
    ShieldDashTest() {
        Kit.Locator.Register<IMoveService>(Moves);
        Kit.Locator.Register<AttackStateService>();
        Kit.Locator.Register<UnitPiercingAoeSystem>(Arrows);
        Kit.Locator.Register<ThrowAoeSystem>(Throws);
        Kit.Locator.Register<ShieldDashStateMachine>();
        Kit.Locator.Register(std::make_shared<ShieldDashService>());
        Kit.Locator.GetInstance<UnitPiercingAoeSystem>();
        Kit.Locator.GetInstance<ThrowAoeSystem>();
        Service = Kit.Locator.GetInstance<ShieldDashService>();
        Kit.Animations->Lengths[CharacterAnimationType::Ulta] = F64::Half;
        Kit.Animations->Swings[CharacterAnimationType::Ulta] = F64::Half;
        Kit.Animations->Lengths[CharacterAnimationType::Ulta3] = F64::Ratio10(3);
        Row.SetKey("dash");
        Row.SetAspd(0.5f);
        Row.SetDashAttack(30);
        Row.SetDashDistance(8.0f);
        Row.SetDashRadius(1.5f);
        Row.SetDashSpeed(10.0f);
        Row.SetExplosionAttack(50);
        Row.SetExplosionRadius(3.0f);
        Row.SetExplosionDistance(3.0f);
        Row.SetExplosionStunTime(1.0f);
        Row.SetExplosionMoveTime(0.5f);
        Row.SetCooldown(6.0f);
        Row.SetAttackType(std::string("Melee"));
        Kit.Bus->Subscribe<EventUnitDamaged>(this, &ShieldDashTest::OnDamaged);
    }
    ~ShieldDashTest() override {
        Kit.Bus->Unsubscribe<EventUnitDamaged>(this, &ShieldDashTest::OnDamaged);
        Arrows->FinishJob();
        Throws->FinishJob();
        Arrows->Dispose();
        Throws->Dispose();
    }

    Unit& Knight(F64Vec3 position) {
        Unit& unit = Kit.Place(CharacterGroup::Player, position, Kind::Hero, 1000);
        unit.NavigationAgent = Kit.Agent;
        State = std::make_shared<ShieldDashMachineState>(unit, Row, Kit.Locator);
        PhaseWatch = State->PhaseChangedEvent.Subscribe([this](Phase phase) { Phases.push_back(phase); });
        unit.SpecialAttackStateMachines.Add("dash", State);
        return unit;
    }
    void OnDamaged(EventUnitDamaged& event) {
        if (event.Damage->Target == Passed) {
            PassedDamages.push_back(event.Damage->DamageAmount);
        }
    }
    UnitActionResult Perform() { return Service->Perform(State->Owner(), *State); }
    // One step with the moving area and the throws in their places.
    void Step() {
        Kit.Step();
        Arrows->UpdateSystem();
        Throws->UpdateSystem();
        Arrows->ScheduleJob();
        Throws->ScheduleJob();
        Arrows->FinishJob();
        Throws->FinishJob();
    }
    // Performs and steps until the phase is the one given.
    int RunUntil(Phase phase, int maxSteps = 200) {
        int steps = 0;
        for (; steps < maxSteps && State->CurrentPhase() != phase; ++steps) {
            Perform();
            Step();
        }
        return steps;
    }

    TestKit::AbilityKit Kit;
    std::shared_ptr<StillMoves> Moves = std::make_shared<StillMoves>();
    std::shared_ptr<UnitPiercingAoeSystem> Arrows = std::make_shared<UnitPiercingAoeSystem>();
    std::shared_ptr<ThrowAoeSystem> Throws = std::make_shared<ThrowAoeSystem>();
    std::shared_ptr<ShieldDashService> Service;
    std::shared_ptr<ShieldDashMachineState> State;
    std::vector<Phase> Phases;
    Subscription PhaseWatch;
    // Damages the passed unit took, in order.
    std::vector<F64> PassedDamages;
    Unit* Passed = nullptr;
    Model::Configs::AbilityShieldDashConfig Row;
};

TEST_F(ShieldDashTest, StateTakesItsShapeFromTheRow) {
    Knight(At(0, 0));
    EXPECT_EQ(State->AttackDuration(), F64::Half);
    EXPECT_EQ(State->AttackRange(), F64(999));
    EXPECT_EQ(State->MinAttackDistance(), F64::Zero);
    EXPECT_EQ(State->SqAttackRange, F64::Zero);
    EXPECT_EQ(State->TargetApproachRestrictionConfig, nullptr);
    EXPECT_TRUE(State->UseDefaultTarget);
    EXPECT_EQ(State->ApproachSpeed(), F64(10));
    EXPECT_EQ(State->RotationMode(), RotationMode::FreezeIfAttacking);
    EXPECT_EQ(State->AnimationType(), CharacterAnimationType::Ulta);
    EXPECT_FALSE(State->IsAttacking());
    // Without a target nothing starts, though the state is marked approaching.
    EXPECT_EQ(Perform(), UnitActionResult::Skipped);
    EXPECT_EQ(State->CurrentPhase(), Phase::None);
    EXPECT_TRUE(State->IsApproaching);
    // The target is a plain field: losing it keeps the approach flag.
    State->SetTarget(nullptr);
    EXPECT_TRUE(State->IsApproaching);
}

TEST_F(ShieldDashTest, ARunIntoAnObstacleHitsOnceExplodesThrowsAndFinishes) {
    Unit& knight = Knight(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Unit& passed = Kit.Place(CharacterGroup::Enemy, At(1, 2), Kind::Troop, 500);
    Passed = &passed;
    Kit.Agent->RayHit = F64Vec2(F64::Zero, F64(3));
    knight.SetOverriddenMoveTarget(At(5, 5));
    State->SetTarget(&target);

    ASSERT_EQ(Perform(), UnitActionResult::Done);
    EXPECT_EQ(State->CurrentPhase(), Phase::Start);
    EXPECT_EQ(State->State(), AttackState::PreAttack);
    EXPECT_TRUE(Kit.Agent->ChargeMode);
    EXPECT_EQ(knight.OverriddenMoveTarget(), std::nullopt);
    // The way toward the end point 8 ahead is blocked at z 3.
    EXPECT_EQ(State->TargetPosition(), At(0, 3));
    // The direction is fixed now.
    target.Position = At(10, 0);

    RunUntil(Phase::Dash);
    EXPECT_EQ(State->AttackCount, 1);
    EXPECT_EQ(State->CurrentPhase(), Phase::Dash);
    const int steps = RunUntil(Phase::End);
    // 3 at 10 per second is six steps, then one step to see the arrival.
    EXPECT_EQ(steps, 7);
    EXPECT_TRUE(Near(knight.Position, At(0, 3))) << knight.Position.ToString();
    EXPECT_EQ(knight.GetSpeed(), F64(4)) << "speed back to the stats'";
    EXPECT_FALSE(Kit.Agent->ChargeMode);
    EXPECT_EQ(knight.OverriddenMoveTarget(), std::optional<F64Vec3>(At(5, 5)));
    EXPECT_EQ(PassedDamages.size(), 1u) << "the moving area hits once";
    EXPECT_TRUE(State->IsAttacking());

    // The explosion lands in the next steps and throws the passed unit away from the knight.
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(PassedDamages.size(), 2u) << "and the explosion once more";
    EXPECT_TRUE(Throws->IsThrown(passed));
    EXPECT_FALSE(Throws->IsThrown(target)) << "out of the explosion";
    ASSERT_FALSE(std::static_pointer_cast<TestKit::RecordingStunService>(Kit.Locator.GetInstance<StunService>())->Stuns.empty());
    for (int i = 0; i < 20 && Throws->IsThrown(passed); ++i) {
        Step();
    }
    EXPECT_FALSE(Throws->IsThrown(passed));
    const F64Vec3 away = At(1, 2) + (At(1, 2) - knight.Position).normalized() * F64(3);
    EXPECT_TRUE(Near(passed.Position, away)) << passed.Position.ToString();

    // The last animation has run out by now: the dash is over.
    EXPECT_EQ(State->CurrentPhase(), Phase::None);
    EXPECT_FALSE(State->IsApproaching);
    EXPECT_EQ(State->EndTimerId.rfind("ShieldDashEnd_", 0), 0u);
    EXPECT_EQ(Phases, (std::vector<Phase>{Phase::Start, Phase::Dash, Phase::End, Phase::None}));
}

TEST_F(ShieldDashTest, AnEndPointWithinReachEndsTheRunAtTheFirstDashStep) {
    Unit& knight = Knight(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    // 0.03 ahead: within the root of 1/1000.
    Kit.Agent->RayHit = F64Vec2(F64::Zero, F64::Ratio100(3));
    State->SetTarget(&target);
    RunUntil(Phase::Dash);
    Perform();
    EXPECT_EQ(State->CurrentPhase(), Phase::End);
    EXPECT_EQ(knight.Position, At(0, 0));
}

TEST_F(ShieldDashTest, NoSpeedEndsTheRunWhereTheUnitStands) {
    Row.SetDashSpeed(0.0f);
    Unit& knight = Knight(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    State->SetTarget(&target);
    RunUntil(Phase::Dash);
    Perform();
    EXPECT_EQ(State->CurrentPhase(), Phase::End);
    EXPECT_EQ(knight.Position, At(0, 0));
    RunUntil(Phase::None, 20);
    EXPECT_EQ(State->CurrentPhase(), Phase::None);
    EXPECT_FALSE(State->IsApproaching);
}

TEST_F(ShieldDashTest, ARunHeldShortOfItsEndPointEndsWhereTheUnitStands) {
    Unit& knight = Knight(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    Kit.Agent->RayHit = F64Vec2(F64::Zero, F64(3));
    State->SetTarget(&target);
    RunUntil(Phase::Dash);
    Perform();
    const F64Vec3 held = knight.Position;
    ASSERT_NE(held, At(0, 0)) << "the first dash step moves";
    // Something the ray did not see keeps the knight where it is for two dash steps.
    for (int i = 0; i < 2; ++i) {
        Step();
        knight.Position = held;
        Perform();
    }
    EXPECT_EQ(State->CurrentPhase(), Phase::End);
    EXPECT_EQ(knight.Position, held);
    RunUntil(Phase::None, 20);
    EXPECT_EQ(State->CurrentPhase(), Phase::None);
}

TEST_F(ShieldDashTest, AResetDuringTheWarLeavesTheDashRunning) {
    Unit& knight = Knight(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    State->SetTarget(&target);
    RunUntil(Phase::Dash);
    knight.ResetAttackStates();
    EXPECT_EQ(State->CurrentPhase(), Phase::Dash);
    EXPECT_EQ(State->Target(), &target);
    // A target given during the dash is the one put back at its end.
    knight.SetOverriddenMoveTarget(At(-4, 4));
    RunUntil(Phase::End);
    EXPECT_TRUE(Near(knight.Position, At(0, 8))) << knight.Position.ToString();
    EXPECT_EQ(knight.OverriddenMoveTarget(), std::optional<F64Vec3>(At(-4, 4)));
    // Once the war has stopped a reset is the base one and kills the finishing timer.
    Kit.War->Running = false;
    knight.ResetAttackStates();
    EXPECT_TRUE(State->EndTimerId.empty());
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    EXPECT_EQ(State->CurrentPhase(), Phase::End);
}

TEST_F(ShieldDashTest, ASwingThatCannotStartLeavesTheDashIdle) {
    Knight(At(0, 0));
    Unit& target = Kit.Place(CharacterGroup::Enemy, At(0, 10));
    target.SetIsActive(false);
    State->SetTarget(&target);
    EXPECT_EQ(Perform(), UnitActionResult::Skipped);
    EXPECT_EQ(State->CurrentPhase(), Phase::None);
    EXPECT_FALSE(Kit.Agent->ChargeMode);
}

}  // namespace
}  // namespace Battle
