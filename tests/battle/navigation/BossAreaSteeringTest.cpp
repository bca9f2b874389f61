/*
 * Checks how units are steered in boss fights: walking to combat spots, ranged units holding back,
 * fleeing, and being pulled. A test creates units, starts the war so that move targets are
 * assigned, then writes positions directly and calls the systems' updates by hand to provoke
 * arrival. The systems share state through each unit's overridden move target, attack switch,
 * agent speed and distances. Run-away and pull also block the move-to-boss system while they hold
 * units, so the order of activation, unblocking and update matters. Expected random spots are
 * recomputed by a second generator with the same seed.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../kit/BossFightKit.h"
#include "battle/combat/MachineStates.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/navigation/AoePullMachineState.h"
#include "battle/navigation/BossUnitsSphereAreaMath.h"
#include "config/JsonFixtureRegistry.h"
#include "config/battle/AbilityAoePullConfig.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/AbilityRangeConfig.h"
#include "config/battle/AbilityRunAwayConfig.h"
#include "config/battle/EffectConfig.h"
#include "config/battle/StatAliasConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Meta::Modes::BattleMode;
using TestKit::BossFightKit;

// Holds one kit in HonorHunt mode at location "deep". Tests that need another mode build a local
// kit but still take their ability rows from this fixture, so the fixture's registry has to
// outlive those local units.
class BossAreaSteeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The attack type decides which area group a unit is sent to. "nowhere" has the type
        // "Empty", for which the location offers no areas, and serves the design error test at the
        // end.
        rows.Files["abilityMelee"] = R"({"melee": {"Key": "melee", "AttackType": "Melee"},
            "nowhere": {"Key": "nowhere", "AttackType": "Empty"}})";
        rows.Files["abilityRange"] = R"({"range": {"Key": "range", "AttackType": "Range"}})";
        rows.Files["stat"] = R"({"casting": {"Key": "casting"}, "rooted": {"Key": "rooted"}})";
        rows.Files["statAlias"] = R"({"CanNotMove": "rooted"})";
        rows.Files["abilityRestriction"] = R"({"busy": {"Key": "busy"}})";
        // Links the restriction "busy" to the stat "casting". The run-away and pull rows both name
        // "busy", so adding "casting" to a unit restricts it for either order.
        rows.Files["abilityRestrictionStats"] =
            R"({"busy_casting": {"Key": "busy_casting", "AbilityRestrictionId": "busy", "StatId": "casting"}})";
        rows.Files["abilityRunAway"] = R"({"run": {"Key": "run", "Duration": 2, "MoveSpeed": 5,
            "UnitActivationRestrictionId": "busy"}})";
        rows.Files["effect"] = R"({"pulled": {"Key": "pulled"}})";
        // The pulled effect is reached in two hops: the pull row names "pull_info", and that row
        // names "pulled" as its target effect.
        rows.Files["abilityInfo"] = R"({"pull_info": {"Key": "pull_info", "TargetEffectId": "pulled"}})";
        rows.Files["abilityAoePull"] = R"({"pull": {"Key": "pull", "AbilityInfoId": "pull_info", "MoveSpeed": 4,
            "UnitActivationRestrictionId": "busy"}})";
        rows.Files["boss"] = R"({"deep": {"Key": "deep", "BattleTimer": 60, "PlayerAbilityId": "run"}})";
        kit.SetMode(BattleMode::HonorHunt, "deep");
        // Tests that replay draws start a generator at 7 too. Nothing may draw between this call
        // and the war start, or the replayed spots no longer match.
        kit.Random->SetSeed(7);
    }

    const Model::Configs::IAbility& Melee() { return *rows.AbilityMeleeTable()->Item("melee"); }
    const Model::Configs::IAbility& Range() { return *rows.AbilityRangeTable()->Item("range"); }
    const Model::Configs::AbilityRunAwayConfig& RunAway() { return *rows.AbilityRunAwayTable()->Item("run"); }
    const Model::Configs::AbilityAoePullConfig& PullRow() { return *rows.AbilityAoePullTable()->Item("pull"); }
    // Returned as a pointer because the recorded effect calls are compared with it by address, not
    // by key.
    const Model::Configs::EffectConfig* Pulled() { return rows.EffectTable()->Item("pulled"); }

    // A unit that carries the stat ids of the alias row.
    Unit& MakeUnit(const Model::Configs::IAbility& ability, F64Vec3 position,
                   CharacterGroup group = CharacterGroup::Player) {
        Unit& unit = kit.MakeUnit(ability, position, group);
        // Needed for the alias CanNotMove, which the rows map to the stat "rooted"; the run-away
        // test adds that stat to hold a unit in place.
        unit.StatAlias = rows.StatAlias();
        return unit;
    }

    // The enemy boss holding the pull ability.
    Unit& MakePuller() {
        Unit& boss = MakeUnit(Melee(), F64Vec3(F64(0), F64(0), F64(0)), CharacterGroup::Enemy);
        // The state is registered under the same key as its row, "pull". ActivatePull is given
        // just this unit, whereas the run-away is started with its row.
        boss.SpecialAttackStateMachines.Add("pull", std::make_shared<AoePullMachineState>(boss, PullRow(), kit.Locator));
        return boss;
    }

    // The bus gathers its handlers' errors; the first one is the handler's own.
    static void Unwrapped(const std::function<void()>& act) {
        // Errors of other types pass through unchanged, so the helper also suits calls that throw
        // directly. If nothing is thrown it returns normally, and the caller's expectation has to
        // notice that.
        try {
            act();
        } catch (const Ember::AggregateException& error) {
            std::rethrow_exception(error.InnerExceptions().front());
        }
    }

    static F64Vec3 At(int32_t x, int32_t z) { return F64Vec3(F64(x), F64(0), F64(z)); }

    // Must stay declared before the reference below: members are initialised in declaration order,
    // and that reference is bound through the kit's registry.
    BossFightKit kit;
    Model::Configs::Testing::JsonFixtureRegistry& rows = *kit.Configs;
};

// --- UnitMoveToBossSystem ---

TEST_F(BossAreaSteeringTest, UnitInItsAreaKeepsItsPlaceAndIsReadyAtTheFirstUpdate) {
    // This place already lies in a melee area, so no spot is drawn and the unit's own position
    // becomes its target.
    Unit& unit = MakeUnit(Melee(), At(0, 11));
    auto& special = kit.AddSpecial(unit, Range());
    kit.StartWar();

    ASSERT_TRUE(unit.OverriddenMoveTarget());
    EXPECT_EQ(*unit.OverriddenMoveTarget(), unit.Position);
    // Both distances are zero while a target is set, so the unit walks all the way to its spot
    // instead of halting at attack distance.
    EXPECT_EQ(unit.MinAttackDistanceForMove.Value, F64::Zero);
    EXPECT_EQ(unit.DefaultAttackState->MinAttackDistance(), F64::Zero);

    // Target and position coincide, so this first update already counts as arrival: the override
    // is dropped and the distance for moving goes back to one.
    kit.MoveToBoss->UpdateSystem();
    EXPECT_FALSE(unit.OverriddenMoveTarget());
    EXPECT_EQ(unit.MinAttackDistanceForMove.Value, F64::One);
    // Arrival widens special attacks as well as the default one, so the unit can strike from its
    // spot without walking closer.
    for (AttackMachineState* state : {static_cast<AttackMachineState*>(unit.DefaultAttackState.get()),
                                      static_cast<AttackMachineState*>(&special)}) {
        EXPECT_EQ(state->AttackRange(), UnitMoveToBossSystem::MaxRange);
        EXPECT_EQ(state->MinAttackDistance(), UnitMoveToBossSystem::MaxRange);
    }
}

TEST_F(BossAreaSteeringTest, ArrivalComparesTheSquaredGroundDistanceWithStopDistance) {
    // In 32.32 fixed point this raw value is 1.6, cut off after the last bit. It is compared with
    // the squared distance without being squared itself, so the real reach is about 1.26.
    EXPECT_EQ(UnitMoveToBossSystem::StopDistance.Raw, 6871947673);
    struct Case {
        F64 offset;
        bool arrived;
    };
    // The two offsets bracket the limit: 1.2 squared is 1.44 and arrives, 1.3 squared is 1.69 and
    // does not. Each case gets a fresh kit because arrival changes the unit's state.
    for (Case c : {Case{F64::Ratio10(12), true}, Case{F64::Ratio10(13), false}}) {
        BossFightKit local;
        local.SetMode(BattleMode::AutoTestBoss);
        Unit& unit = local.MakeUnit(Melee(), At(40, 40));
        local.StartWar();
        ASSERT_TRUE(unit.OverriddenMoveTarget());
        // The height plays no part.
        unit.Position = *unit.OverriddenMoveTarget() + F64Vec3(c.offset, F64(5), F64::Zero);
        local.MoveToBoss->UpdateSystem();
        EXPECT_EQ(!unit.OverriddenMoveTarget(), c.arrived) << c.offset.Raw;
    }
}

TEST_F(BossAreaSteeringTest, SpotsAreDrawnInActivationOrderAndClampedOnTheGround) {
    // Set before the war starts, because the spots are drawn and clamped at that moment. A depth
    // of 38 around a centre of zero ends at z = 19.
    kit.Navigation->setAreaBounds(F64(100), F64(38), F64::Zero, F64::Zero);
    Unit& first = MakeUnit(Range(), At(-50, -50));
    Unit& second = MakeUnit(Range(), At(-60, -60));
    kit.StartWar();

    // Mirrors the system draw for draw: one number picks the area, then the point takes its own
    // draws, the first created unit going first. An extra or missing draw for the first unit would
    // shift the second one's spot.
    BattleRandom replay;
    replay.SetSeed(7);
    const auto& areas = kit.Location->GetCurrentSharedData()->GetSphereGroup("Range")->Areas;
    for (Unit* unit : {&first, &second}) {
        const auto& area = areas[static_cast<size_t>(replay.Next() % 2)];
        F64Vec3 point = BossUnitsSphereAreaMath::GetRandomPointOnCircle(area, replay);
        // The bounds reach z = 19, inside the range areas.
        EXPECT_EQ(*unit->OverriddenMoveTarget(), F64Vec3(point.X(), F64::Zero, std::min(point.Z(), F64(19))));
    }
}

TEST_F(BossAreaSteeringTest, ResetTwiceRestoresOnceAndActivateAlwaysUnblocks) {
    Unit& unit = MakeUnit(Melee(), At(40, 40));
    kit.StartWar();
    kit.MoveToBoss->ResetUnits();
    EXPECT_TRUE(kit.MoveToBoss->IsBlocked());
    EXPECT_FALSE(unit.OverriddenMoveTarget());
    EXPECT_EQ(unit.DefaultAttackState->MinAttackDistance(), F64::One);
    EXPECT_EQ(unit.DefaultAttackState->AttackRange(), F64(3));

    // A marker value: had the second reset restored the saved distances again, the range would
    // fall back from 50 to 3.
    unit.DefaultAttackState->SetAttackRange(F64(50));
    kit.MoveToBoss->ResetUnits();
    EXPECT_EQ(unit.DefaultAttackState->AttackRange(), F64(50));

    // Besides lifting the block, activation gives the unit a move target again, which the reset
    // had taken away.
    kit.MoveToBoss->ActivateUnits();
    EXPECT_FALSE(kit.MoveToBoss->IsBlocked());
    EXPECT_TRUE(unit.OverriddenMoveTarget());
    kit.MoveToBoss->ActivateUnits();
    EXPECT_FALSE(kit.MoveToBoss->IsBlocked());
}

TEST_F(BossAreaSteeringTest, CreationDisposalAndWarStartCountOnlyInBossModes) {
    struct Case {
        BattleMode mode;
        bool counted;
    };
    // The modes without a boss must stay at zero throughout: the system neither registers the unit
    // there nor gives it a target when the war starts.
    for (Case c : {Case{BattleMode::None, false}, Case{BattleMode::Arena, false}, Case{BattleMode::HonorHunt, true},
                   Case{BattleMode::AutoTestBoss, true}}) {
        BossFightKit local;
        local.SetMode(c.mode);
        Unit& unit = local.MakeUnit(Melee(), At(40, 40));
        // One unit, its info and its attack type.
        EXPECT_EQ(local.MoveToBoss->GetSystemHashCode(), c.counted ? 3 : 0);
        local.StartWar();
        EXPECT_EQ(unit.OverriddenMoveTarget().has_value(), c.counted);
        local.Dispose(unit);
        // Disposal takes away two of the three counted entries; one remains although no unit is
        // left.
        EXPECT_EQ(local.MoveToBoss->GetSystemHashCode(), c.counted ? 1 : 0);
    }
}

TEST_F(BossAreaSteeringTest, MindControlByAPlayerUnitWorksInEveryModeAndRestoresTheDistancesOfItsStart) {
    for (BattleMode mode : {BattleMode::Arena, BattleMode::HonorHunt}) {
        BossFightKit local;
        local.SetMode(mode);
        Unit& controller = local.MakeUnit(Melee(), At(0, 0));
        Unit& target = local.MakeUnit(Melee(), At(40, 40), CharacterGroup::Enemy);
        // Set before control begins, so 7 is the value the release has to bring back, not the
        // kit's usual 3.
        target.DefaultAttackState->SetAttackRange(F64(7));
        // The test switches the side itself before publishing, since the event carries just the
        // two units and a flag.
        target.Group = CharacterGroup::Player;
        local.Bus->Publish(EventUnitStatusMindControl(&controller, &target, true));
        EXPECT_EQ(TestKit::BossFightKit::AgentOf(target).Radius, F64(3) / F64::Ratio10(15));

        // A change made during control must be lost: the release goes back to 7, the range at the
        // start of control, and ignores 99.
        target.DefaultAttackState->SetAttackRange(F64(99));
        target.Group = CharacterGroup::Enemy;
        local.Bus->Publish(EventUnitStatusMindControl(&controller, &target, false));
        EXPECT_EQ(target.DefaultAttackState->AttackRange(), F64(7));
        EXPECT_EQ(TestKit::BossFightKit::AgentOf(target).Radius, F64(2));
        EXPECT_FALSE(target.OverriddenMoveTarget());
    }
}

TEST_F(BossAreaSteeringTest, AnUnregisteredUnitFailsTheDistanceAndNavMeshHandlersWithTheMissingKeyError) {
    MakeUnit(Melee(), At(40, 40));
    Unit& stranger = MakeUnit(Melee(), At(40, 40), CharacterGroup::Enemy);
    kit.StartWar();
    // The enemy was never registered with the move-to-boss system, so its lookup fails. The flags
    // cover both directions, turning melee (true, false) and turning back (false, true), and each
    // must report the missing key.
    EXPECT_THROW(Unwrapped([&] {
                     kit.Bus->Publish(EventMinAttackDistanceForMoveChanged(&stranger, true, false, F64::One));
                 }),
                 Ember::KeyNotFoundException);
    EXPECT_THROW(Unwrapped([&] {
                     kit.Bus->Publish(EventMinAttackDistanceForMoveChanged(&stranger, false, true, F64::One));
                 }),
                 Ember::KeyNotFoundException);
    EXPECT_THROW(Unwrapped([&] { kit.Bus->Publish(EventUnitReturnedToNavMesh(&stranger)); }),
                 Ember::KeyNotFoundException);
}

TEST_F(BossAreaSteeringTest, BecomingMeleeSendsTheUnitToAMeleeSpotAndRestoringGivesItsDistancesBack) {
    Unit& unit = MakeUnit(Range(), At(0, 21));
    kit.StartWar();
    // Written before the switch to melee, so 12 is what gets saved; the 30 written during the
    // melee phase must be discarded on restoring.
    unit.DefaultAttackState->SetAttackRange(F64(12));
    kit.Bus->Publish(EventMinAttackDistanceForMoveChanged(&unit, true, false, F64::One));
    ASSERT_TRUE(unit.OverriddenMoveTarget());
    EXPECT_TRUE(kit.Location->IsPointInSomeArea(*unit.OverriddenMoveTarget(), "Melee"));

    unit.DefaultAttackState->SetAttackRange(F64(30));
    kit.Bus->Publish(EventMinAttackDistanceForMoveChanged(&unit, false, true, F64::Zero));
    EXPECT_EQ(unit.DefaultAttackState->AttackRange(), F64(12));
    EXPECT_FALSE(unit.OverriddenMoveTarget());
}

// --- RangeUnitsKeepDistanceSystem ---

TEST_F(BossAreaSteeringTest, RangedUnitsRunWithAttacksOffUntilTheyReachTheirSpots) {
    // Three units separate the conditions: the knight shows that melee units are left alone, the
    // enemy archer that the side does not matter.
    Unit& archer = MakeUnit(Range(), At(40, 40));
    Unit& knight = MakeUnit(Melee(), At(40, 40));
    Unit& enemyArcher = MakeUnit(Range(), At(0, 0), CharacterGroup::Enemy);
    kit.StartWar();
    kit.KeepDistance->Activate();
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(archer).Speed, RangeUnitsKeepDistanceSystem::RunSpeed);
    EXPECT_FALSE(archer.DefaultAttackState->ShouldAttack);
    EXPECT_TRUE(knight.DefaultAttackState->ShouldAttack);
    EXPECT_FALSE(enemyArcher.DefaultAttackState->ShouldAttack);

    // Without a move target the enemy is restored at once; the archer runs on.
    kit.KeepDistance->UpdateSystem();
    EXPECT_TRUE(enemyArcher.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(enemyArcher).Speed, BossFightKit::UnitMoveSpeed);
    EXPECT_FALSE(archer.DefaultAttackState->ShouldAttack);

    // The order counts: the move-to-boss update notices the arrival and clears the target, and the
    // keep-distance update then takes the missing target as its sign to restore speed and attacks.
    archer.Position = *archer.OverriddenMoveTarget();
    kit.MoveToBoss->UpdateSystem();
    kit.KeepDistance->UpdateSystem();
    EXPECT_TRUE(archer.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(archer).Speed, BossFightKit::UnitMoveSpeed);
    EXPECT_EQ(kit.KeepDistance->GetSystemHashCode(), 2);
}

// --- AwayUnitNavigationSystem ---

TEST_F(BossAreaSteeringTest, RunAwaySendsMovableUnitsAwayAndIgnoresASecondStartAndAPull) {
    Unit& runner = MakeUnit(Melee(), At(40, 40));
    Unit& rooted = MakeUnit(Melee(), At(41, 40));
    rooted.StatContainer.AddStat("rooted", 1);
    Unit& puller = MakePuller();
    kit.StartWar();
    // Starting blocks the move-to-boss system first of all, or its updates would compete for the
    // same override targets.
    kit.Away->Start(RunAway());

    EXPECT_TRUE(kit.Away->IsActive());
    EXPECT_TRUE(kit.MoveToBoss->IsBlocked());
    ASSERT_TRUE(runner.OverriddenMoveTarget());
    EXPECT_TRUE(kit.Location->IsPointInSomeArea(*runner.OverriddenMoveTarget(), "Away"));
    EXPECT_EQ(runner.MinAttackDistanceForMove.Value, F64::One);
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(runner).Speed, F64(5));
    EXPECT_FALSE(runner.DefaultAttackState->ShouldAttack);
    // The rooted unit is left alone.
    EXPECT_FALSE(rooted.OverriddenMoveTarget());
    EXPECT_TRUE(rooted.DefaultAttackState->ShouldAttack);

    // A second start that took effect would draw another spot. A pull that took effect would set
    // the speed to 4 instead of 5 and record an applied effect.
    F64Vec3 target = *runner.OverriddenMoveTarget();
    kit.Away->Start(RunAway());
    kit.Pull->ActivatePull(puller);
    EXPECT_EQ(*runner.OverriddenMoveTarget(), target);
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(runner).Speed, F64(5));
    EXPECT_TRUE(kit.Effects->Calls.empty());
}

TEST_F(BossAreaSteeringTest, ARestrictedUnitInASpecialAttackRunsAtTheFirstUpdateAfterTheAttackEnds) {
    Unit& caster = MakeUnit(Melee(), At(40, 40));
    auto& special = kit.AddSpecial(caster, Range());
    special.Attacking = true;
    // The stat restricts the unit and is never removed in this test, so it is the end of the
    // special attack that lets it run.
    caster.StatContainer.AddStat("casting", 1);
    kit.StartWar();
    kit.Away->Start(RunAway());
    EXPECT_FALSE(caster.OverriddenMoveTarget());
    // The unit counts twice here, once as followed and once as waiting. Once it is sent off, the
    // waiting entry goes and the count falls to 1.
    EXPECT_EQ(kit.Away->GetSystemHashCode(), 2);

    kit.Away->UpdateSystem();
    EXPECT_FALSE(caster.OverriddenMoveTarget());
    special.Attacking = false;
    kit.Away->UpdateSystem();
    ASSERT_TRUE(caster.OverriddenMoveTarget());
    EXPECT_TRUE(kit.Location->IsPointInSomeArea(*caster.OverriddenMoveTarget(), "Away"));
    EXPECT_EQ(kit.Away->GetSystemHashCode(), 1);
}

TEST_F(BossAreaSteeringTest, RunAwayArrivalStopsAndKeepsTheTargetAndTheTimerEndsIt) {
    Unit& runner = MakeUnit(Melee(), At(40, 40));
    kit.StartWar();
    kit.Away->Start(RunAway());
    F64Vec3 target = *runner.OverriddenMoveTarget();

    // 0.7 away in height alone: 0.49 squared.
    runner.Position = target + F64Vec3(F64::Zero, F64::Ratio10(8), F64::Zero);
    kit.Away->UpdateSystem();
    EXPECT_TRUE(kit.Moves->Stopped.empty());
    runner.Position = target + F64Vec3(F64::Zero, F64::Ratio10(7), F64::Zero);
    kit.Away->UpdateSystem();
    ASSERT_EQ(kit.Moves->Stopped.size(), 1u);
    // The override survives arrival, so the unit stays bound to its away spot until the run-away
    // ends.
    EXPECT_EQ(*runner.OverriddenMoveTarget(), target);

    // The run-away lasts 2 s: forty steps of a truncated 1/20 fall just short of it. Then
    // speeds come from the stats and the units get new spots.
    for (int step = 0; step < 40; ++step) {
        kit.Step();
    }
    EXPECT_TRUE(kit.Away->IsActive());
    kit.Step();
    EXPECT_FALSE(kit.Away->IsActive());
    EXPECT_FALSE(kit.MoveToBoss->IsBlocked());
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(runner).Speed, BossFightKit::UnitMoveSpeed);
    EXPECT_TRUE(runner.DefaultAttackState->ShouldAttack);
    // Zero again rather than the one used while fleeing: the unit is already on its way to a new
    // melee spot, assigned in the same step that ended the run-away.
    EXPECT_EQ(runner.MinAttackDistanceForMove.Value, F64::Zero);
    ASSERT_TRUE(runner.OverriddenMoveTarget());
    EXPECT_TRUE(kit.Location->IsPointInSomeArea(*runner.OverriddenMoveTarget(), "Melee"));
}

TEST_F(BossAreaSteeringTest, WarEndKillsTheRunAwayTimer) {
    MakeUnit(Melee(), At(40, 40));
    kit.StartWar();
    kit.Away->Start(RunAway());
    F64 remaining;
    ASSERT_TRUE(kit.Timers->TryGetRemaining("AwayUnitNavigationSystem", remaining));
    kit.EndWar();
    // One step is about 1/20 s, far below the 2 s duration, so a missing timer was killed by the
    // war's end and did not simply run out.
    kit.Step();
    EXPECT_FALSE(kit.Timers->TryGetRemaining("AwayUnitNavigationSystem", remaining));
    EXPECT_FALSE(kit.Away->IsActive());
    EXPECT_EQ(kit.Away->GetSystemHashCode(), 0);
}

// --- PullUnitNavigationSystem ---

TEST_F(BossAreaSteeringTest, PullMovesUnitsIntoPullAreasAndReleasesThemOnArrival) {
    Unit& inside = MakeUnit(Melee(), At(0, 5));
    Unit& outside = MakeUnit(Melee(), At(40, 40));
    Unit& puller = MakePuller();
    kit.StartWar();
    // Seeded after the war start, so the draws for the first spots do not disturb the replay
    // below.
    kit.Random->SetSeed(3);
    kit.Pull->ActivatePull(puller);

    // Already in a pull area, this unit is held where it stands: speed zero, attacks still on, and
    // no random draw spent on it.
    EXPECT_EQ(*inside.OverriddenMoveTarget(), inside.Position);
    EXPECT_TRUE(inside.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(inside).Speed, F64::Zero);

    // The first draw belongs to the outside unit although it was created second, because the
    // inside one needs no spot.
    BattleRandom replay;
    replay.SetSeed(3);
    const auto& areas = kit.Location->GetCurrentSharedData()->GetSphereGroup("Pull")->Areas;
    const auto& area = areas[static_cast<size_t>(replay.Range(0, 2))];
    EXPECT_EQ(*outside.OverriddenMoveTarget(), BossUnitsSphereAreaMath::GetRandomPointOnCircle(area, replay));
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(outside).Speed, F64(4));
    EXPECT_FALSE(outside.DefaultAttackState->ShouldAttack);

    // Both player units receive the effect, even the one that need not move; the puller appears as
    // source and gets none.
    ASSERT_EQ(kit.Effects->Calls.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(kit.Effects->Calls[i].What, "apply");
        EXPECT_EQ(kit.Effects->Calls[i].Source, &puller);
        EXPECT_EQ(kit.Effects->Calls[i].Effect, Pulled());
    }

    // Waits while the move-to-boss system is blocked.
    outside.Position = *outside.OverriddenMoveTarget();
    kit.Pull->UpdateSystem();
    EXPECT_TRUE(outside.OverriddenMoveTarget());

    kit.MoveToBoss->ActivateUnits();
    // The target is read afresh, since activating the units may have replaced it. Being one unit
    // off on the ground still counts as arrival.
    outside.Position = *outside.OverriddenMoveTarget() + F64Vec3(F64::One, F64::Zero, F64::Zero);
    kit.Pull->UpdateSystem();
    EXPECT_FALSE(outside.OverriddenMoveTarget());
    // A released unit has the same reach as one that arrived at its boss spot, so it can fight
    // from where the pull left it.
    EXPECT_EQ(outside.DefaultAttackState->AttackRange(), UnitMoveToBossSystem::MaxRange);
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(outside).Speed, BossFightKit::UnitMoveSpeed);
    EXPECT_TRUE(outside.DefaultAttackState->ShouldAttack);
    EXPECT_EQ(kit.Effects->Calls.back().What, "remove");
    EXPECT_EQ(kit.Effects->Calls.back().Target, &outside);
}

TEST_F(BossAreaSteeringTest, ARestrictedUnitInASpecialAttackIsPulledOnceTheAttackEnds) {
    Unit& caster = MakeUnit(Melee(), At(40, 40));
    auto& special = kit.AddSpecial(caster, Range());
    special.Attacking = true;
    caster.StatContainer.AddStat("casting", 1);
    Unit& puller = MakePuller();
    kit.StartWar();
    kit.Pull->ActivatePull(puller);
    EXPECT_TRUE(kit.Effects->Calls.empty());

    // The pull's update does nothing while the move-to-boss system is blocked, so the block is
    // lifted before the waiting unit can be taken up.
    kit.MoveToBoss->ActivateUnits();
    special.Attacking = false;
    // Far from the areas, so the unit has to travel at the pull speed of 4; standing in a pull
    // area would hold it at zero.
    caster.Position = At(-90, -90);
    kit.Pull->UpdateSystem();
    EXPECT_EQ(kit.Effects->Calls.size(), 1u);
    EXPECT_EQ(TestKit::BossFightKit::AgentOf(caster).Speed, F64(4));
}

TEST_F(BossAreaSteeringTest, APullUnderWayAtWarEndDoesNotReachIntoTheNextWar) {
    MakeUnit(Melee(), At(40, 40));
    Unit& puller = MakePuller();
    kit.StartWar();
    kit.Pull->ActivatePull(puller);
    kit.EndWar();
    kit.Units.clear();
    // Emptied so that the checks below see just the calls made in the second war.
    kit.Effects->Calls.clear();

    Unit& next = MakeUnit(Melee(), At(40, 40));
    kit.StartWar();
    // Standing on its target is what would make a live pull release the unit. The override
    // surviving the update shows that the old pull is gone.
    next.Position = *next.OverriddenMoveTarget();
    kit.Pull->UpdateSystem();
    EXPECT_TRUE(kit.Effects->Calls.empty());
    EXPECT_TRUE(next.OverriddenMoveTarget());
    kit.Pull->DeactivatePull();
    EXPECT_TRUE(kit.Effects->Calls.empty());
}

// The run-away follows every unit but a boss, the pull only the player's; a disposed unit
// leaves both, also while it waits for its special attack to end.
TEST_F(BossAreaSteeringTest, EachOrderFollowsItsOwnUnitsAndForgetsADisposedOneThatWaits) {
    Unit& caster = MakeUnit(Melee(), At(40, 40));
    auto& special = kit.AddSpecial(caster, Range());
    special.Attacking = true;
    caster.StatContainer.AddStat("casting", 1);
    MakeUnit(Melee(), At(41, 40), CharacterGroup::Enemy);
    Unit& puller = MakePuller();
    kit.StartWar();
    // All three units count for the run-away, enemies included, but one for the pull. An order
    // that makes the caster wait adds an entry, giving 4 and 2.
    EXPECT_EQ(kit.Away->GetSystemHashCode(), 3);
    EXPECT_EQ(kit.Pull->GetSystemHashCode(), 1);

    kit.Pull->ActivatePull(puller);
    EXPECT_EQ(kit.Pull->GetSystemHashCode(), 2);
    kit.Away->Start(RunAway());
    EXPECT_EQ(kit.Away->GetSystemHashCode(), 4);

    // Each system must drop both the followed and the waiting entry: 4 becomes 2 and 2 becomes 0.
    kit.Dispose(caster);
    EXPECT_EQ(kit.Away->GetSystemHashCode(), 2);
    EXPECT_EQ(kit.Pull->GetSystemHashCode(), 0);

    // The attack's end orders nobody.
    special.Attacking = false;
    // With the run-away ended and the block lifted, nothing holds back the pull's update, so a
    // leftover waiting entry would show up as an applied effect.
    kit.Away->Deactivate(true);
    kit.MoveToBoss->ActivateUnits();
    kit.Pull->UpdateSystem();
    EXPECT_TRUE(kit.Effects->Calls.empty());
}

// A location without areas in the asked group is bad data, reported before any draw.
TEST_F(BossAreaSteeringTest, AGroupWithoutAreasFailsWithADesignErrorNamingLocationAndGroup) {
    auto expectNoAreas = [this](const std::function<void()>& act, const std::string& group) {
        // The generator's index is compared before and after: had anything been drawn before the
        // error, it would have moved.
        int32_t before = kit.Random->Inext();
        try {
            Unwrapped(act);
            ADD_FAILURE() << "no error for " << group;
        } catch (const Ember::GameDesignException& error) {
            EXPECT_EQ(std::string(error.what()), "Location deep has no areas in group '" + group + "'");
        }
        EXPECT_EQ(kit.Random->Inext(), before);
    };
    Unit& lost = MakeUnit(*rows.AbilityMeleeTable()->Item("nowhere"), At(40, 40));
    expectNoAreas([&] { kit.StartWar(); }, "Empty");
    lost.Group = CharacterGroup::Enemy;

    auto data = std::make_shared<LocationSharedData>();
    // Melee keeps one usable area, so walking to the boss still works and the errors can come from
    // the empty Away and Pull groups alone.
    BossFightKit::AddGroup(*data, "Melee", {TestKit::DiscArea(At(0, 10), F64(2))});
    BossFightKit::AddGroup(*data, "Away", {});
    BossFightKit::AddGroup(*data, "Pull", {});
    kit.Location->SetCurrentSharedData("deep", data);
    MakeUnit(Melee(), At(40, 40));
    Unit& puller = MakePuller();
    expectNoAreas([&] { kit.Away->Start(RunAway()); }, "Away");
    // A pull is ignored while a run-away is active, so the failed start is ended first; otherwise
    // the pull might never look for its areas.
    kit.Away->Deactivate(true);
    expectNoAreas([&] { kit.Pull->ActivatePull(puller); }, "Pull");
}

}  // namespace
}  // namespace Battle
