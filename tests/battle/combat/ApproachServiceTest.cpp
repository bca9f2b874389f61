// The approach frame: when a unit rushes, when it hands over to the attack or stops, what one
// step of the rush writes, and what gives the unit its own speed back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/AbilityRestrictionService.h"
#include "battle/combat/ApproachMachineState.h"
#include "battle/combat/ApproachService.h"
#include "battle/kit/AreaKit.h"
#include "battle/kit/StubAgent.h"
#include "battle/world/AnimationService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BusEvents.h"
#include "battle/world/MoveService.h"
#include "config/battle/ForcedStatValues.h"

namespace Battle {
namespace {

using ::BusEvents::Abilities::Effects::EventEffectApplied;
using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec2;
using FixMath::F64Vec3;
using TestKit::At;

// Rushes one runner at one enemy through ApproachService::Perform, with test doubles in place of
// the move and animation services. A test sets the target on State, calls Perform, then changes
// the enemy, a stat or the mode and calls it again. The returned result, the runner's position,
// the stub agent's speed and charge mode and the logged hook calls show which path was taken. The
// doubles have to be in the locator before the service is initialized, and a step of non-zero
// length needs Kit.Step() first.
class ChargeMoves final : public MoveService {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    void SetChargeMode(Unit& unit, bool isChargeEnabled) override { unit.NavigationAgent->SetIsChargeMode(isChargeEnabled); }
    // One answer for all units, so a test that turns it off has to turn it on again before its
    // next rush.
    bool CanMove(Unit& /*unit*/) override { return Movable; }
    bool Movable = true;
};

class PlayedAnimations final : public AnimationService {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    // The same for any unit and type, so finding this value in Played shows that the rush passed
    // on the duration it was given here.
    F64 GetAnimationDuration(Unit& /*unit*/, CharacterAnimationType /*type*/) override { return F64::Ratio10(7); }
    void SetAnimation(Unit& /*unit*/, CharacterAnimationType type, F64 overrideDuration) override {
        Played.push_back({type, overrideDuration});
    }
    struct Play {
        CharacterAnimationType Type;
        F64 Duration;
        // Lets a test compare the whole Played list, so an extra or missing play fails as well as
        // a wrong one.
        bool operator==(const Play&) const = default;
    };
    std::vector<Play> Played;
};

// Ends its rush 2 m from the target at 4 m/s.
class TestApproachState final : public ApproachMachineState {
public:
    TestApproachState(Unit& unit, const Model::Configs::IAbility& ability,
                      const Model::Configs::AbilityRestrictionConfig* restriction, IServiceLocator& locator)
        : ApproachMachineState(unit, F64::Zero, F64::Zero, F64::Zero, ability, restriction, F64::Two, locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.TestApproachState"; }
    // Differs from the runner's own 3, so the agent's speed tells whether the override is on.
    F64 ApproachSpeed() const override { return F64(4); }
};

// Replaces the two ways a rush can end with loggers. They return different results, so Perform's
// return value alone already tells Attack from Stop.
class TestApproachService final : public ApproachService<TestApproachState> {
public:
    std::vector<std::string> Calls;

protected:
    UnitActionResult Attack(TestApproachState& /*state*/) override {
        Calls.push_back("attack");
        return UnitActionResult::DoneAndMoveAndSetAnimation;
    }
    UnitActionResult Stop(TestApproachState& /*state*/) override {
        Calls.push_back("stop");
        return UnitActionResult::DoneAndMove;
    }
    CharacterAnimationType ApproachAnimation() const override { return CharacterAnimationType::Ulta2; }
};

struct ApproachServiceTest : ::testing::Test {
    // Runs after all members are built, so State is constructed before these services are
    // registered and its constructor cannot rely on them.
    ApproachServiceTest() {
        Kit.Locator.Register<AbilityRestrictionService>();
        Kit.Locator.Register<IMoveService>(std::static_pointer_cast<IMoveService>(Moves));
        Kit.Locator.Register<IAnimationService>(std::static_pointer_cast<IAnimationService>(Animations));
        Service->Initialize(Kit.Locator);
        Runner.NavigationAgent = RunnerAgent;
        // The F64(3) here and the agent's starting speed below agree, and 3 is the speed the tests
        // expect back after a rush.
        Runner.Stats = std::make_shared<Model::Configs::ForcedStatValues>(
            1, 1, 100, 0, F64::Zero, F64::Zero, 0, F64(3), 0, F64::Zero, F64::Zero, 0,
            std::vector<Model::Configs::IAbility*>{}, nullptr, nullptr, 0, 0);
        RunnerAgent->Speed = F64(3);
        Enemy.Position = At(10, 0);
    }

