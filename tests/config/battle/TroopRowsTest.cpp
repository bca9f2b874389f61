// Troop rows: levels by number, the abilities of a level and the unit answers of a troop.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "../../support/DamagedJson.h"
#include "base/Exceptions.h"
#include "records/serialization/HashEncoder.h"
#include "config/ConfigRows.h"
#include "FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

constexpr const char* kTroops = EMBER_SOURCE_DIR "/tests/config/battle/data/troops";
constexpr const char* kSharedUnitKey = EMBER_SOURCE_DIR "/tests/config/battle/data/unit-shared-key";

// Each test gets a new fixture object and so its own manager, which lets a test change a level or
// a key in a row without the others seeing it. Troop and Level dereference the row they look up
// without a check, so they are for keys the test data holds.
class TroopRowsTest : public ::testing::Test {
protected:
    TroopsConfig& Troop(const char* key) { return *manager->TroopsTable()->Item(key); }
    TroopsLevelConfig& Level(const char* key) { return *manager->TroopsLevelTable()->Item(key); }
    IAbility* Ability(const char* key) { return (*manager->AbilityTable())[key]; }

    FixtureConfigManager manager{kTroops};
};

TEST_F(TroopRowsTest, LevelsAreTheTroopOwnRowsByLevel) {
    const TroopsConfig& knight = Troop("knight");
    EXPECT_EQ(knight.MaxLevel(), 5);
    std::vector<int32_t> levels;
    for (auto&& entry : knight.Levels()) levels.push_back(entry.first);
    // The levels come out unsorted; a map ordered by key would give 1, 2, 5. The highest level
    // stands in the middle, so a MaxLevel that took the first or the last entry would answer 2 or
    // 1 instead of 5.
    EXPECT_EQ(levels, (std::vector<int32_t>{2, 5, 1}));
    EXPECT_EQ(knight.Levels().Item(1), &Level("knight_1"));
    // The same address from two calls means that the map is kept and not built anew for each
    // caller.
    EXPECT_EQ(&knight.Levels(), &knight.Levels());
    EXPECT_EQ(knight.LevelStats().Count(), 3);

    const TroopsConfig& bare = Troop("bare");
    // With no levels the maximum is the lowest int and nothing is thrown, so a caller that counts
    // up to MaxLevel or adds to it must expect this value.
    EXPECT_EQ(bare.MaxLevel(), INT_MIN);
    EXPECT_EQ(bare.Levels().Count(), 0);
    EXPECT_EQ(bare.LevelStats().Count(), 0);
}

TEST_F(TroopRowsTest, MaxLevelBuildsTheLevelsButNotTheLevelStats) {
    const TroopsConfig& knight = Troop("knight");
    EXPECT_EQ(knight.MaxLevel(), 5);
    Level("knight_1").SetLevel(8);  // seen only by what is built afterwards
    // Level 1 is still a key although its row now says 8, so the earlier MaxLevel call had already
    // built this map. LevelStats has 8, so it was built only here. A level changed after first use
    // thus leaves the two maps with different keys for one row.
    EXPECT_TRUE(knight.Levels().ContainsKey(1));
    EXPECT_TRUE(knight.LevelStats().ContainsKey(8));
    EXPECT_EQ(knight.MaxLevel(), 5);
}

TEST_F(TroopRowsTest, ALevelGivenTwiceFailsEveryCallAndLeavesNoPartialMap) {
    const TroopsConfig& twice = Troop("twice");
    // The second pass matters: had the first failure left a half-filled map behind, the next call
    // could return it instead of throwing.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THROW((void)twice.Levels(), Ember::ArgumentException);
        EXPECT_THROW((void)twice.MaxLevel(), Ember::ArgumentException);
        EXPECT_THROW((void)twice.LevelStats(), Ember::ArgumentException);
    }
}

TEST_F(TroopRowsTest, ALevelSkipsMissingAbilitiesAndKeepsTheLastDefaultThatResolves) {
    const TroopsLevelConfig& first = Level("knight_1");
    EXPECT_EQ(first.Abilities(), (std::vector<IAbility*>{Ability("a"), Ability("b")}));
    EXPECT_EQ(first.DefaultAbility(), Ability("d2"));
    // Asked twice because a missing active ability must stay null on a repeated call, whether or
    // not the row remembers its first answer.
    EXPECT_EQ(first.ActiveAbility(), nullptr);
    EXPECT_EQ(first.ActiveAbility(), nullptr);

    const TroopsLevelConfig& second = Level("knight_2");
    EXPECT_EQ(second.Abilities(), (std::vector<IAbility*>{Ability("b"), Ability("x")}));
    EXPECT_EQ(second.ActiveAbility(), Ability("x"));
    EXPECT_EQ(second.ActiveAbility(), Ability("x"));
    EXPECT_EQ(second.DefaultAbility(), Ability("d1"));

    EXPECT_TRUE(Level("knight_5").Abilities().empty());
    EXPECT_EQ(Level("knight_5").DefaultAbility(), nullptr);
}

