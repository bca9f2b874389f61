/*
 * Checks how MoveService turns a unit's state into commands for its navigation agent: hold, walk,
 * stop, charge or teleport. The kit combines a real crowd and real agents with a rotator that
 * records calls and a targeting system without subscriptions. Move works out where the unit should
 * go and MoveTo decides between holding and walking, so the tests read the results from the
 * agent's flags and destination and from the unit's hold flag. World positions are 3D, while
 * agents live on the ground plane, where X and Z become the two coordinates.
 */
#include "battle/world/MoveService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/BattleTestKit.h"
#include "../kit/FakeUnit.h"
#include "../kit/UnitKit.h"
#include "battle/navigation/Agent.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/navigation/UnitRotator.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Modifiers.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/StatAliasConfig.h"
#include "math/F64Vec2.h"
#include "math/F64Vec3.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

// Stores the units it is asked to turn and leaves their rotation alone, so tests can check both
// whether a turn was requested and how often.
class RecordingRotator final : public UnitRotator {
public:
    void Rotate(Unit& unit) override { Turned.push_back(&unit); }
    std::vector<Unit*> Turned;
};

// Targeting without its subscriptions: the move service only queues invalidations on it.
class QuietTargeting final : public TargetingSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// The members have their default values before the constructor body runs, so the services can be
// registered there. Move is initialised last, once the services it may look up are in the locator.
struct MoveKit : TestKit::BattleKit {
    MoveKit() {
        TestKit::RegisterAttackStateServices(Locator);
        Locator.Register<UnitSystem>(Registry);
        // The cast hands the fake over under its base type, the type that other services ask the
        // locator for.
        Locator.Register<TargetingSystem>(std::static_pointer_cast<TargetingSystem>(Targeting));
        Locator.Register<UnitRotator>(std::static_pointer_cast<UnitRotator>(Rotator));
        Move->Initialize(Locator);
    }

    // A bare active unit at position with a real crowd agent; it holds within 2 of a target.
    Unit& Make(F64Vec3 position, bool engagement = false) {
        // The name uses the count before the unit is added, so the first unit is "u0".
        auto row = std::make_shared<TestKit::FakeUnit>("u" + std::to_string(units.size()));
        row->isEngagementMovement = engagement;
        auto& unit = *units.emplace_back(std::make_unique<Unit>());
        unit.Config = row;
        unit.Position = position;
        unit.NavigationAgent = std::make_shared<Agent>(Crowd);
        // The agent keeps its own position, so it has to be set to match the unit's; Y is dropped.
        unit.NavigationAgent->SetPosition(F64Vec2(position.X(), position.Z()));
        // A default hold distance of 2. Tests that need another one replace it with Override.
        unit.MinAttackDistanceForMove = MinAttackDistanceOverride(F64::Two);
        return unit;
    }

    // Declared before units, so it is destroyed after them: the agents are built on this crowd and
    // must not outlive it.
    NavigationSystem Crowd;
    std::shared_ptr<UnitSystem> Registry = std::make_shared<UnitSystem>();
    std::shared_ptr<QuietTargeting> Targeting = std::make_shared<QuietTargeting>();
    std::shared_ptr<RecordingRotator> Rotator = std::make_shared<RecordingRotator>();
    std::shared_ptr<MoveService> Move = std::make_shared<MoveService>();
    // Holding the units by pointer keeps the references returned by Make valid when the vector
    // grows.
    std::vector<std::unique_ptr<Unit>> units;
};

// Normally a unit holds when d is at most its hold distance. An engagement unit that already holds
// uses a wider, strict limit, d below the distance plus 1, which stops it from flickering between
// holding and walking at the edge.
TEST(MoveServiceTest, MoveToHoldsWithinTheMinimumAttackDistance) {
    // The hold distance is set relative to d, the distance as the service measures it (the
    // fixed-point length, less the target's radius): d itself, or d - 1, plus some raw units.
    struct Case {
        std::string name;
        F64 targetRadius;
        bool engagement;
        bool flagBefore;
        bool overridden;
        // With minusOne the hold distance is d - 1 plus the slack. For a holding engagement unit
        // the limit is then d plus the slack: one raw unit of slack holds, zero does not.
        bool minusOne;
        int64_t slack;
        bool holds;
    };
    const std::vector<Case> cases{
        {"at exactly the distance it holds", F64::Zero, false, false, false, false, 0, true},
        {"a raw unit beyond it walks", F64::Zero, false, false, false, false, -1, false},
        {"the target's radius is taken off", F64::One, false, false, false, false, 0, true},
        {"a holding engagement unit holds below the distance plus 1", F64::Zero, true, true, false, true, 1, true},
        {"but not at the distance plus 1", F64::Zero, true, true, false, true, 0, false},
        {"an engagement unit not yet holding uses the distance", F64::Zero, true, false, false, true, 1, false},
        {"a holding unit without engagement movement uses the distance", F64::Zero, false, true, false, true, 1,
         false},
        {"an overridden target never holds", F64::Zero, false, false, true, false, 1 << 30, false},
        {"except for a holding engagement unit", F64::Zero, true, true, true, true, 1, true},
    };
    const F64Vec3 position(F64(3), F64::Zero, F64::One);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveKit kit;
        Unit& unit = kit.Make(F64Vec3(F64::Zero, F64::Zero, F64::One), c.engagement);
        // Computed with the same fixed-point length as the service instead of written as 3,
        // because a single raw unit decides some of the cases.
        const F64 d = F64Vec3::Distance(unit.Position, position) - c.targetRadius;
        unit.MinAttackDistanceForMove.Override((c.minusOne ? d - 1 : d) + F64::FromRaw(c.slack));
        // The flag is input as well as output: it says that the unit was holding before the call,
        // and afterwards it carries the new decision.
        unit.MinAttackDistanceFlag = c.flagBefore;
        if (c.overridden) unit.SetOverriddenMoveTarget(position);
        // The old destination and a stop flag opposite to the expected one make leftovers visible:
        // if MoveTo did nothing, the checks below would fail.
        unit.NavigationAgent->SetDestination(F64Vec2(F64(-9), F64(-9)));
        unit.NavigationAgent->SetIsStopped(!c.holds);

        kit.Move->MoveTo(unit, position, c.targetRadius, false);

        EXPECT_EQ(unit.MinAttackDistanceFlag, c.holds);
        EXPECT_EQ(unit.NavigationAgent->isStopped(), c.holds);
        // Holding keeps the old destination; walking heads for the position on the ground.
        EXPECT_EQ(unit.NavigationAgent->destination(), c.holds ? F64Vec2(F64(-9), F64(-9)) : F64Vec2(F64(3), 1));
    }
}