    // The row that turns down a target with the "invulnerable" stat. It is called while the
    // members are being initialized, so Kit has to be declared before State.
    const Model::Configs::AbilityRestrictionConfig* Ungrabbable() {
        return Kit.Locator.GetInstance<Model::Configs::IConfigManager>()->AbilityRestrictionTable()->Item("ungrabbable");
    }

    UnitActionResult Perform() { return Service->Perform(Runner, State); }

    TestKit::AreaKit Kit;
    std::shared_ptr<ChargeMoves> Moves = std::make_shared<ChargeMoves>();
    std::shared_ptr<PlayedAnimations> Animations = std::make_shared<PlayedAnimations>();
    std::shared_ptr<TestApproachService> Service = std::make_shared<TestApproachService>();
    Unit& Runner = Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& Enemy = Kit.Add(CharacterGroup::Enemy, At(10, 0));
    std::shared_ptr<TestKit::StubAgent> RunnerAgent = std::make_shared<TestKit::StubAgent>();
    TestApproachState State{Runner, Kit.Ability, Ungrabbable(), Kit.Locator};
};

TEST_F(ApproachServiceTest, StateTargetsEndTheRushOnlyThroughTheTargetSetter) {
    EXPECT_TRUE(State.UseDefaultTarget);
    // The constructor takes a range of 2 and the state keeps its square, 4, to compare with
    // SqDistance().
    EXPECT_EQ(State.SqAttackRange, F64(4));
    // No target: measured to the origin.
    Runner.Position = At(3, 4);
    EXPECT_EQ(State.SqDistance(), F64(25));
    EXPECT_FALSE(State.ApproachPosition().has_value());

    State.SetNextTarget(&Enemy);
    EXPECT_EQ(State.Target(), &Enemy);
    EXPECT_EQ(State.NextTarget(), &Enemy);
    // Target minus runner: (10 - 3, 0 - 4).
    EXPECT_EQ(State.Delta(), At(7, -4));
    State.IsApproaching = true;
    // This setter changes the target but leaves the rush flag alone, unlike SetTarget below.
    State.SetTargetKeepingApproach(nullptr);
    EXPECT_TRUE(State.IsApproaching);
    State.SetTarget(&Enemy);
    State.SetTarget(nullptr);
    EXPECT_FALSE(State.IsApproaching);
}

TEST_F(ApproachServiceTest, FarIsStrictlyBeyondTheRangeAndAReachedTargetGoesToTheAttack) {
    State.SetTarget(&Enemy);
    // The squared distance 4 equals SqAttackRange, and equal is not far.
    Enemy.Position = At(2, 0);
    // Not yet rushing and not far: nothing.
    EXPECT_EQ(Perform(), UnitActionResult::Skipped);
    EXPECT_FALSE(State.IsApproaching);

    Enemy.Position = At(10, 0);
    EXPECT_EQ(Perform(), UnitActionResult::Done);
    EXPECT_TRUE(State.IsApproaching);
    EXPECT_EQ(Runner.DefaultAttackState->Target(), &Enemy);
    EXPECT_TRUE(RunnerAgent->ChargeMode);
    EXPECT_EQ(RunnerAgent->Speed, F64(4));
    EXPECT_TRUE(Service->IsApproachingUnit(Runner));

    // Exactly at the distance counts as reached.
    Enemy.Position = Runner.Position + At(2, 0);
    // The same distance of 2 gave Skipped above; with IsApproaching set it now leads to the
    // attack.
    EXPECT_EQ(Perform(), UnitActionResult::DoneAndMoveAndSetAnimation);
    EXPECT_EQ(Service->Calls, (std::vector<std::string>{"attack"}));
    EXPECT_FALSE(RunnerAgent->ChargeMode);
    EXPECT_EQ(RunnerAgent->Speed, F64(3));
    EXPECT_FALSE(Service->IsApproachingUnit(Runner));
}

TEST_F(ApproachServiceTest, OneRushStepWritesThePositionAndTurnsTheUnit) {
    State.SetTarget(&Enemy);
    Enemy.Position = At(6, 8);
    Kit.Step();
    const F64 dt = Kit.Time->deltaTime;
    EXPECT_EQ(Perform(), UnitActionResult::Done);
    // The step heads for the target itself, not for a point 2 m short of it. The distance is 10,
    // so a dt of 0.1 would move the runner 0.4 m, to (0.24, 0.32).
    const F64Vec3 expected = F64Vec3::MoveTowards(At(0, 0), At(6, 8), F64(4) * dt);
    EXPECT_EQ(Runner.Position, expected);
    EXPECT_EQ(Runner.Rotation, F64Quat::LookRotation(State.Delta()));
    EXPECT_EQ(Animations->Played, (std::vector<PlayedAnimations::Play>{{CharacterAnimationType::Ulta2, F64::Ratio10(7)}}));

    // Landing right on the approach point keeps the rotation.
    const F64Quat before = Runner.Rotation;
    // With a range of zero even a target 0.01 away is still beyond it, so Perform takes another
    // step instead of attacking.
    State.SqAttackRange = F64::Zero;
    Enemy.Position = Runner.Position + F64Vec3(F64::Ratio100(1), F64::Zero, F64::Zero);
    EXPECT_EQ(Perform(), UnitActionResult::Done);
    EXPECT_EQ(Runner.Position, Enemy.Position);
    // Runner and target now coincide, so the delta is zero and gives no direction to look in.
    EXPECT_EQ(Runner.Rotation, before);
}

TEST_F(ApproachServiceTest, RestrictedOrStuckRushesStopAtTheUnitsOwnSpeed) {
    struct Case {
        const char* Name;
        bool Restricted;
        bool Movable;
    };
    std::vector<Unit*> targets;
    for (const Case c : {Case{"restricted", true, true}, Case{"cannot move", false, false}}) {
        Service->Calls.clear();
        // A new target for each case, because the stat added in the first one stays on its unit.
        Unit& target = Kit.Add(CharacterGroup::Enemy, At(10, 0));
        targets.push_back(&target);
        State.SetTarget(&target);
        // Filled in beforehand so that the checks below can tell dropped targets from kept ones.
        Runner.DefaultAttackState->SetTarget(&target);
        Runner.DefaultAttackState->SetNextTarget(&target);
        ASSERT_EQ(Perform(), UnitActionResult::Done) << c.Name;
        // Added after the first Perform, so the restriction meets a rush that is already under
        // way.
        if (c.Restricted) {
            target.StatContainer.AddStat("invulnerable", 1);
        }
        Moves->Movable = c.Movable;
        EXPECT_EQ(Perform(), UnitActionResult::DoneAndMove) << c.Name;
        EXPECT_EQ(Service->Calls, (std::vector<std::string>{"stop"})) << c.Name;
        EXPECT_FALSE(RunnerAgent->ChargeMode) << c.Name;
        EXPECT_EQ(RunnerAgent->Speed, F64(3)) << c.Name;
        // Only the restriction drops the default attack's targets.
        EXPECT_EQ(Runner.DefaultAttackState->Target() == nullptr, c.Restricted) << c.Name;
        EXPECT_EQ(Runner.DefaultAttackState->NextTarget() == nullptr, c.Restricted) << c.Name;
        Moves->Movable = true;
    }
    // A restricted target is never approached in the first place.
    State.IsApproaching = false;
    State.SetTarget(targets[0]);
    EXPECT_EQ(Perform(), UnitActionResult::Skipped);
}

TEST_F(ApproachServiceTest, BossFightsAimAtTheOverriddenMovePointOrStandStill) {
    Kit.War->Mode = Meta::Modes::BattleMode::HonorHunt;
    State.SetTarget(&Enemy);
    // The enemy stands 10 m away, yet without an overridden move point the runner's own position
    // is the goal.
    EXPECT_EQ(State.ApproachPosition(), Runner.Position);
    EXPECT_EQ(Perform(), UnitActionResult::Skipped);

    // Straight along Z, while the enemy lies along X, so the axis that changes shows which of the
    // two was followed.
    Runner.SetOverriddenMoveTarget(At(0, 9));
    Kit.Step();
    EXPECT_EQ(Perform(), UnitActionResult::Done);
    EXPECT_EQ(Runner.Position.X(), F64::Zero);
    EXPECT_GT(Runner.Position.Z(), F64::Zero);
}

TEST_F(ApproachServiceTest, ControlEffectsAndABattleSetUpEndTheSpeedOverride) {
    const auto configs = Kit.Locator.GetInstance<Model::Configs::IConfigManager>();
    State.SetTarget(&Enemy);
    ASSERT_EQ(Perform(), UnitActionResult::Done);
    // A poison is no control effect; a stun is.
    Kit.Bus->Publish(EventEffectApplied(&Runner, configs->EffectTable()->Item("poisoned")));
    EXPECT_TRUE(RunnerAgent->ChargeMode);
    Kit.Bus->Publish(EventEffectApplied(&Runner, configs->EffectTable()->Item("stunned")));
    EXPECT_FALSE(RunnerAgent->ChargeMode);
    EXPECT_EQ(RunnerAgent->Speed, F64(3));

    // Rushes again after the stun, so that the battle setup has a running approach to end.
    ASSERT_EQ(Perform(), UnitActionResult::Done);
    Kit.Bus->Publish(EventBattleSetup(nullptr));
    EXPECT_FALSE(Service->IsApproachingUnit(Runner));

    // Perform accepts the state by a base type and casts it, so a state of another kind throws.
    TestKit::TestAttackState other(Runner, Kit.Ability, Kit.Locator);
    EXPECT_THROW(Service->Perform(Runner, other), Ember::InvalidCastException);
}

}  // namespace
}  // namespace Battle
