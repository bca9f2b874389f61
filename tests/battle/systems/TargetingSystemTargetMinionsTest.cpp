/*
 * Checks how targeting passes from the ordinary system to the minion system during a boss fight,
 * and back again. Activating the minion system switches the ordinary one off, and player units
 * then receive minions as next targets. Control returns when the minions are dead, when the active
 * enemy count has dropped to the boss alone, or when the war ends. The tests set that count by
 * hand before activating, and read the order of the calls from the kit's journal.
 */
#include "battle/systems/TargetingSystemTargetMinions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kit/UnitKit.h"
#include "battle/kernel/WarManagerEvents.h"

namespace Battle {
namespace {

using TestKit::At;
using TestKit::Kind;

constexpr auto Player = CharacterGroup::Player;
constexpr auto Enemy = CharacterGroup::Enemy;

Unit* Next(const Unit& unit) { return unit.DefaultAttackState->NextTarget(); }

struct MinionPhase : ::testing::Test {
    TestKit::UnitKit Kit;
    TestKit::MinionsProbe& Minions = *Kit.Minions;

    // A targeting job may still be running, and it has to end before the two systems trade places.
    void Activate() {
        Kit.FinishJobs();
        Minions.SetIsActive(true);
    }

    Unit& Boss() { return Kit.Add(Enemy, At(0, 0), 0, Kind::Boss); }
};

TEST_F(MinionPhase, WithoutMinionsActivationLeavesEverythingAsItWas) {
    Unit& boss = Boss();
    Kit.Add(Player, At(1, 0));
    Activate();
    // The request is refused: with the boss as the sole enemy there is nothing to aim at, so the
    // ordinary system stays on.
    EXPECT_FALSE(Minions.IsActive());
    EXPECT_TRUE(Kit.Targeting->IsActive());
    EXPECT_TRUE(Kit.Journal.empty());
    EXPECT_TRUE(Minions.npcs.empty());
    EXPECT_EQ(Minions.BossUnit(), &boss);
}

TEST_F(MinionPhase, PlayerUnitsTargetOnlyMinionsWhileItRuns) {
    Boss();
    Unit& minion = Kit.Add(Enemy, At(8, 0));
    Unit& player = Kit.Add(Player, At(1, 0));
    Kit.Field->ActiveEnemyCount = 2;
    player.DefaultAttackState->SetTarget(Kit.Field->Units[0]);  // the boss
    Activate();
    EXPECT_TRUE(Minions.IsActive());
    EXPECT_FALSE(Kit.Targeting->IsActive());
    EXPECT_EQ(Kit.Journal, (std::vector<std::string>{"KeepDistance.ResetUnits", "MoveToBoss.ResetUnits"}));
    EXPECT_EQ(player.DefaultAttackState->Target(), nullptr);  // not a minion

    Kit.Settle();
    EXPECT_EQ(Next(player), &minion);  // the boss stands nearer

    // A minion created now is a target too.
    Unit& late = Kit.Add(Enemy, At(2, 0));
    // An attacker keeps a next target that is still active, so it is cleared to force a new
    // choice.
    player.DefaultAttackState->SetNextTarget(nullptr);
    Kit.Settle();
    EXPECT_EQ(Next(player), &late);
}

TEST_F(MinionPhase, WhenTheMinionsAreGoneEveryPlayerUnitIsAimedAtTheBoss) {
    Unit& boss = Boss();
    Unit& m1 = Kit.Add(Enemy, At(5, 0));
    Unit& m2 = Kit.Add(Enemy, At(6, 0));
    Unit& p1 = Kit.Add(Player, At(1, 0));
    Unit& p2 = Kit.Add(Player, At(2, 0));
    // A special state that shares the default target, to show that it is re-aimed along with the
    // default one.
    AttackMachineState& follows = Kit.AddSpecial(p2, "follows");
    Kit.Field->ActiveEnemyCount = 3;
    Activate();
    Kit.Settle();

    Kit.Kill(m1);
    EXPECT_TRUE(Minions.IsActive());
    Kit.Kill(m2);
    EXPECT_FALSE(Minions.IsActive());
    EXPECT_TRUE(Kit.Targeting->IsActive());
    EXPECT_EQ(Next(p1), &boss);
    EXPECT_EQ(Next(p2), &boss);
    EXPECT_EQ(follows.NextTarget(), &boss);
    EXPECT_EQ(Kit.Journal.back(), "KeepDistance.Activate");
    // Entries 0 and 1 are the two resets from the activation, so the hand-back starts at index 2.
    EXPECT_EQ(Kit.Journal[2], "MoveToBoss.ActivateUnits");
    EXPECT_TRUE(Minions.npcs.empty() && Minions.characterDatas.empty() && Minions.aggressivePairs.Count() == 0);
}

TEST_F(MinionPhase, OnlyTheBossLeftActiveAlsoHandsBack) {
    Unit& boss = Boss();
    Unit& m1 = Kit.Add(Enemy, At(5, 0));
    Kit.Add(Enemy, At(6, 0));
    Unit& player = Kit.Add(Player, At(1, 0));
    Kit.Field->ActiveEnemyCount = 3;
    Activate();
    // The second minion is still alive, but a count of 1 means the boss alone; the kill below
    // makes the system look at it.
    Kit.Field->ActiveEnemyCount = 1;
    Kit.Kill(m1);
    EXPECT_FALSE(Minions.IsActive());
    EXPECT_EQ(Next(player), &boss);
}

TEST_F(MinionPhase, TheWarsEndSwitchesItOff) {
    Boss();
    Kit.Add(Enemy, At(5, 0));
    Kit.Add(Player, At(1, 0));
    Kit.Field->ActiveEnemyCount = 2;
    Activate();
    Kit.Bus->Publish(EventWarManagerWarEnded());
    EXPECT_FALSE(Minions.IsActive());
    EXPECT_TRUE(Kit.Targeting->IsActive());
}

TEST_F(MinionPhase, AnUntargetableMinionLeavesTheChoiceAndComesBack) {
    Boss();
    Unit& m1 = Kit.Add(Enemy, At(5, 0));
    Unit& m2 = Kit.Add(Enemy, At(9, 0));
    Unit& player = Kit.Add(Player, At(1, 0));
    Kit.Field->ActiveEnemyCount = 3;
    Activate();
    Kit.Bus->Publish(EventStatChanged(&m1, nullptr, "untargetable", 0, 1));
    Kit.Settle();
    EXPECT_EQ(Next(player), &m2);
    Kit.Bus->Publish(EventStatChanged(&m1, nullptr, "untargetable", 1, 0));
    // Without this the player would keep m2, although m1 is nearer again.
    player.DefaultAttackState->SetNextTarget(nullptr);
    Kit.Settle();
    EXPECT_EQ(Next(player), &m1);
}

}  // namespace
}  // namespace Battle