TEST_F(TroopRowsTest, ALevelReadsItsStatsAndNeverItsAttackerCap) {
    const TroopsLevelConfig& level = Level("knight_2");
    EXPECT_EQ(level.Health(), 200);
    EXPECT_EQ(level.AttackRange(), 1.5f);
    // The raw value counts units of 1 / 2^32: 1.5 * 2^32 is 3 * 2^31, or 6442450944. The int64_t
    // keeps the shift out of 32-bit int, where the result would not fit.
    EXPECT_EQ(level.AttackRangeF64().Raw, int64_t{3} << 31);
    EXPECT_EQ(level.MaxAttackers(), 0);
    ASSERT_NE(level.CellPatternIdRef(), nullptr);
    EXPECT_EQ(level.CellPatternIdRef()->Count(), 2);
    EXPECT_EQ(level.CellPatternIdRef()->PatternId(), "pair");
    EXPECT_EQ(level.ToString(), "Key: knight_2");
    EXPECT_EQ(TroopsLevelConfig().ToString(), "Key: ");
}

TEST_F(TroopRowsTest, ATroopAnswersItsUnitMembers) {
    const TroopsConfig& knight = Troop("knight");
    ASSERT_NE(knight.IconRef(), nullptr);
    EXPECT_EQ(knight.IconRef()->Key(), "icon_knight");
    EXPECT_EQ(knight.RarityIdRef(), manager->RarityTable()->Item("rare"));
    EXPECT_EQ(knight.FactionIdRef(), manager->FactionTable()->Item("human"));
    EXPECT_EQ(knight.SquadInfoName(), "knight_squad");
    EXPECT_EQ(knight.AttackType(), "Melee");
    EXPECT_FALSE(knight.IsNavigationStatic());
    const IUnit& unit = knight;
    EXPECT_EQ(unit.SquadType(), Meta::Army::SquadType::TROOP);
    EXPECT_EQ(static_cast<int>(unit.SquadType()), 1);
    EXPECT_EQ(unit.CollisionRadius(), 0.75f);
    EXPECT_EQ(unit.KillReward(), 5);
    EXPECT_EQ(unit.LevelStats().Item(2), static_cast<IUnitStats*>(&Level("knight_2")));
}

TEST_F(TroopRowsTest, TheUnitTableHoldsTheHeroesThenTheTroopsAndNoBoss) {
    std::vector<std::string> keys;
    for (auto&& entry : *manager->UnitTable()) keys.push_back(entry.first);
    // Both heroes come before the three troops. The troop "twice" is present although its Levels
    // call throws, so filling this table does not depend on the levels being valid.
    EXPECT_EQ(keys, (std::vector<std::string>{"sage", "warden", "knight", "bare", "twice"}));
    EXPECT_EQ((*manager->UnitTable())["knight"], static_cast<IUnit*>(&Troop("knight")));
    EXPECT_EQ((*manager->UnitTable())["sage"], static_cast<IUnit*>(manager->HeroTable()->Item("sage")));
    // Shows that golem exists as a boss, so its absence from the unit table below is not just a
    // gap in the data.
    EXPECT_NE(manager->BossTable()->Item("golem"), nullptr);
    EXPECT_FALSE(manager->UnitTable()->ContainsKey("golem"));
}

TEST(UnitTableMergeTest, AHeroAndATroopWithOneKeyFailTheMerge) {
    // The manager is built outside EXPECT_THROW: construction has to succeed, and the clash of
    // keys shows only when the unit table is asked for.
    FixtureConfigManager manager{kSharedUnitKey};
    EXPECT_THROW(manager->UnitTable(), Ember::ArgumentException);
}


