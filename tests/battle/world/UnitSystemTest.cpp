/*
 * Checks the registry that numbers units in order of registration and keeps parallel lists indexed
 * by that id: the unit, its group, its previous position, its radius and whether it still exists.
 * Events drive registration, group refresh and the army reset, while system updates record
 * positions. The tests read the lists directly, so they also pin down that a killed unit's slot
 * stays occupied and that a reset empties the lists together.
 */
#include "battle/world/UnitSystem.h"

#include <gtest/gtest.h>

#include <climits>

#include "../kit/UnitKit.h"
#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/StubAgent.h"

namespace Battle {
namespace {

using FixMath::F64;
using TestKit::At;

struct UnitRegistry : ::testing::Test {
    TestKit::UnitKit Kit;
    // Refers into Kit, which therefore has to be declared first.
    UnitSystem& Units = *Kit.Units;
};

TEST_F(UnitRegistry, IdsFollowRegistrationOrderAndASecondRegistrationChangesNothing) {
    Unit& loose = Kit.Make(CharacterGroup::Player, At(0, 0));
    EXPECT_EQ(loose.Id(), INT_MIN);
    // The agent is set before the unit is announced, because registration passes the new id on to
    // it.
    loose.NavigationAgent = std::make_shared<TestKit::StubAgent>();
    Kit.Announce(loose);
    Unit& b = Kit.Add(CharacterGroup::Enemy, At(1, 0));
    b.Radius = F64::Half;
    Units.Register(b);  // again: the event registered it already
    Unit& c = Kit.Add(CharacterGroup::Player, At(2, 0));

    EXPECT_EQ(loose.Id(), 0);
    EXPECT_EQ(static_cast<TestKit::StubAgent&>(*loose.NavigationAgent).AgentId, 0);
    EXPECT_EQ(b.Id(), 1);
    EXPECT_EQ(c.Id(), 2);
    ASSERT_EQ(Units.characters.Count(), 3);
    EXPECT_EQ(Units.characters[1], &b);
    // Stored as numbers: Player is 0 and Enemy is 1.
    EXPECT_EQ(Units.groups, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(Units.previousPositions[2], At(2, 0));
    EXPECT_EQ(Units.unitsRadiuses[1], F64::Zero);  // the radius as it was at registration
    EXPECT_EQ(Units.existingCharacters, (std::vector<bool>{true, true, true}));
}

TEST_F(UnitRegistry, AKilledUnitKeepsItsSlotAndItsLastRecordedPosition) {
    std::vector<Unit*> units;
    for (int i = 0; i < 5; ++i) {
        units.push_back(&Kit.Add(CharacterGroup::Player, At(i, 0)));
    }
    units[2]->Position = At(7, 7);
    Kit.Step();
    // The step before recorded (7, 7). From the kill on this slot is frozen, so the move to (9, 9)
    // is not recorded while unit 0's move to (3, 3) is.
    Kit.Kill(*units[2]);
    units[2]->Position = At(9, 9);
    units[0]->Position = At(3, 3);
    Kit.Step();
    Unit& next = Kit.Add(CharacterGroup::Enemy, At(5, 5));

    EXPECT_EQ(next.Id(), 5);
    EXPECT_FALSE(Units.existingCharacters[2]);
    EXPECT_EQ(Units.previousPositions[2], At(7, 7));
    EXPECT_EQ(Units.previousPositions[0], At(3, 3));
    EXPECT_EQ(Units.GetSystemHashCode(), 6);  // slots, the killed one included

    // Disposal after the kill does not free the slot either, so ids given out earlier keep
    // pointing at the same entries.
    Kit.Bus->Publish(EventUnitDisposed(units[2]));
    EXPECT_EQ(Units.characters.Count(), 6);
}

TEST_F(UnitRegistry, AStepWithoutTimeKeepsPositionsAndTeleports) {
    Unit& unit = Kit.Add(CharacterGroup::Player, At(0, 0));
    unit.Position = At(4, 0);
    Units.InvalidateCharacterPosition(unit);
    // Repeated requests are not merged: the list holds two entries for the one unit until a step
    // with time clears it.
    Units.InvalidateCharacterPosition(unit);

    Kit.Time->AddTime(F64::Zero);
    Units.UpdateSystem();
    EXPECT_EQ(Units.previousPositions[0], At(0, 0));
    EXPECT_EQ(Units.charactersNeedInvalidation.size(), 2u);

    Kit.Time->AddTime(F64::One / 20);
    Units.UpdateSystem();
    EXPECT_EQ(Units.previousPositions[0], At(4, 0));
    EXPECT_TRUE(Units.charactersNeedInvalidation.empty());
}

TEST_F(UnitRegistry, MindControlRefreshesTheGroupAndAnUnregisteredUnitFails) {
    Unit& unit = Kit.Add(CharacterGroup::Player, At(0, 0));
    unit.Group = CharacterGroup::Enemy;
    // The registry keeps its own number for the group, and this event makes it read the changed
    // group from the unit.
    Kit.Bus->Publish(EventUnitStatusMindControl(nullptr, &unit, true));
    EXPECT_EQ(Units.groups[0], 1);

    // Made but not registered, so it still has INT_MIN as its id, which is no valid index into the
    // lists.
    Unit& stranger = Kit.Make(CharacterGroup::Player, At(1, 1));
    EXPECT_THROW(Units.UpdateGroup(stranger), Ember::ArgumentOutOfRangeException);
}

TEST_F(UnitRegistry, AnArmyResetEmptiesTheRegistryAndIdsStartAgain) {
    Kit.Add(CharacterGroup::Player, At(0, 0));
    Unit& second = Kit.Add(CharacterGroup::Player, At(1, 0));
    // Leaves a pending request, so that the reset is also checked on a list that is not already
    // empty.
    Units.InvalidateCharacterPosition(second);
    Kit.Bus->Publish(EventWarManagerResetArmy());
    EXPECT_EQ(Units.characters.Count(), 0);
    EXPECT_TRUE(Units.existingCharacters.empty() && Units.previousPositions.empty() && Units.groups.empty() &&
                Units.unitsRadiuses.empty() && Units.charactersNeedInvalidation.empty());

    Unit& unit = Kit.Make(CharacterGroup::Enemy, At(0, 0));
    Units.Register(unit);
    EXPECT_EQ(unit.Id(), 0);
}

}  // namespace
}  // namespace Battle
