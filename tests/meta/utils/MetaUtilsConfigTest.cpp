/*
 * Checks three small helpers that turn config values into names, factions and level rows, with the
 * weight on unusual input. The first two are plain value tables in which unknown input falls back
 * to a text or to the human faction. The level lookup instead searches a table that the fixture
 * fills, and throws when no row fits.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "../../config/TestRegistry.h"
#include "base/Exceptions.h"
#include "config/battle/FactionConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "meta/utils/AnalyticsHelper.h"
#include "meta/utils/FactionConfigExtension.h"
#include "meta/utils/TroopsConfigExtensions.h"

namespace {

using Meta::Extensions::FactionConfigExtension;
using Meta::Extensions::FactionType;
using Meta::Extensions::TroopsConfigExtensions;
using Meta::Modes::ArenaBattleType;
using Meta::Utils::AnalyticsHelper;
using Model::Configs::FactionConfig;
using Model::Configs::TroopsConfig;
using Model::Configs::TroopsLevelConfig;
using Model::Configs::Testing::TestRegistry;

TEST(AnalyticsHelperTest, ArenaLevelTypes) {
    // Zero gives an empty text, while a number without a name is spelled out in the result, so 7
    // and -1 can still be told apart in a report.
    const std::pair<int32_t, std::string> cases[] = {
        {0, ""},
        {1, "regular_battle"},
        {2, "extra_battle"},
        {3, "revenge"},
        {4, "clan_revenge"},
        {5, "cheat"},
        {7, "unknown ArenaBattleType [ 7 ]"},
        {-1, "unknown ArenaBattleType [ -1 ]"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(AnalyticsHelper::GetArenaLevelType(static_cast<ArenaBattleType>(value)), text) << value;
    }
}

TEST(FactionConfigExtensionTest, KeysNameAFactionOrGiveHuman) {
    // Names match in any letter case and digits are read as the number of a faction, so "1" is
    // undead. Unknown names, the empty key and a number too large for 32 bits give human.
    const std::pair<const char*, FactionType> cases[] = {
        {"Undead", FactionType::undead}, {"MAGE", FactionType::mage},    {"human", FactionType::human},
        {"1", FactionType::undead},      {"2", FactionType::mage},       {"elf", FactionType::human},
        {"", FactionType::human},        {"99999999999", FactionType::human},
    };
    for (const auto& [key, faction] : cases) {
        FactionConfig row;
        row.SetKey(key);
        EXPECT_EQ(FactionConfigExtension::GetFactionType(&row), faction) << key;
    }
    EXPECT_EQ(FactionConfigExtension::GetFactionType(nullptr), FactionType::human);
    // A number that fits is taken as it is, even if no faction carries it: "7" gives the value 7
    // and not human.
    EXPECT_EQ(FactionConfigExtension::ParseFactionType("7"), static_cast<FactionType>(7));
}

// Fills a level table whose row order is part of the test. The knight row of level 2 stands before
// the archer rows of that level, so a search by level alone would return the wrong troop, and
// archer_2b repeats the troop and level of archer_2a.
struct TroopLevelTest : ::testing::Test {
    TroopLevelTest() {
        auto& levels = registry.Table<TroopsLevelConfig>("troopsLevel");
        AddLevel(levels, "archer_1", "archer", 1);
        AddLevel(levels, "knight_2", "knight", 2);
        AddLevel(levels, "archer_2a", "archer", 2);
        AddLevel(levels, "archer_2b", "archer", 2);
        // Differs from the other archer rows in the case of its troop id, so that a lookup for
        // "archer" must pass over it.
        AddLevel(levels, "Archer_3", "Archer", 3);
        archer.SetKey("archer");
    }
    // Adds the row first and then fills it through the reference, so the values land in the
    // registry's own row.
    void AddLevel(Model::Configs::LoadedTable<TroopsLevelConfig>& table, const std::string& key,
                  const std::string& troop, int32_t level) {
        auto& row = registry.Add(table, key);
        row.SetTroopId(troop);
        row.SetLevel(level);
    }

    TestRegistry registry;
    TroopsConfig archer;
};

TEST_F(TroopLevelTest, FirstRowOfTheTroopAtTheStarsInTableOrder) {
    EXPECT_EQ(TroopsConfigExtensions::GetLevel(archer, registry, 1).Key(), "archer_1");
    // Compares addresses: the lookup returns the row held by the table, not a copy of it.
    EXPECT_EQ(&TroopsConfigExtensions::GetLevel(archer, registry, 2), registry.TroopsLevelTable()->Item("archer_2a"));
    EXPECT_EQ(TroopsConfigExtensions::GetLevelKey(archer, registry, 2), "archer_2a");
    // Troop ids compare exactly.
    EXPECT_THROW(TroopsConfigExtensions::GetLevel(archer, registry, 3), Ember::InvalidOperationException);
    // No troop has a row at 9, and the key lookup fails in the same way as the row lookup.
    EXPECT_THROW(TroopsConfigExtensions::GetLevelKey(archer, registry, 9), Ember::InvalidOperationException);
}

}  // namespace
