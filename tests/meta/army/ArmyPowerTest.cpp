/*
 * Compares the ratings of ArmyPowerCalculator with sums worked out by hand from the power values
 * in the FormationTesting tables. World supplies the heroes and squads for the placed and total
 * ratings, while CalculateRating gets a hand-built record and needs no owned army. The cases also
 * separate the inputs that count as zero from those that throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "FormationFixture.h"
#include "base/Exceptions.h"

namespace {

using namespace FormationTesting;
using Meta::Modes::PvpFormationSquad;

TEST(ArmyPower, ThePlacedArmyCountsTheActiveHeroAndTheBattlefieldOnly) {
    World w;
    w.Formations().InitializeSystem();
    EXPECT_EQ(w.Power().CalculatePlayerRating(), 0);
    EXPECT_EQ(w.Power().CalculatePlayerRatingTotal(), 0);

    w.Heroes().AddHeroCard("mira", 0);
    w.Heroes().SetLevel("mira", 2, false);
    w.Heroes().AddHeroCard("bram", 0);
    // Level 2 of mira gives 200. The inactive bram, at level 1, adds his 50 to the total rating
    // alone.
    EXPECT_EQ(w.Power().CalculatePlayerRating(), 200);
    EXPECT_EQ(w.Power().CalculatePlayerRatingTotal(), 200 + 50);

    w.Inventory(1, "footman", 2);
    // Squad 1, a footman at level 2 worth 25, waits in the inventory; squad 2, an archer at level
    // 1 worth 15, stands on the battlefield. The placed rating is 215 and the total 290.
    w.Field(2, "archer", 1, 3);
    EXPECT_EQ(w.Power().CalculatePlayerRating(), 200 + 15);
    EXPECT_EQ(w.Power().CalculatePlayerRatingTotal(), 250 + 15 + 25);

    // Moving a squad onto the battlefield raises the placed rating only.
    w.Squads().AddSquadToFirstFreeCell(w.Squads().FindInInventory(1));
    EXPECT_EQ(w.Power().CalculatePlayerRating(), 200 + 15 + 25);
    EXPECT_EQ(w.Power().CalculatePlayerRatingTotal(), 250 + 15 + 25);
}

TEST(ArmyPower, AnUnknownSquadFailsThePlacedRatingAndCountsNothingElsewhere) {
    World w;
    w.Formations().InitializeSystem();
    w.Field(4, "x", 1, 3);
    // Footman has no row for level 9. The total rating still comes to 0 instead of throwing, so it
    // passes over both an unknown name and a missing level.
    w.Inventory(5, "footman", 9);
    try {
        w.Power().CalculatePlayerRating();
        FAIL();
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()), "Could not determine stats of squad [Id: 4, Name: x, Level: 1, FieldPosition: 3]");
    }
    EXPECT_EQ(w.Power().CalculatePlayerRatingTotal(), 0);
    EXPECT_EQ(w.Power().CalculateRating(PvpFormationSquad({{0, "x", 1, 3}, {1, "archer", 7, 4}},
                                                          SquadData(1000, "nobody", 1, 0), std::nullopt,
                                                          std::nullopt, std::nullopt)),
              0);

    // A known troop at a level it has no stats for is a plain missing key.
    World other;
    // A fresh world is needed, since squad "x" in the first one would fail the rating with its own
    // exception before the archer's missing level mattered.
    other.Formations().InitializeSystem();
    other.Field(4, "archer", 9, 3);
    EXPECT_THROW(other.Power().CalculatePlayerRating(), Ember::KeyNotFoundException);
}

TEST(ArmyPower, ARecordRatesTheSameWithStoredNamesAsWithKeys) {
    World w;
    const PvpFormationSquad byKeys({{0, "footman", 2, 3}, {1, "archer", 1, 4}}, SquadData(1000, "mira", 3, 1),
                                   std::nullopt, std::nullopt, std::nullopt);
    // Stored names are resolved to config keys before the lookup: footman_squad to footman,
    // mira_unit to mira. Both records therefore add up to 340.
    const PvpFormationSquad byStoredNames({{0, "footman_squad", 2, 3}, {1, "archer_squad", 1, 4}},
                                          SquadData(1000, "mira_unit", 3, 1), std::nullopt, std::nullopt,
                                          std::nullopt);
    EXPECT_EQ(w.Power().CalculateRating(byKeys), 300 + 25 + 15);
    EXPECT_EQ(w.Power().CalculateRating(byStoredNames), 300 + 25 + 15);
    // A record without a hero is valid and is worth its squads alone, here 60 for a footman at
    // level 3.
    const PvpFormationSquad noHero({{0, "footman", 3, 3}}, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(w.Power().CalculateRating(noHero), 60);
}

}  // namespace
