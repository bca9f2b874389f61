/*
 * Runs the ordinary targeting system over hand-placed units and checks which next target each
 * attacker is given. One step schedules a job over the positions and a later one applies its
 * results, so tests use Settle for the outcome and single steps to act in between. Targets and
 * attackers are kept in separate lists, where a removal moves the last entry into the freed slot.
 * Events on the bus change those lists outside the job, which is why registration and removal are
 * refused while it runs. The closing tests compare different job splits and query targets between
 * two radii.
 */
#include "battle/systems/TargetingSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kit/UnitKit.h"
#include "base/Exceptions.h"
#include "battle/systems/GetTargetInMinMaxRadiusJob.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;
using TestKit::Kind;

constexpr auto Player = CharacterGroup::Player;
constexpr auto Enemy = CharacterGroup::Enemy;

Unit* Next(const Unit& unit) { return unit.DefaultAttackState->NextTarget(); }

struct Targeting : ::testing::Test {
    TestKit::UnitKit Kit;
    TestKit::TargetingProbe& System = *Kit.Targeting;

    // Searches by id because a target's slot changes when another one is removed. The reference
    // points into the system's own list, so the tests fetch it anew for each check rather than
    // keep it across a registration or removal.
    const CharacterData& DataOf(const Unit& unit) const {
        for (const auto& data : System.characterDatas) {
            if (data.characterIndex == unit.Id()) {
                return data;
            }
        }
        throw std::runtime_error("not a target");
    }

    // Publishes the change without touching the unit's stats; the system reacts to the event, not
    // to the stored value.
    void Untargetable(Unit& unit, int32_t previous, int32_t value) {
        Kit.Bus->Publish(EventStatChanged(&unit, nullptr, "untargetable", previous, value));
    }
};

TEST_F(Targeting, TheNearestEnemyOnTheGroundWinsAndTiesGoToTheEarlierTarget) {
    Unit& attacker = Kit.Add(Player, At(0, 0));
    Unit& first = Kit.Add(Enemy, At(3, 0));
    Kit.Add(Enemy, At(0, 3));
    Kit.Add(Enemy, At(4, 0));
    Kit.Settle();
    EXPECT_EQ(Next(attacker), &first);
    EXPECT_EQ(Next(first), &attacker);
    EXPECT_EQ(attacker.DefaultAttackState->Target(), nullptr);  // the state takes it over itself

    // Straight above the attacker: ground distance 0.
    Unit& above = Kit.Add(Enemy, At(0, 0, 50));
    // The attacker would otherwise keep its present next target and never consider the new unit.
    attacker.DefaultAttackState->SetNextTarget(nullptr);
    Kit.Settle();
    EXPECT_EQ(Next(attacker), &above);
}

TEST_F(Targeting, AnAttackerWithAnActiveNextTargetGetsNone) {
    Unit& attacker = Kit.Add(Player, At(0, 0));
    Unit& near = Kit.Add(Enemy, At(1, 0));
    Unit& far = Kit.Add(Enemy, At(9, 0));
    attacker.DefaultAttackState->SetNextTarget(&far);
    Kit.Settle();
    EXPECT_EQ(Next(attacker), &far);
    // No choice was made for this attacker, so the nearer enemy gained no attacker in its count
    // either.
    EXPECT_EQ(DataOf(near).attackersCount, 0);

    far.SetIsActive(false);  // no longer a next target worth keeping
    Kit.Settle();
    EXPECT_EQ(Next(attacker), &near);
}

