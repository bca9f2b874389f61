/*
 * Checks that a squad's name and level lead to a stats row in the troop or hero table, and that a
 * failed lookup throws. Expected rows come from the same config data that GetStats reads.
 */
#include "client/persistence/sections/SquadDataExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "config/ConfigRows.h"
#include "config/battle/FixtureConfigManager.h"

namespace Client {
namespace {

using Meta::Army::SquadData;

class SquadDataExtensionsTest : public testing::Test {
protected:
    // Built anew for each test. The stats references point into its tables, so they must not
    // outlive it.
    Model::Configs::Testing::FixtureConfigManager manager_{EMBER_SOURCE_DIR "/data/configs"};
};

TEST_F(SquadDataExtensionsTest, TakesTheTroopOrElseTheHeroOfTheName) {
    // "footman" is a troop key, "ember_knight" a hero key and no troop key.
    const auto& troop = SquadDataExtensions::GetStats(SquadData(1, "footman", 1, 0), *manager_.Manager());
    // Comparing addresses shows that the table's own row is returned, not a copy.
    EXPECT_EQ(&troop, manager_->TroopsTable()->Item("footman")->LevelStats().Item(1));
    const auto& hero = SquadDataExtensions::GetStats(SquadData(2, "ember_knight", 1, 0), *manager_.Manager());
    EXPECT_EQ(&hero, manager_->HeroTable()->Item("ember_knight")->LevelStats().Item(1));
    EXPECT_EQ(hero.Health(), 1200);
}

TEST_F(SquadDataExtensionsTest, AnUnknownNameOrLevelFails) {
    try {
        SquadDataExtensions::GetStats(SquadData(3, "nobody", 1, 0), *manager_.Manager());
        FAIL() << "no failure";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Could not determine stats of squad [nobody]");
    }
    // A known name with a missing level fails differently from an unknown name: the row lookup
    // throws.
    EXPECT_THROW(SquadDataExtensions::GetStats(SquadData(4, "ember_knight", 99, 0), *manager_.Manager()),
                 Ember::KeyNotFoundException);
}

}  // namespace
}  // namespace Client