TEST(MoveServiceTest, MoveTakesTheTargetRadiusAndTurnsTheUnit) {
    MoveKit kit;
    Model::Configs::AbilityMeleeConfig ability;
    Unit& unit = kit.Make(F64Vec3());
    Unit& target = kit.Make(F64Vec3(F64(3), 0, 0));
    target.Radius = F64::One;
    unit.DefaultAttackState = std::make_shared<TestKit::TestAttackState>(unit, ability, kit.Locator);
    unit.DefaultAttackState->SetTarget(&target);

    // Held at exactly the distance to the target's edge.
    unit.MinAttackDistanceForMove.Override(F64Vec3::Distance(unit.Position, target.Position) - target.Radius);
    kit.Move->Move(unit, true);
    EXPECT_TRUE(unit.MinAttackDistanceFlag);
    EXPECT_TRUE(unit.NavigationAgent->isStopped());
    EXPECT_EQ(kit.Rotator->Turned, (std::vector<Unit*>{&unit}));

    // An overridden move target there counts no radius and never holds.
    unit.SetOverriddenMoveTarget(target.Position);
    kit.Move->Move(unit, true);
    EXPECT_FALSE(unit.MinAttackDistanceFlag);
    EXPECT_FALSE(unit.NavigationAgent->isStopped());
    EXPECT_EQ(unit.NavigationAgent->destination(), F64Vec2(F64(3), 0));
    EXPECT_EQ(kit.Rotator->Turned.size(), 2u);
}