TEST_F(Targeting, ALimitedTargetIsChosenBelowItsLimitThenTheUnlimitedOneUnlessThereIsNone) {
    Unit& a1 = Kit.Add(Player, At(0, 0));
    // Both attackers share one spot and both enemies are 2 away, so the limit alone decides
    // between the targets. The last argument of Add is that limit; 0 means none.
    Unit& a2 = Kit.Add(Player, At(0, 0));
    Unit& limited = Kit.Add(Enemy, At(2, 0), 1);
    Unit& unlimited = Kit.Add(Enemy, At(0, 2));
    Kit.Settle();
    EXPECT_EQ(Next(a1), &limited);
    EXPECT_EQ(Next(a2), &unlimited);  // sees the count a1 raised in the same update
    EXPECT_EQ(DataOf(limited).attackersCount, 1);
    EXPECT_EQ(DataOf(limited).maxAttackersCount, 1);

    // Without an unlimited candidate the limited target is taken anyway, and counted.
    Kit.Kill(unlimited);
    // Clears a1 by hand; a2 lost its next target when the unlimited unit died.
    a1.DefaultAttackState->SetNextTarget(nullptr);
    Kit.Settle();
    EXPECT_EQ(Next(a1), &limited);
    EXPECT_EQ(Next(a2), &limited);
    // Clearing a next target does not lower the count: the 1 from the first round stays, and the
    // two new assignments bring it to 3, well over the limit of 1.
    EXPECT_EQ(DataOf(limited).attackersCount, 3);
}

TEST_F(Targeting, TheChoiceRule) {
    Kit.Add(Player, At(0, 0));
    Unit& limited = Kit.Add(Enemy, At(1, 0), 2);
    // The player fills entry 0 and the limited enemy entry 1, so k is 1 and the list has two
    // entries; index 5 in the table is past its end.
    const auto k = static_cast<int32_t>(System.characterDatas.size()) - 1;  // limited's entry
    struct Case {
        UnitDistance regular;
        UnitDistance withLimit;
        int32_t attackers;
        int32_t expected;
    };
    // Each row gives the best unlimited candidate, the best limited one, the limited one's present
    // attackers and the expected index. The limit is 2. Entry 0 merely serves as a valid index
    // here, although it belongs to the player.
    const std::vector<Case> cases{
        {{0, F64::One}, UnitDistance::NoUnit, 0, 0},
        {{0, F64::One}, {5, F64::Zero}, 0, 0},       // a limited index beyond the list
        {UnitDistance::NoUnit, {k, F64::Two}, 2, k},  // at its limit, and still chosen
        {{0, F64::One}, {k, F64::Two}, 0, 0},         // the regular one is nearer
        {{0, F64::One}, {k, F64::One}, 1, k},         // as near, below the limit
        {{0, F64::One}, {k, F64::One}, 2, 0},         // as near, at the limit
    };
    for (const auto& c : cases) {
        System.characterDatas[static_cast<size_t>(k)].attackersCount = c.attackers;
        EXPECT_EQ(System.GetTargetId(c.regular, c.withLimit), c.expected) << c.attackers;
    }
    (void)limited;
}

TEST_F(Targeting, UntargetableDropsTheAttackersAndComesBackWithoutItsLimit) {
    Unit& attacker = Kit.Add(Player, At(0, 0));
    Unit& target = Kit.Add(Enemy, At(1, 0), 3);
    Kit.Settle();
    ASSERT_EQ(Next(attacker), &target);
    attacker.DefaultAttackState->SetTarget(&target);

    Untargetable(target, 0, 1);
    EXPECT_EQ(Next(attacker), nullptr);
    // Becoming untargetable also clears the current target, whereas a death leaves that one in
    // place.
    EXPECT_EQ(attacker.DefaultAttackState->Target(), nullptr);
    EXPECT_FALSE(DataOf(target).canBeTargeted);
    // A fresh job must not pick the unit again while it is marked untargetable.
    Kit.Settle();
    EXPECT_EQ(Next(attacker), nullptr);

    Untargetable(target, 1, 0);
    EXPECT_TRUE(DataOf(target).canBeTargeted);
    // The limit of 3 it was created with is gone: 0 makes it an unlimited target from here on.
    EXPECT_EQ(DataOf(target).maxAttackersCount, 0);
    EXPECT_EQ(DataOf(target).attackersCount, 0);
    Kit.Settle();
    EXPECT_EQ(Next(attacker), &target);

    // Rebirth works the same way; other stats are ignored.
    Kit.Bus->Publish(EventAbilityRebirth(&target, true));
    EXPECT_FALSE(DataOf(target).canBeTargeted);
    Kit.Bus->Publish(EventStatChanged(&target, nullptr, "stun", 0, 1));
    EXPECT_FALSE(DataOf(target).canBeTargeted);
}

