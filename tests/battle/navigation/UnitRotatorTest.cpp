// The unit rotator: when a unit turns, what it turns toward, and how fast.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "../kit/UnitsKit.h"
#include "battle/navigation/Agent.h"
#include "battle/navigation/UnitRotator.h"
#include "math/F64Vec2.h"

namespace Battle::UnitsTest {
namespace {

using FixMath::F64Vec2;

// Checks a UnitRotator on units made by the shared kit: first whether a walking unit turns at all,
// then which point it turns toward, then how far one step takes it. The fixture advances the kit's
// time by one step and only then initializes the rotator, and its helpers make walkers and attach
// special attack states to them. Expected rotations are worked out with the same quaternion
// functions and compared for exact equality, so a change of a single raw bit shows.
class SpecialState final : public AttackMachineState {
public:
    SpecialState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator)
        : AttackMachineState(locator, unit, ability, F64::Zero, F64::Zero, F64::Zero, false) {}
    std::string_view MachineStateTypeName() const override { return "Test.SpecialState"; }
    Battle::RotationMode RotationMode() const override { return Mode; }
    // Returned as is by RotationMode(), so a test can change the answer after the state has been
    // attached to a unit.
    Battle::RotationMode Mode = Battle::RotationMode::RotateToDefaultTarget;
};

struct UnitRotatorTest : ::testing::Test {
    UnitRotatorTest() {
        // The expected turns further down are a rate times this same TimeStep, so exactly one step
        // has to pass before the rotator is used.
        Kit.Time->AddTime(SystemsManager::TimeStep);
        Rotator.Initialize(Kit.Locator);
    }

    // A unit at position whose agent walks at the given velocity.
    Unit& Walker(F64Vec3 position, F64Vec2 velocity = F64Vec2(F64::One, F64::Zero)) {
        Unit& unit = Kit.Make(UnitsKit::Troop(), CharacterGroup::Player, position);
        unit.SetIsActive(true);
        Agent& agent = AgentOf(unit);
        // A stopped agent, or one whose squared speed is not above the threshold, leaves the
        // rotation as it is, so tests that expect a turn need both this and a velocity.
        agent.SetIsStopped(false);
        agent.setVelocity(velocity);
        return unit;
    }
    // The cast to a reference throws std::bad_cast if the unit carries another kind of agent,
    // which ends the test here.
    static Agent& AgentOf(Unit& unit) { return dynamic_cast<Agent&>(*unit.NavigationAgent); }

    // Hands back the state itself so that its mode, target and phase can be set later. The local
    // pointer ends with the call, so the reference is good only while the unit keeps the state.
    SpecialState& AddSpecial(Unit& unit, const std::string& key) {
        auto state = std::make_shared<SpecialState>(unit, Kit.Ability, Kit.Locator);
        unit.SpecialAttackStateMachines.Add(key, state);
        return *state;
    }

