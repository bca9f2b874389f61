// Stat aliases, effects, battle effect sets, parameter modifiers, random modifiers and unit
// sets, and the fixed-point view of their number members.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/ConfigRows.h"
#include "FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

// Checks what the stat, effect, modifier and unit set rows derive from their members, using the
// small content folder whose rows include unknown ids, repeats and odd letter case. Most tests
// fetch a row by key from the fixture's manager and compare the collection it gathers from other
// tables. Two need no data and call free functions directly: the parser of modifier type names and
// the conversion of numbers to 64-bit fixed point with 32 fraction bits.
constexpr const char* kContent = EMBER_SOURCE_DIR "/tests/config/battle/data/content";

// Takes any range of row pointers and dereferences each one, so it is meant for lists without null
// entries.
template <typename Rows>
std::vector<std::string> KeysOf(const Rows& rows) {
    std::vector<std::string> keys;
    for (const auto* row : rows) keys.push_back(row->Key());
    return keys;
}

class StatEffectRowsTest : public ::testing::Test {
protected:
    FixtureConfigManager manager{kContent};
};

TEST_F(StatEffectRowsTest, StatAliasIsTheSingleRowOfItsFile) {
    StatAliasConfig* alias = manager->StatAlias();
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->ConfigManager(), manager.Manager());
    EXPECT_EQ(alias->AiDisabled(), "stun");
    EXPECT_EQ(alias->AiDisabledRef(), manager->StatTable()->Item("stun"));
    // Two aliases may name one stat.
    EXPECT_EQ(alias->CanNotMoveRef(), alias->FearRef());
    EXPECT_EQ(alias->CanNotMoveRef()->Key(), "root");
    // An alias naming an id missing from "stat" keeps its text for the rules; its row is null.
    EXPECT_EQ(alias->IsHexed(), "ghost");
    EXPECT_EQ(alias->IsHexedRef(), nullptr);
    // An alias missing from the file is null.
    EXPECT_FALSE(alias->NegativeDebuff().has_value());
    EXPECT_EQ(alias->NegativeDebuffRef(), nullptr);
}

TEST_F(StatEffectRowsTest, ControlStatsCountByTextAndResolveOnlyKnownIds) {
    StatAliasConfig* alias = manager->StatAlias();
    ASSERT_TRUE(alias->ControlStats().has_value());
    EXPECT_EQ(*alias->ControlStats(), (std::vector<std::string>{"stun", "root", "ghost"}));
    // The question is answered from the raw text, with letter case counting, so "ghost" is a
    // control stat although it has no stat row. The resolved list needs rows, hence three texts
    // but two entries.
    EXPECT_TRUE(alias->IsControlStat("ghost"));
    EXPECT_FALSE(alias->IsControlStat("Stun"));
    EXPECT_EQ(KeysOf(alias->ControlStatsList()), (std::vector<std::string>{"stun", "root"}));
}

TEST_F(StatEffectRowsTest, EffectStatsKeepFileOrderAndDuplicates) {
    auto* stunned = manager->EffectTable()->Item("stunned");
    const auto& stats = stunned->Stats();
    ASSERT_EQ(stats.size(), 3u);
    // The first and third entries point at one stat row and both stay; merging repeats would
    // reduce the size to 2.
    EXPECT_EQ(stats[0]->StatIdRef(), stats[2]->StatIdRef());
    EXPECT_EQ(stats[1]->StatIdRef()->Key(), "root");
    EXPECT_EQ(stats[1]->StatValue(), 2);
}

TEST_F(StatEffectRowsTest, BattleEffectSetGathersItsEntriesInFileOrder) {
    auto* siege = manager->BattleEffectSetTable()->Item("siege");
    const auto& effects = siege->Effects();
    // "siege_2" comes before "siege_1", which shows that entries are not sorted by key.
    EXPECT_EQ(KeysOf(effects), (std::vector<std::string>{"siege_2", "siege_1"}));
    EXPECT_EQ(effects[0]->ColorRef(), manager->ColorTable()->Item("red"));
    EXPECT_EQ(effects[0]->ColorIconUnderlayRef(), nullptr);
    EXPECT_EQ(effects[0]->AbilityIdRef(), nullptr);
}

TEST_F(StatEffectRowsTest, ModifiersGroupParsedTypesInOrderOfFirstAppearance) {
    const auto& modifiers = manager->UnitParameterModifierTable()->Item("fury")->Modifiers();
    std::vector<ModifierType> types;
    // Walks the map itself, so the order of its keys is part of what is checked and not just their
    // presence.
    for (auto&& entry : modifiers) types.push_back(entry.first);
    // "Damage" and "1" name no type and are left out.
    EXPECT_EQ(types, (std::vector<ModifierType>{ModifierType::DamageMultiplier, ModifierType::AttackMultiplier}));
    EXPECT_EQ(KeysOf(modifiers[ModifierType::DamageMultiplier]),
              (std::vector<std::string>{"fury_damage", "fury_damage2"}));
    EXPECT_EQ(KeysOf(modifiers[ModifierType::AttackMultiplier]), (std::vector<std::string>{"fury_attack"}));
    const auto& calm = manager->UnitParameterModifierTable()->Item("calm")->Modifiers();
    ASSERT_EQ(calm.Count(), 1);
    EXPECT_TRUE(calm.ContainsKey(ModifierType::MissSum));
}