TEST_F(Targeting, AUnitCreatedUntargetableStaysTargetableUntilItsNextStatChange) {
    Unit& attacker = Kit.Add(Player, At(0, 0));
    Unit& hidden = Kit.Make(Enemy, At(1, 0));
    // The stat is set before the unit is announced, so no change event is ever published and the
    // system goes on offering it as a target.
    hidden.StatContainer.AddStat("untargetable", 1);
    Kit.Announce(hidden);
    Kit.Settle();
    EXPECT_EQ(Next(attacker), &hidden);
}

TEST_F(Targeting, ABossAimsItsSpecialStatesAtTheFirstOpposingUnit) {
    Unit& boss = Kit.Add(Enemy, At(0, 0), 0, Kind::Boss);
    // The false gives the state a target of its own instead of the one shared with the default
    // attack.
    AttackMachineState& smash = Kit.AddSpecial(boss, "smash", false);
    AttackMachineState& roar = Kit.AddSpecial(boss, "roar", false);
    Unit& first = Kit.Add(Player, At(9, 0));
    Unit& nearer = Kit.Add(Player, At(1, 0));
    roar.SetNextTarget(&nearer);
    boss.DefaultAttackState->SetNextTarget(&nearer);  // nothing new to assign
    Kit.Settle();
    EXPECT_EQ(Next(boss), &nearer);
    // Own-target states take the first opposing unit in order, at distance 9, not the nearest at
    // distance 1. This happens even though the default state needs nothing; roar keeps the target
    // it already had.
    EXPECT_EQ(smash.NextTarget(), &first);
    EXPECT_EQ(roar.NextTarget(), &nearer);
}

TEST_F(Targeting, RegisteringTwiceMakesOneTargetAndTwoAttackers) {
    Unit& unit = Kit.Add(Player, At(0, 0));
    // Add has already announced the unit once. The target list ignores the repeat, while the
    // attacker lists take a second entry.
    Kit.Bus->Publish(EventUnitCreated(&unit));
    EXPECT_EQ(System.agressableCharacters.size(), 1u);
    EXPECT_EQ(System.characterDatas.size(), 1u);
    EXPECT_EQ(System.npcs.size(), 2u);
    EXPECT_EQ(System.npcDatas.size(), 2u);
    EXPECT_EQ(System.GetSystemHashCode(), 2 + 1 + 1);
}

TEST_F(Targeting, AnAttackerRemovedBeforeTheResultsAreAppliedHandsItsResultToTheOneSwappedIn) {
    Unit& p0 = Kit.Add(Player, At(0, 0));
    Unit& p1 = Kit.Add(Player, At(100, 0));
    Unit& e0 = Kit.Add(Enemy, At(1, 0));
    Unit& e1 = Kit.Add(Enemy, At(101, 0));
    Unit& p2 = Kit.Add(Player, At(90, 0));  // its own nearest is e1
    Kit.Step();                             // schedules
    Kit.Kill(p0);                           // p2 moves into p0's slot on both sides
    Kit.Step();                             // applies
    // Results are matched to attackers by slot. The job found e0 for slot 0 while p0 held it, and
    // p2 sits there when the results are applied, so it gets e0 at distance 89 instead of e1 at
    // distance 11.
    EXPECT_EQ(Next(p2), &e0);               // p0's result
    EXPECT_EQ(Next(p1), &e1);
    EXPECT_EQ(Next(e0), nullptr);           // its target's slot was vacated
    EXPECT_EQ(Next(e1), &p1);
}

TEST_F(Targeting, AnAttackerTeleportedAfterTheRegistryTookPositionsGetsNoResult) {
    Unit& attacker = Kit.Add(Player, At(0, 0));
    Kit.Add(Enemy, At(1, 0));
    Kit.FinishJobs();
    // Invalidated after the positions were taken and before the job is scheduled, so the job runs
    // without a usable position for this attacker. The first step applies that empty result and
    // schedules anew; the second one delivers a target.
    Kit.Units->InvalidateCharacterPosition(attacker);
    Kit.Targeting->ScheduleJob();
    Kit.Step();
    EXPECT_EQ(Next(attacker), nullptr);
    Kit.Step();
    EXPECT_NE(Next(attacker), nullptr);
}