TEST_F(TroopRowsTest, AKeyHashIsTheKeysAndFollowsTheKey) {
    using Meta::Utils::Serialization::HashEncoder;
    TroopsConfig& knight = Troop("knight");
    // Asking for the hash before the copy is made matters if a row stores it: the copy would then
    // start with the hash of "knight", and SetKey has to replace it.
    EXPECT_EQ(knight.KeyHash(), HashEncoder::StringHash(std::string_view("knight")));
    // A copy, and a row whose key is set again, hash their own key.
    TroopsConfig copy = knight;
    copy.SetKey(std::string(100, 'k'));
    EXPECT_EQ(copy.KeyHash(), HashEncoder::StringHash(std::string_view(std::string(100, 'k'))));
    EXPECT_EQ(knight.KeyHash(), HashEncoder::StringHash(std::string_view("knight")));
    knight.SetKey("squire");
    EXPECT_EQ(knight.KeyHash(), HashEncoder::StringHash(std::string_view("squire")));
    TroopsConfig built;
    EXPECT_EQ(built.KeyHash(), HashEncoder::StringHash(std::string_view("")));
}

// Puts the text in place of the troops table before that table is first asked for, then reads it.
// Only a FormatException becomes the returned message; another exception escapes and fails the
// test.
std::string TroopsErrorOf(const std::string& text) {
    FixtureConfigManager manager{kTroops};
    manager.SetTable("troops", text);
    try {
        (void)manager->TroopsTable();
    } catch (const Ember::FormatException& e) {
        return e.what();
    }
    return "no error";
}

TEST(ConfigTableFileTest, EveryDamagedTableNamesItsFileAndThePlace) {
    for (const auto& bad : TestSupport::DamagedJsonSet()) {
        if (bad.Name == "empty") continue;  // its own message, below
        const std::string message = TroopsErrorOf(bad.Text);
        EXPECT_EQ(message.rfind("common/troops.json: Config table troops is not valid JSON: line ", 0), 0u)
            << bad.Name << ": " << message;
        EXPECT_NE(message.find(bad.Fault), std::string::npos) << bad.Name << ": " << message;
    }
    EXPECT_EQ(TroopsErrorOf(""), "Config table troops is empty: /common/troops.json");
}

TEST(ConfigTableFileTest, NumbersBeyondTheirFieldFailWithTheRowFieldAndRange) {
    // 2147483648 is one above the int32_t maximum and is printed in full. 2^64 and the number one
    // below the int64_t minimum fit no 64-bit integer type, so their messages show a rounded
    // double such as 1.8446744073709552E19. The fixed-point upper bound is exclusive because
    // 2147483648 * 2^32 is 2^63, one more than a signed 64-bit raw value can hold.
    const struct {
        std::string Member;
        std::string Message;
    } cases[] = {
        {R"("Order": 2147483648)", "field Order: integer 2147483648 out of range (allowed -2147483648 to 2147483647)"},
        {R"("Order": 18446744073709551616)",
         "field Order: integer 1.8446744073709552E19 out of range (allowed -2147483648 to 2147483647)"},
        {R"("Order": -9223372036854775809)",
         "field Order: integer -9.223372036854776E18 out of range (allowed -2147483648 to 2147483647)"},
        {"\"\xD0\xA1ollisionRadius\": 1e300",
         "field \xD0\xA1ollisionRadius: number 1E300 out of range (allowed -2147483648 to below 2147483648, what a "
         "fixed-point number holds)"},
        {"\"\xD0\xA1ollisionRadius\": 18446744073709551616",
         "field \xD0\xA1ollisionRadius: number 1.8446744073709552E19 out of range (allowed -2147483648 to below "
         "2147483648, what a fixed-point number holds)"},
        {"\"\xD0\xA1ollisionRadius\": -9223372036854775809",
         "field \xD0\xA1ollisionRadius: number -9.223372036854776E18 out of range (allowed -2147483648 to below "
         "2147483648, what a fixed-point number holds)"},
        {"\"\xD0\xA1ollisionRadius\": 2147483648",
         "field \xD0\xA1ollisionRadius: number 2147483648 out of range (allowed -2147483648 to below 2147483648, "
         "what a fixed-point number holds)"},
    };
    for (const auto& c : cases) {
        const std::string message = TroopsErrorOf("{\"footman\": {\"Key\": \"footman\", " + c.Member + "}}");
        EXPECT_EQ(message, "common/troops.json: Config table troops: row \"footman\", " + c.Message) << c.Member;
    }
    // A long key is cut in the message: 200 of its 300 characters are shown, followed by the full
    // length.
    const std::string longKey(300, 'f');
    EXPECT_EQ(TroopsErrorOf("{\"" + longKey + "\": {\"Order\": true}}"),
              "common/troops.json: Config table troops: row \"" + longKey.substr(0, 200) +
                  "... (300 characters)\", field Order: expected an integer, got boolean");
}

}  // namespace
}  // namespace Model::Configs