TEST(MoveServiceTest, MoveStopsUnitsThatCannotMoveOrHaveNowhereToGo) {
    MoveKit kit;
    Model::Configs::StatAliasConfig alias;
    alias.SetAiDisabled("stun");
    alias.SetCanNotMove("root");

    Unit& idle = kit.Make(F64Vec3());  // no target, no override: nowhere to go
    kit.Move->Move(idle, false);
    // Having nowhere to go stops the agent, but the unit is still turned, unlike the units below
    // that cannot move.
    EXPECT_TRUE(idle.NavigationAgent->isStopped());
    EXPECT_EQ(kit.Rotator->Turned, (std::vector<Unit*>{&idle}));

    struct Case {
        std::string name;
        std::function<void(Unit&)> make;
    };
    const std::vector<Case> cases{
        {"inactive", [](Unit& u) { u.SetIsActive(false); }},
        {"stunned", [&](Unit& u) { u.StatAlias = &alias; u.StatContainer.AddStat("stun", 1); }},
        {"move-blocked", [&](Unit& u) { u.StatAlias = &alias; u.StatContainer.AddStat("root", 1); }},
        {"a boss", [](Unit& u) { u.Config = std::make_shared<Model::Configs::BossConfig>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Unit& unit = kit.Make(F64Vec3());
        // Gives each unit somewhere to go, so the stop can come only from the condition that make
        // adds.
        unit.SetOverriddenMoveTarget(F64Vec3(F64(5), 0, 0));
        c.make(unit);
        EXPECT_FALSE(kit.Move->CanMove(unit));
        kit.Move->Move(unit, false);
        EXPECT_TRUE(unit.NavigationAgent->isStopped());
    }
    // The one entry is from the idle unit above; four more calls to Move added nothing.
    EXPECT_EQ(kit.Rotator->Turned.size(), 1u) << "a unit that cannot move is not turned";
}

// Stop sets the stopped flag and nothing else that is checked here: the destination and the hold
// flag keep their values. Charge mode is a separate switch that goes on and off without a move
// command.
TEST(MoveServiceTest, StopAndChargeModeOnlyTouchTheirAgentFlags) {
    MoveKit kit;
    Unit& unit = kit.Make(F64Vec3());
    unit.MinAttackDistanceFlag = true;
    unit.NavigationAgent->SetDestination(F64Vec2(F64(4), F64(1)));
    kit.Move->Stop(unit);
    EXPECT_TRUE(unit.NavigationAgent->isStopped());
    EXPECT_EQ(unit.NavigationAgent->destination(), F64Vec2(F64(4), F64(1)));
    EXPECT_TRUE(unit.MinAttackDistanceFlag);

    kit.Move->SetChargeMode(unit, true);
    EXPECT_TRUE(unit.NavigationAgent->isChargeMode());
    kit.Move->SetChargeMode(unit, false);
    EXPECT_FALSE(unit.NavigationAgent->isChargeMode());
}

// The unit keeps all three coordinates, (6, 1, -2), while the agent gets (6, -2) and stands still
// with both velocities at zero.
TEST(MoveServiceTest, TeleportMovesUnitAndAgentAndRefreshesTheRegistry) {
    MoveKit kit;
    Unit& unit = kit.Make(F64Vec3());
    unit.NavigationAgent->SetDestination(F64Vec2(F64(4), F64(1)));
    kit.Move->Teleport(unit, F64Vec3(F64(6), F64::One, F64(-2)));

    EXPECT_EQ(unit.Position, F64Vec3(F64(6), F64::One, F64(-2)));
    EXPECT_EQ(unit.NavigationAgent->Position(), F64Vec2(F64(6), F64(-2)));
    EXPECT_EQ(unit.NavigationAgent->velocity(), F64Vec2());
    EXPECT_EQ(unit.NavigationAgent->prefVelocity(), F64Vec2());
    // The registry has to learn of the jump too: the unit is queued for invalidation exactly once.
    EXPECT_EQ(kit.Registry->charactersNeedInvalidation, (std::vector<Unit*>{&unit}));
}

TEST(MoveServiceTest, TheBattlesEndStopsEveryUnitOfItsField) {
    MoveKit kit;
    Battlefield field;
    for (int i = 0; i < 3; ++i) {
        Unit& unit = kit.Make(F64Vec3());
        unit.NavigationAgent->SetDestination(F64Vec2(F64(i + 1), 0));
        field.Units.push_back(&unit);
    }
    // Belongs to the same kit and bus but is not in field.Units, so it must keep walking. The stop
    // follows the field's list, not all the units that exist.
    Unit& elsewhere = kit.Make(F64Vec3());
    elsewhere.NavigationAgent->SetDestination(F64Vec2(F64(9), 0));

    // No direct call to Move is made: the service reacts to the event, and the agents are already
    // stopped when Publish returns.
    kit.Bus->Publish(EventBattleFinished(&field, CharacterGroup::Enemy));
    for (Unit* unit : field.Units) EXPECT_TRUE(unit->NavigationAgent->isStopped());
    EXPECT_FALSE(elsewhere.NavigationAgent->isStopped());
}

TEST(MoveServiceTest, InverseTransformPointIsInTheUnitsFrame) {
    MoveKit kit;
    Unit& unit = kit.Make(F64Vec3(F64::One, 0, F64::One));
    // Facing +x: the world's +x is the unit's forward (+z).
    unit.Rotation = FixMath::F64Quat::LookRotation(F64Vec3(F64::One, 0, 0));
    // Relative to the unit the point is (3, 0, 1) - (1, 0, 1) = (2, 0, 0), which lies straight
    // ahead, so the local result is x = 0 and z = 2. The tolerance allows for rounding in the
    // fixed-point rotation.
    const F64Vec3 local = kit.Move->InverseTransformPoint(unit, F64Vec3(F64(3), 0, F64::One));
    EXPECT_NEAR(local.X().Double(), 0.0, 1e-3);
    EXPECT_NEAR(local.Z().Double(), 2.0, 1e-3);
}

TEST(MultiplySpeedModifierTest, MultipliersFoldIntoTheAgentsSpeedFactor) {
    MoveKit kit;
    Unit& unit = kit.Make(F64Vec3());
    unit.MoveModifiers.SetItem("hex", std::make_shared<MultiplySpeedModifier>(F64::Half));
    unit.FlushPosition();
    EXPECT_EQ(unit.NavigationAgent->speedModifier(), F64::Half);
    unit.MoveModifiers.SetItem("golem", std::make_shared<MultiplySpeedModifier>(F64::Half));
    // The factor is rebuilt from all the modifiers at each flush: 0.5 * 0.5 = 0.25. Multiplying
    // onto the value of the previous flush would give 0.125.
    unit.FlushPosition();
    EXPECT_EQ(unit.NavigationAgent->speedModifier(), F64::Half * F64::Half);
    EXPECT_EQ(MultiplySpeedModifier(F64::Half).ToString(), "type: MultiplySpeedModifier, _multiplier: 0.5");
}

}  // namespace
}  // namespace Battle