TEST_F(Targeting, RegistrationAndRemovalRefuseWhileTheJobRuns) {
    Unit& unit = Kit.Add(Player, At(0, 0));
    Unit& late = Kit.Make(Enemy, At(1, 0));
    // The unit enters the registry without being announced, so the direct call below is its first
    // registration with the targeting system.
    Kit.Units->Register(late);
    Kit.Targeting->ScheduleJob();
    ASSERT_TRUE(System.IsRunning());
    try {
        System.InitializeUnit(late, true);
        FAIL();
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Job is running!");
    }
    EXPECT_THROW(System.DisposeUnit(unit), Ember::InvalidOperationException);
    Kit.FinishJobs();
    EXPECT_NO_THROW(System.DisposeUnit(unit));
}

TEST_F(Targeting, ATargetIdAlreadyRegisteredIsRefusedAndNothingChanges) {
    Unit& unit = Kit.Add(Player, At(0, 0));
    Unit& impostor = Kit.Make(Enemy, At(1, 0));
    impostor.SetId(unit.Id());
    try {
        System.InitializeUnit(impostor, true);
        FAIL();
    } catch (const Ember::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "User with id 0 already registered");
    }
    // The id is checked before anything is added, so a refused unit leaves no half-made entry in
    // the target or attacker lists.
    EXPECT_EQ(System.agressableCharacters.size(), 1u);
    EXPECT_EQ(System.characterDatas.size(), 1u);
    EXPECT_EQ(System.npcs.size(), 1u);
}

TEST_F(Targeting, ADyingTargetIsTakenFromEveryNextTargetAtOnce) {
    Unit& target = Kit.Add(Enemy, At(0, 0));
    Unit& a1 = Kit.Add(Player, At(1, 0));
    Unit& a2 = Kit.Add(Player, At(2, 0));
    AttackMachineState& follows = Kit.AddSpecial(a1, "follows");
    AttackMachineState& own = Kit.AddSpecial(a1, "own", false);
    Kit.Settle();
    ASSERT_EQ(Next(a1), &target);
    ASSERT_EQ(Next(a2), &target);
    EXPECT_EQ(follows.NextTarget(), &target);
    EXPECT_EQ(own.NextTarget(), nullptr);
    own.SetNextTarget(&target);
    a1.DefaultAttackState->SetTarget(&target);

    Kit.Kill(target);
    EXPECT_EQ(Next(a1), nullptr);
    EXPECT_EQ(Next(a2), nullptr);
    EXPECT_EQ(follows.NextTarget(), nullptr);
    // A death clears the default next target and the states that share it. A state with its own
    // target keeps it, and so does the current Target.
    EXPECT_EQ(own.NextTarget(), &target);
    EXPECT_EQ(a1.DefaultAttackState->Target(), &target);
    EXPECT_FALSE(System.aggressivePairs.ContainsKey(target.Id()));
}

TEST_F(Targeting, ASideChangeDropsTargetsAndAttackersAndSwapsTheMasks) {
    Unit& turned = Kit.Add(Enemy, At(0, 0));
    Unit& attacker = Kit.Add(Player, At(1, 0));
    Kit.Settle();
    ASSERT_EQ(Next(turned), &attacker);
    ASSERT_EQ(Next(attacker), &turned);
    // The side changes before the event goes out, because the masks expected below already follow
    // the new group.
    turned.Group = Player;
    Kit.Bus->Publish(EventUnitStatusMindControl(&attacker, &turned, true));
    EXPECT_EQ(Next(turned), nullptr);
    EXPECT_EQ(Next(attacker), nullptr);
    EXPECT_EQ(DataOf(turned).groupsMask, 1);
    EXPECT_EQ(DataOf(turned).attackersCount, 0);
    // A target's mask holds its own side, an attacker's the side it fights: the turned unit is now
    // a player target (1) that attacks enemies (2).
    EXPECT_EQ(System.npcDatas[0].groupsMask, 2);
    EXPECT_EQ(System.GetGroupsMask(Enemy), 2);
    EXPECT_EQ(System.GetGroupsMask(static_cast<CharacterGroup>(7)), 4);  // an unknown group takes the next bit
}