    // Declared before Rotator, hence destroyed after it, because the rotator was initialized with
    // this kit's locator.
    UnitsKit Kit;
    UnitRotator Rotator;
};

// All cases share one position and one target, and two of them do turn, so an unchanged rotation
// in the others comes from the tested condition and not from a target already faced.
TEST_F(UnitRotatorTest, OnlyAWalkingUnitThatMayRotateTurns) {
    const F64Vec3 target(F64(5), F64::Zero, F64(5));
    struct Case {
        bool stopped;
        F64Vec2 velocity;
        bool frozen;
        bool turns;
        const char* why;
    };
    // Raw 429496729 squared is raw 42949672, the threshold itself.
    const F64Vec2 atThreshold = F64Vec2::FromRaw(429496729, 0);
    // One raw unit faster: 429496730 squared and divided by 2^32 is about 42949673.04, which is
    // cut to raw 42949673, one above the threshold.
    const F64Vec2 justAbove = F64Vec2::FromRaw(429496730, 0);
    const Case cases[] = {
        {false, F64Vec2(F64::One, F64::Zero), false, true, "walking"},
        {true, F64Vec2(F64::One, F64::Zero), false, false, "stopped agent"},
        {false, atThreshold, false, false, "squared speed exactly 1/100"},
        {false, justAbove, false, true, "squared speed above 1/100"},
        {false, F64Vec2(F64::One, F64::Zero), true, false, "a freezing special attack in progress"},
    };
    for (const Case& c : cases) {
        Unit& unit = Walker(F64Vec3(), c.velocity);
        unit.SetOverriddenMoveTarget(target);
        AgentOf(unit).SetIsStopped(c.stopped);
        if (c.frozen) {
            SpecialState& state = AddSpecial(unit, "freeze");
            state.Mode = RotationMode::FreezeIfAttacking;
            // The mode holds the unit only during an attack, and PreAttack already counts as one.
            state.SetState(AttackState::PreAttack);
        }
        const F64Quat before = unit.Rotation;
        Rotator.Rotate(unit);
        EXPECT_EQ(unit.Rotation != before, c.turns) << c.why;
    }
}

// Goes from the weakest source to the strongest on a single unit. Each stage adds a source that
// must beat those already set, so the stages depend on their order.
TEST_F(UnitRotatorTest, TheTargetIsTheFirstOfOverrideSpecialDefaultMovePositionAndOwnPosition) {
    Unit& unit = Walker(F64Vec3(F64(2), F64::Zero, F64(2)));
    Unit& first = Kit.Make(UnitsKit::Troop("first"), CharacterGroup::Enemy, F64Vec3(F64(10), F64::Zero, F64::Zero));
    Unit& second = Kit.Make(UnitsKit::Troop("second"), CharacterGroup::Enemy, F64Vec3(F64::Zero, F64::Zero, F64(10)));
    Unit& third = Kit.Make(UnitsKit::Troop("third"), CharacterGroup::Enemy, F64Vec3(F64(-10), F64::Zero, F64::Zero));
    const F64Vec3 forced(F64(5), F64::Zero, F64(5));

    EXPECT_EQ(UnitRotator::GetRotationTarget(unit), unit.Position) << "nothing else: its own position";

    unit.DefaultAttackState->SetTarget(&third);
    // Has to run while third is still the target: once the target is cleared, only the stored
    // point (-10, 0, 0) is left to turn toward.
    unit.StoreLastTargetPosition();
    unit.DefaultAttackState->SetTarget(nullptr);
    EXPECT_EQ(UnitRotator::GetRotationTarget(unit), third.Position) << "the move position";

    unit.DefaultAttackState->SetTarget(&second);
    unit.DefaultAttackState->SetState(AttackState::PreAttack);
    AttackMachineState& idle = AddSpecial(unit, "idle");
    // This special has a target but no attack phase, so it must be passed over here and again when
    // the other special attacks.
    idle.SetTarget(&third);
    AttackMachineState& attacking = AddSpecial(unit, "attacking");
    EXPECT_EQ(UnitRotator::GetRotationTarget(unit), second.Position) << "the attacking default state";

    attacking.SetTarget(&first);
    // HasTarget is enough for a special to outrank the default state, even though that one is
    // already in PreAttack.
    attacking.SetState(AttackState::HasTarget);
    EXPECT_EQ(UnitRotator::GetRotationTarget(unit), first.Position) << "the first attacking special with a target";

    unit.SetOverriddenMoveTarget(forced);
    EXPECT_EQ(UnitRotator::GetRotationTarget(unit), forced) << "the override wins";

    // A special attacking without a target is passed over.
    unit.SetOverriddenMoveTarget(std::nullopt);
    attacking.SetTarget(nullptr);
    attacking.SetTarget(nullptr);
    EXPECT_EQ(UnitRotator::GetRotationTarget(unit), second.Position);
}

TEST_F(UnitRotatorTest, ATargetOnTheOriginAxisOrAlreadyFacedLeavesTheRotation) {
    Unit& unit = Walker(F64Vec3(F64(3), F64::Zero, F64(-4)));
    // From (3, 0, -4) the origin lies at about -37 degrees, so a turn toward it would visibly
    // change this facing of 30.
    unit.Rotation = F64Quat::FromAxisAngle(F64Vec3::up, F64(30));
    EXPECT_EQ(Rotator.RotateToPosition(unit, F64Vec3(F64::Zero, F64(7), F64::Zero)), unit.Rotation)
        << "the target's flat point is the world origin";

    // Seen from the unit this is (0, 0, 10), and the rotation set next looks exactly along it, so
    // no angle is left to turn.
    const F64Vec3 ahead(F64(3), F64::Zero, F64(6));
    unit.Rotation = F64Quat::LookRotation(ahead - unit.Position, F64Vec3::up);
    EXPECT_EQ(Rotator.RotateToPosition(unit, ahead), unit.Rotation);
}

TEST_F(UnitRotatorTest, TurnsAboveNinetyDegreesAreFastAndTheRestSlow) {
    const F64 dt = SystemsManager::TimeStep;
    // Each call makes a fresh unit facing along +Z, so one measurement cannot start from the
    // result of another.
    auto turned = [&](F64Vec3 target) {
        Unit& unit = Walker(F64Vec3());
        unit.Rotation = F64Quat::Identity();
        return Rotator.RotateToPosition(unit, target);
    };
    // The unit stands at the origin, so the target's position serves directly as the direction to
    // look in.
    auto expected = [&](F64Vec3 target, int32_t rate) {
        const F64Quat look = F64Quat::LookRotation(target, F64Vec3::up);
        return F64Quat::RotateTowards(F64Quat::Identity(), look, F64(rate) * dt);
    };
    const F64Vec3 behind(F64(1), F64::Zero, F64(-5));
    const F64Vec3 aside(F64(1), F64::Zero, F64(1));
    EXPECT_EQ(turned(behind), expected(behind, 720));
    // Shows that the two rates give different results within one step; otherwise the equality
    // above would not tell which rate was used.
    EXPECT_NE(turned(behind), expected(behind, 90));
    EXPECT_EQ(turned(aside), expected(aside, 90));

    // Around the threshold: a right angle (whose fixed-point angle is a hair under 90) is a
    // small turn, a hair more is a large one.
    const F64Vec3 right(F64(1), F64::Zero, F64::Zero);
    // A hundredth behind the right angle, about 90.57 degrees from the starting facing.
    const F64Vec3 pastRight(F64(1), F64::Zero, -F64::Ratio100(1));
    // These two checks pin the library's own angles on either side of 90. If its rounding moved
    // one across, the test would stop here and not blame the rotator.
    ASSERT_LE(F64Quat::Angle(F64Quat::LookRotation(right, F64Vec3::up), F64Quat::Identity()), F64(90));
    ASSERT_GT(F64Quat::Angle(F64Quat::LookRotation(pastRight, F64Vec3::up), F64Quat::Identity()), F64(90));
    EXPECT_EQ(turned(right), expected(right, 90));
    EXPECT_NE(turned(right), expected(right, 720));
    EXPECT_EQ(turned(pastRight), expected(pastRight, 720));

    // Rotate writes the step's turn into the unit.
    Unit& unit = Walker(F64Vec3());
    unit.SetOverriddenMoveTarget(behind);
    Rotator.Rotate(unit);
    EXPECT_EQ(unit.Rotation, expected(behind, 720));
}

}  // namespace
}  // namespace Battle::UnitsTest
