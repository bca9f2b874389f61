/*
 * Checks what towers do over time: factories produce, overfull towers shed units and archer towers
 * shoot. The production and overflow tests advance the whole battlefield, while the archer tests
 * call UpdateAbility on one ability, so that units stay where they are unless the test moves them.
 * Countdowns fire when they fall below zero, not when they reach it, and many of the expected
 * counts depend on that. Arrows keep a target and a flight time, and land when that time has
 * passed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BrambleSiegeFixture.h"
#include "modes/bramble_siege/model/TowerAbilities.h"

namespace BrambleSiege::Gameplay::Data {
namespace {

using Testing::MakeGraph;

class TowerAbilitiesTest : public Testing::BrambleSiegeTest {
protected:
    // Tower 0 at the origin; tower 1 far away on the x axis, so nothing sent arrives.
    std::unique_ptr<Battlefield> Pair(const char* type, int32_t count) {
        // At speed 3 a Footman needs 30 seconds for this road, longer than the tests run.
        return Make(MakeGraph({{0, type, Faction::Self, count, {0, 0, 0}},
                               {1, "Infantry", Faction::Enemy, 10, {90, 0, 0}}},
                              {{0, 1}, {1, 0}}));
    }

    // Archer tower 0 (Self) at the origin; enemy towers 1 at (9, 0, 0) and 2 at (0, 0, 9),
    // both with a road to it.
    std::unique_ptr<Battlefield> Archers() {
        return Make(MakeGraph({{0, "ArcherTower", Faction::Self, 5, {0, 0, 0}},
                               {1, "Infantry", Faction::Enemy, 10, {9, 0, 0}},
                               {2, "Infantry", Faction::Enemy, 10, {0, 0, 9}}},
                              {{1, 0}, {2, 0}, {0, 1}}));
    }

    // Relies on the archer ability being first in the list, which KindsOfAbilities checks. For
    // another kind of ability the cast to a reference throws std::bad_cast.
    static ArcherTowerAbility& ArcherOf(Tower& tower) {
        return dynamic_cast<ArcherTowerAbility&>(*tower.Abilities().front());
    }

    // Adding the unit to the field is what lets FindTarget see it.
    std::shared_ptr<BrambleSiegeUnit> Walker(Battlefield& field, Faction faction, int32_t from, int32_t to) {
        auto unit = MakeUnit(field, "Footman", faction, from, to);
        field.AddUnit(unit);
        return unit;
    }
};

TEST_F(TowerAbilitiesTest, KindsOfAbilities) {
    auto field = Archers();
    const auto& archer = field->Towers().Item(0)->Abilities();
    ASSERT_EQ(archer.size(), 2u);
    EXPECT_NE(dynamic_cast<ArcherTowerAbility*>(archer[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<OverflowTowerAbility*>(archer[1].get()), nullptr);
    const auto& factory = field->Towers().Item(1)->Abilities();
    ASSERT_EQ(factory.size(), 2u);
    EXPECT_NE(dynamic_cast<FactoryTowerAbility*>(factory[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<OverflowTowerAbility*>(factory[1].get()), nullptr);
}

TEST_F(TowerAbilitiesTest, AFullFactoryWaitsAFullIntervalAfterASend) {
    auto field = Pair("Infantry", 10);
    Tower& tower = *field->Towers().Item(0);
    // Two seconds at capacity 10 produce nothing, and the waiting time is not saved up for later.
    Step(*field, 0.25f, 8);
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 10);
    // Half of the 10 units leave the tower's count at once, before the next update.
    field->Enqueue(tower, *field->Towers().Item(1), Faction::Self, 0.0f);
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 5);
    Step(*field, 0.25f, 4);  // exactly one interval: the countdown is at 0, not below
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 5);
    // The fifth step takes the countdown from 0 to -0.25, and one unit is produced.
    Step(*field, 0.25f, 1);
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 6);
}

// The tower is full when it sends, so its production is at rest. With the handlers removed nothing
// starts it again, and five seconds later it still holds 5.
TEST_F(TowerAbilitiesTest, WithoutTheBusHandlersProductionNeverRestarts) {
    auto field = Pair("Infantry", 10);
    field->Unsubscribe();
    Tower& tower = *field->Towers().Item(0);
    field->Enqueue(tower, *field->Towers().Item(1), Faction::Self, 0.0f);
    Step(*field, 0.25f, 20);
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 5);
}

TEST_F(TowerAbilitiesTest, OverflowShedsOneUnitPerIntervalDownToCapacity) {
    auto field = Pair("ArcherTower", 5);
    Tower& tower = *field->Towers().Item(0);
    tower.SetUnitsCount(14.2f);
    tower.Changed();
    std::vector<float> counts;
    // The countdown of 1 goes 0.5, 0, -0.5, so a unit is shed on each third step, where the count
    // is sampled. The first shed removes just the fraction, 14.2 to 14. Then whole units go until
    // the capacity of 10, where the count stays.
    for (int i = 0; i < 18; ++i) {
        field->Update(0.5f);
        if (i % 3 == 2) {
            counts.push_back(tower.UnitsCount());
        }
    }
    EXPECT_EQ(counts, (std::vector<float>{14, 13, 12, 11, 10, 10}));
}

// The tower turns -1 into its capacity of 10, but the factory has already begun producing as for a
// tower with room. At 1.5 s that makes 11, one above capacity. The overflow countdown then runs
// 0.5, 0, -0.5 and takes the unit away at 2.5 s.
TEST_F(TowerAbilitiesTest, ANegativeInitialCountStartsFullButTheFactorySawItNegative) {
    auto field = Pair("Infantry", -1);
    Tower& tower = *field->Towers().Item(0);
    EXPECT_FLOAT_EQ(tower.UnitsCount(), 10);
    std::vector<float> counts;
    for (int i = 0; i < 8; ++i) {
        field->Update(0.5f);
        counts.push_back(tower.UnitsCount());
    }
    // Production fires below 0 at 1.5 s; the overflow started in that same tower update.
    EXPECT_EQ(counts, (std::vector<float>{10, 10, 11, 11, 10, 10, 10, 10}));
}

TEST_F(TowerAbilitiesTest, AnArrowFliesDistanceOverThirtyAndHitsWhereverTheUnitWent) {
    auto field = Archers();
    ArcherTowerAbility& archer = ArcherOf(*field->Towers().Item(0));
    std::vector<ArcherTowerAbility::Arrow> fired;
    archer.Fired().Subscribe([&](const ArcherTowerAbility::Arrow& arrow) { fired.push_back(arrow); });
    auto unit = Walker(*field, Faction::Enemy, 1, 0);
    // The target is 9 away, so the flight takes 9 / 30 = 0.3 s. The arrow already advances by 0.2
    // in the update that fires it, which is why the second update of 0.2 makes it land.
    archer.UpdateAbility(0.2f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FLOAT_EQ(fired[0]->Duration, 0.3f);
    EXPECT_EQ(fired[0]->Target, unit);
    EXPECT_FLOAT_EQ(fired[0]->Damage, 1.0f);
    // The unit walks 3 along the road, and the arrow hits it anyway: the target is held by
    // reference and its position is not checked again.
    ASSERT_TRUE(unit->Move(1.0f));
    EXPECT_FLOAT_EQ(unit->Hp(), 2.0f);
    archer.UpdateAbility(0.2f);
    EXPECT_FLOAT_EQ(unit->Hp(), 1.0f);
    EXPECT_TRUE(archer.Arrows().empty());
}

TEST_F(TowerAbilitiesTest, AnArrowWhoseTargetDiedDoesNothing) {
    auto field = Archers();
    ArcherTowerAbility& archer = ArcherOf(*field->Towers().Item(0));
    auto unit = Walker(*field, Faction::Enemy, 1, 0);
    int deaths = 0;
    unit->Died().Subscribe([&](BrambleSiegeUnit&) { ++deaths; });
    // 0.1 s is less than the flight time of 0.3 s, so the arrow is still in the air when the unit
    // dies.
    archer.UpdateAbility(0.1f);
    ASSERT_EQ(archer.Arrows().size(), 1u);
    unit->Hit(5.0f);
    EXPECT_EQ(deaths, 1);
    archer.UpdateAbility(0.5f);
    // The 5 damage took the unit from 2 to -3. The arrow then lands without lowering it further or
    // raising Died a second time, and is still removed from the list.
    EXPECT_FLOAT_EQ(unit->Hp(), -3.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(archer.Arrows().empty());
}

// The two enemies stand 9 away on different axes. Running both orders shows that the order of
// adding decides, not the tower a unit came from.
TEST_F(TowerAbilitiesTest, OfTwoUnitsAtOneDistanceTheFirstAddedIsTargeted) {
    for (int first : {1, 2}) {
        SCOPED_TRACE(first);
        auto field = Archers();
        auto a = Walker(*field, Faction::Enemy, first, 0);
        auto b = Walker(*field, Faction::Enemy, 3 - first, 0);
        EXPECT_EQ(ArcherOf(*field->Towers().Item(0)).FindTarget(), a);
    }
}

TEST_F(TowerAbilitiesTest, NoTargetRetriesAfterTheScanInterval) {
    auto field = Archers();
    ArcherTowerAbility& archer = ArcherOf(*field->Towers().Item(0));
    std::vector<bool> inRadius;
    archer.UnitInRadius().Subscribe([&](bool found) { inRadius.push_back(found); });
    archer.UpdateAbility(0.1f);  // nothing in reach: both countdowns restart at 0.16
    // Stands at the archer's own position, nearer than the enemy, but belongs to the same side and
    // is passed over.
    Walker(*field, Faction::Self, 0, 1);
    Walker(*field, Faction::Enemy, 1, 0);
    // The countdown is at 0.16 - 0.1 = 0.06, so no search takes place although an enemy is now in
    // reach.
    archer.UpdateAbility(0.1f);
    EXPECT_TRUE(archer.Arrows().empty());
    archer.UpdateAbility(0.1f);
    EXPECT_EQ(archer.Arrows().size(), 1u);
    // Two entries for three updates: the middle one made no search and reported nothing.
    EXPECT_EQ(inRadius, (std::vector<bool>{false, true}));
}

TEST_F(TowerAbilitiesTest, OutOfReachIsNoTarget) {
    auto field = Make(MakeGraph({{0, "ArcherTower", Faction::Self, 5, {0, 0, 0}},
                                 {1, "Infantry", Faction::Enemy, 10, {10.5f, 0, 0}}},
                                {{1, 0}}));
    // The unit stands at tower 1, 10.5 away, while the attack radius is 10.
    Walker(*field, Faction::Enemy, 1, 0);
    EXPECT_EQ(ArcherOf(*field->Towers().Item(0)).FindTarget(), nullptr);
}

TEST_F(TowerAbilitiesTest, ACapturedArcherAimsAtItsFormerOwner) {
    auto field = Archers();
    Tower& tower = *field->Towers().Item(0);
    ArcherTowerAbility& archer = ArcherOf(tower);
    auto friendUnit = Walker(*field, Faction::Self, 0, 1);
    auto enemyUnit = Walker(*field, Faction::Enemy, 2, 0);
    // Half a second at speed 3 puts the friendly unit 1.5 from the tower, against 9 for the enemy,
    // so distance alone would choose it.
    ASSERT_TRUE(friendUnit->Move(0.5f));  // nearer than the enemy
    EXPECT_EQ(archer.FindTarget(), enemyUnit);
    archer.UpdateAbility(0.1f);
    ASSERT_EQ(archer.Arrows().size(), 1u);
    EXPECT_EQ(archer.Arrows()[0]->Target, enemyUnit);

    auto invader = MakeUnit(*field, "Footman", Faction::Enemy, 1, 0);
    // Ten attackers against five defenders, with attack and defence both 1, take the tower. The
    // ability object stays the same and judges sides by the new owner from then on.
    tower.AddUnits(*invader, 10);
    ASSERT_EQ(tower.Faction(), Faction::Enemy);
    EXPECT_EQ(archer.FindTarget(), friendUnit);
    archer.UpdateAbility(0.2f);  // the arrow in flight still lands on the enemy unit
    EXPECT_FLOAT_EQ(enemyUnit->Hp(), 1.0f);
    std::vector<ArcherTowerAbility::Arrow> fired;
    archer.Fired().Subscribe([&](const ArcherTowerAbility::Arrow& arrow) { fired.push_back(arrow); });
    // One second is enough to end the attack cooldown and also for the new arrow's flight of 1.5 /
    // 30 = 0.05 s, so the shot is fired and lands in this one update.
    archer.UpdateAbility(1.0f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0]->Target, friendUnit);
    EXPECT_FLOAT_EQ(friendUnit->Hp(), 1.0f);
}

}  // namespace
}  // namespace BrambleSiege::Gameplay::Data