TEST_F(Targeting, NoJobWithoutAnActiveBattlefield) {
    Kit.Add(Player, At(0, 0));
    Kit.Field->SetIsActive(false);
    Kit.Targeting->ScheduleJob();
    EXPECT_FALSE(System.JobWasScheduled());
    EXPECT_FALSE(System.IsRunning());
}

// Splitting the job into ranges must not change a single assignment. Both runs place 24 units a
// side, some with limits, and record each unit's next target after each of four steps, with -1 for
// none.
TEST(TargetingDeterminism, OneAndSixteenJobRangesGiveTheSameAssignments) {
    auto run = [](int workers) {
        TestKit::UnitKit kit(TestKit::JobsOf(workers));
        for (int i = 0; i < 24; ++i) {
            kit.Add(Player, At(i % 6, i / 6), i % 5 == 0 ? 2 : 0);
            // The pattern repeats after 12 enemies, so they stand in pairs on the same spot. The
            // resulting ties show whether the order of choice depends on the split.
            kit.Add(Enemy, At(10 + (i * 7) % 6, (i * 5) % 4), i % 3 == 0 ? 1 : 0);
        }
        std::vector<int32_t> assigned;
        for (int step = 0; step < 4; ++step) {
            kit.Step();
            for (const auto& unit : kit.Field->Units) {
                assigned.push_back(unit->DefaultAttackState->NextTarget() ? unit->DefaultAttackState->NextTarget()->Id() : -1);
            }
        }
        return assigned;
    };
    const auto one = run(1);
    EXPECT_EQ(one, run(16));
    // Guards against an empty success: two runs that assigned nothing at all would be equal as
    // well.
    EXPECT_NE(std::count(one.begin(), one.end(), -1), static_cast<long>(one.size()));
}

struct MinMaxRadius : Targeting {};

TEST_F(MinMaxRadius, BothBoundsAreStrictAndResultsAreRegistryIndicesInTargetOrder) {
    Kit.Add(Player, At(0, 0));
    Unit& inner = Kit.Add(Enemy, At(1, 0));  // squared distance 1: on the inner bound
    Kit.Add(Enemy, At(2, 0));                 // 4
    Kit.Add(Enemy, At(3, 0));                 // 9: on the outer bound
    Kit.Add(Enemy, At(0, 2, 9));              // 4 on the ground
    Kit.Kill(inner);                          // the last target takes its slot

    // Each query holds a position, the lower and upper bound as squared distances, the mask of the
    // wanted side, an index and an on/off flag. The second query is off and yields an empty list
    // although enemies are in range.
    std::vector<GetTargetInMinMaxRadiusJob::ElementInfo> queries{
        {At(0, 0), F64::One, F64(9), 2, 0, true},
        {At(0, 0), F64::Zero, F64(100), 2, 0, false},
        {At(0, 0), F64::Zero, F64(100), 1, 1, true},
    };
    GetTargetInMinMaxRadiusJob job(queries, *Kit.Units, *Kit.Targeting, Kit.Locator);
    job.Start(3);
    job.Complete();
    // After the kill the targets stand in the order 0, 4, 2, 3. Units 4 and 2 have squared ground
    // distance 4, between 1 and 9; unit 3 lies exactly on 9 and is left out.
    EXPECT_EQ(*job.GetTargets(0), (std::vector<int32_t>{4, 2}));
    EXPECT_TRUE(job.GetTargets(1)->empty());
    EXPECT_TRUE(job.GetTargets(2)->empty());  // the player stands at distance 0, not above it
    EXPECT_EQ(job.GetTargets(3), nullptr);

    job.Start(1);
    job.Complete();
    // A restart forgets the earlier results: query 1 was not part of this run and gives null
    // rather than an empty list. Query 0 again has two entries, not four.
    EXPECT_EQ(job.GetTargets(1), nullptr);
    EXPECT_EQ(job.GetTargets(0)->size(), 2u);
}

}  // namespace
}  // namespace Battle