TEST(ModifierTypeTest, ParsesMemberNamesInAnyCaseOnly) {
    struct Case {
        const char* text;
        std::optional<ModifierType> expected;
    };
    // Letter case is the only freedom allowed: "1" is not taken as an enum value, and the blank at
    // the end of the last text is not trimmed. No match is reported as an empty optional, not as
    // an exception.
    const std::vector<Case> cases{
        {"DamageMultiplier", ModifierType::DamageMultiplier},
        {"damagemultiplier", ModifierType::DamageMultiplier},
        {"MISSSUM", ModifierType::MissSum},
        {"Damage", std::nullopt},
        {"1", std::nullopt},
        {"", std::nullopt},
        {"AttackMultiplier ", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseModifierType(c.text), c.expected) << c.text;
}

TEST_F(StatEffectRowsTest, RandomModifierDrawWalksTheRunningWeight) {
    auto* lucky = manager->ModifierRandomTable()->Item("lucky");
    EXPECT_EQ(lucky->TotalWeight(), 4);
    EXPECT_EQ(KeysOf(lucky->Items()), (std::vector<std::string>{"lucky_low", "lucky_high"}));
    // The weights 1 and 3 give running totals of 1 and 4, and the first total above the roll wins.
    // Roll 0 is below 1 and takes the first item; rolls 1, 2 and 3 are below 4 only and take the
    // second. Valid rolls therefore run from 0 to TotalWeight() - 1.
    EXPECT_EQ(lucky->Pick(0), 1.5f);
    for (int r : {1, 2, 3}) EXPECT_EQ(lucky->Pick(r), 3.0f) << r;
}

TEST_F(StatEffectRowsTest, ARandomTableWithoutWeightFailsEveryDraw) {
    struct Case {
        const char* table;
        const char* message;
    };
    // No items and items whose weights add up to zero fail alike: even roll 0 finds no running
    // total above it. The text is compared in full, so any change of wording in the message has to
    // be repeated here.
    const std::vector<Case> cases{
        {"empty", "Failed to pick rnd:[0] total:[0] totalWeight:[0] weight:[0] cfgkey:[empty]"},
        {"zeros", "Failed to pick rnd:[0] total:[0] totalWeight:[0] weight:[0] cfgkey:[zeros]"},
    };
    for (const auto& c : cases) {
        auto* table = manager->ModifierRandomTable()->Item(c.table);
        try {
            table->Pick(0);
            // Records the failure without leaving the test, so the remaining table is still tried.
            ADD_FAILURE() << c.table;
        } catch (const Ember::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(StatEffectRowsTest, UnitSetsHoldRawIdsOnce) {
    const auto& ids = manager->UnitSetTable()->Item("archers")->UnitIds();
    std::vector<std::string> got;
    // The ids are texts, not resolved rows, so an empty one is kept as an entry like any other.
    for (const auto& id : ids) got.push_back(id);
    // The member naming "Archers" differs in case from the set's key and resolves nowhere.
    EXPECT_EQ(got, (std::vector<std::string>{"archer", "", "ghost"}));
    EXPECT_TRUE(manager->UnitSetTable()->Item("nobody")->UnitIds().Count() == 0);
}

TEST(ConfigExtensionsTest, FloatMembersScaleInFloatAndTruncate) {
    struct Case {
        float value;
        int64_t raw;
    };
    const int64_t smallest = std::numeric_limits<int64_t>::min();
    // The raw value is the number times 4294967296, cut towards zero: 12.5 gives 53687091200,
    // while -1e-10 gives about -0.43 and so 0, where rounding down would give -1. Finite values
    // out of range stop at the nearest limit, as 3e9 does at the maximum. Infinity of either sign
    // gives the minimum instead, and NaN gives 0.
    const std::vector<Case> cases{
        {0.3f, 1288490240},  // not the 1288490188 of double arithmetic
        {12.5f, 53687091200},
        {-0.5f, -2147483648},
        {-1e-10f, 0},
        {0.0f, 0},
        {std::numeric_limits<float>::infinity(), smallest},
        {-std::numeric_limits<float>::infinity(), smallest},
        {std::nanf(""), 0},
        {3e9f, std::numeric_limits<int64_t>::max()},
        {-3e9f, smallest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigExtensions::FloatToRaw(c.value), c.raw) << c.value;
        EXPECT_EQ(ConfigExtensions::ToF64(c.value).Raw, c.raw) << c.value;
    }
    EXPECT_EQ(ConfigExtensions::ToF64(int32_t{-7}).Raw, int64_t{-7} * 4294967296);
    // Integers need no limit: even the largest 32-bit value times 4294967296 stays below the
    // 64-bit maximum, and the result is exact.
    EXPECT_EQ(ConfigExtensions::ToF64(std::numeric_limits<int32_t>::max()).Raw,
              int64_t{std::numeric_limits<int32_t>::max()} * 4294967296);
}

TEST_F(StatEffectRowsTest, RowsOfferTheViewOfEachNumberMember) {
    auto* attack = manager->UnitParameterModifierNestedTable()->Item("fury_attack");
    // The same raw value as for 0.3f in the table above, so the member's view goes through float
    // scaling and not double.
    EXPECT_EQ(attack->ValueF64().Raw, 1288490240);
    auto* stats = manager->EffectStatsTable()->Item("stunned_root");
    // An integer member is simply shifted: StatValue is 2 on this row, so its raw value is 2 times
    // 4294967296.
    EXPECT_EQ(stats->StatValueF64().Raw, int64_t{2} << 32);
}

}  // namespace
}  // namespace Model::Configs
