// Chest and drop-set rows: the nested rarity and item lists, the card chest's ordered steps,
// and the members each row reads.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/ModifierRandomConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/CardChestConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "config/economy/HeroChestConfig.h"
#include "config/economy/HeroChestNestedConfig.h"
#include "config/economy/HeroDropSetConfig.h"
#include "config/economy/HeroDropSetNestedConfig.h"
#include "config/economy/IdleChestConfig.h"
#include "config/economy/LuckyChestSequenceConfig.h"
#include "config/economy/ResourceConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopChestNestedConfig.h"
#include "config/economy/TroopsDropSetConfig.h"
#include "config/economy/TroopsDropSetNestedConfig.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

// No files: every table a test does not set is empty.
constexpr const char* kEmpty = EMBER_SOURCE_DIR "/tests/config/no-such-folder";

// Turns a list of row pointers into their keys in the same order, so that a list's content and
// order can be checked in one comparison with readable output on failure. Each pointer is
// dereferenced, so the list must hold no nulls.
template <typename Row>
std::vector<std::string> KeysOf(const std::vector<Row*>& rows) {
    std::vector<std::string> keys;
    for (const Row* row : rows)
        keys.push_back(row->Key());
    return keys;
}

// Tests call SetTable on the fixture manager with a dot, and reach the tables through its arrow or
// star operator. A table's text is set before the first lookup that needs it.
class ChestRowsTest : public ::testing::Test {
protected:
    FixtureConfigManager manager{kEmpty};
};

// The list is filtered by owner, then ordered by OpenNumber from high to low, with equal numbers
// left in file order. From zero(0), fiveA(5), other(9) and fiveB(5), "other" drops out because it
// belongs to "silver", and fiveA, fiveB, zero remain.
TEST_F(ChestRowsTest, CardChestStepsAreOrderedByDescendingOpenNumberKeepingFileOrder) {
    manager.SetTable("cardChest", R"({"bronze": {"Key": "bronze", "Stars": 1}, "bare": {"Key": "bare"}})");
    manager.SetTable("cardChestSequence", R"({
        "zero": {"Key": "zero", "OpenNumber": 0, "CardChestId": "bronze"},
        "fiveA": {"Key": "fiveA", "OpenNumber": 5, "CardChestId": "bronze"},
        "other": {"Key": "other", "OpenNumber": 9, "CardChestId": "silver"},
        "fiveB": {"Key": "fiveB", "OpenNumber": 5, "CardChestId": "bronze"}})");
    const CardChestConfig& bronze = *manager->CardChestTable()->operator[]("bronze");

    const auto& steps = bronze.SequenceDesc();
    EXPECT_EQ(KeysOf(steps), (std::vector<std::string>{"fiveA", "fiveB", "zero"}));
    // The list points at the sequence table's own rows and holds no copies.
    EXPECT_EQ(steps[0], manager->CardChestSequenceTable()->operator[]("fiveA"));
    // A second call returns the same vector object, so the list is built once and kept. This also
    // lets callers hold the reference between calls.
    EXPECT_EQ(&bronze.SequenceDesc(), &steps);
    // A chest that no step names gets an empty list, not an error.
    EXPECT_TRUE(manager->CardChestTable()->operator[]("bare")->SequenceDesc().empty());
}

// Covers a load that fails while the list is being built. The failure must leave nothing behind,
// or a later call would return an empty or partial list as if it were finished.
TEST_F(ChestRowsTest, CardChestStepsAreKeptOnlyOnceComplete) {
    manager.SetTable("cardChest", R"({"bronze": {"Key": "bronze"}})");
    manager.SetTable("cardChestSequence",
                     R"({"one": {"Key": "one", "OpenNumber": 1, "CardChestId": "bronze"}})");
    const CardChestConfig& bronze = *manager->CardChestTable()->operator[]("bronze");
    // This is armed after the chest row has been fetched and before its steps are first asked for.
    // The sequence table is loaded only by that first request, so the failure comes out of
    // SequenceDesc.
    manager.FailNextLoads("cardChestSequence", 1);

    EXPECT_THROW(bronze.SequenceDesc(), Ember::FormatException);
    // The single failure is used up, so this call loads the table again and builds the full list.
    EXPECT_EQ(KeysOf(bronze.SequenceDesc()), std::vector<std::string>{"one"});
}

TEST_F(ChestRowsTest, DropAlgorithmConstantsAndTextAsWritten) {
    EXPECT_EQ(TroopChestConfig::DropAlgorithmAll, "All");
    EXPECT_EQ(TroopChestConfig::DropAlgorithmUnlockedOnly, "UnlockedOnly");
    manager.SetTable("troopChest",
                     R"({"lower": {"Key": "lower", "DropAlgorithm": "all"}, "none": {"Key": "none"}})");
    // The text is returned as written and is not matched to a constant. "all" differs from
    // DropAlgorithmAll, which is "All", so an exact comparison between the two is false.
    EXPECT_EQ(manager->TroopChestTable()->operator[]("lower")->DropAlgorithm(), "all");
    // A missing member is nullopt, which keeps "not given" apart from any text.
    EXPECT_EQ(manager->TroopChestTable()->operator[]("none")->DropAlgorithm(), std::nullopt);
}

// Every nested list: the nested rows whose owner reference is this very parent, in the nested
// file's order; a row naming no parent, or another one, is in no list.
TEST_F(ChestRowsTest, NestedListsHoldTheNestedTablesOwnRowsInFileOrder) {
    manager.SetTable("troopChest", R"({"c": {"Key": "c"}, "d": {"Key": "d"}})");
    // The four nested tables share one layout: c2, lost, d1, c1. Since c2 stands before c1, a list
    // sorted by key would fail, and d1 between them shows that rows of one parent need not be
    // adjacent. Here "lost" names a chest that does not exist.
    manager.SetTable("troopChestNested", R"({
        "c2": {"Key": "c2", "RewardTroopChestId": "c"}, "lost": {"Key": "lost", "RewardTroopChestId": "gone"},
        "d1": {"Key": "d1", "RewardTroopChestId": "d"}, "c1": {"Key": "c1", "RewardTroopChestId": "c"}})");
    manager.SetTable("heroChest", R"({"c": {"Key": "c"}, "d": {"Key": "d"}})");
    // In this table "lost" has no owner member at all.
    manager.SetTable("heroChestNested", R"({
        "c2": {"Key": "c2", "RewardHeroChestId": "c"}, "lost": {"Key": "lost"},
        "d1": {"Key": "d1", "RewardHeroChestId": "d"}, "c1": {"Key": "c1", "RewardHeroChestId": "c"}})");
    manager.SetTable("troopsDropSet", R"({"c": {"Key": "c"}, "d": {"Key": "d"}})");
    // Owner keys are matched with their case: "C" is not the drop set "c", so this row belongs to
    // no list.
    manager.SetTable("troopsDropSetNested", R"({
        "c2": {"Key": "c2", "DropSetId": "c"}, "lost": {"Key": "lost", "DropSetId": "C"},
        "d1": {"Key": "d1", "DropSetId": "d"}, "c1": {"Key": "c1", "DropSetId": "c"}})");
    manager.SetTable("heroDropSet", R"({"c": {"Key": "c"}, "d": {"Key": "d"}})");
    manager.SetTable("heroDropSetNested", R"({
        "c2": {"Key": "c2", "DropSetId": "c"}, "lost": {"Key": "lost", "DropSetId": ""},
        "d1": {"Key": "d1", "DropSetId": "d"}, "c1": {"Key": "c1", "DropSetId": "c"}})");

    // Wraps the calls for one parent and nested table pair, so that four sets of unrelated row
    // types can go through the same checks.
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(const std::string&)> keys;
        // The row types differ from case to case, so addresses are passed as const void*. front()
        // needs a list that is not empty, which holds for parent "c".
        std::function<const void*(const std::string&)> firstOfC;
        std::function<const void*(const std::string&)> nestedRow;
    };
    // The functions below capture this reference and not a copy, so they are valid only while the
    // fixture's manager lives.
    auto& m = *manager;
    const std::vector<Case> cases{
        {"troop chest",
         [&](const std::string& k) { return KeysOf(m.TroopChestTable()->operator[](k)->RarityDropList()); },
         [&](const std::string& k) { return m.TroopChestTable()->operator[](k)->RarityDropList().front(); },
         [&](const std::string& k) { return m.TroopChestNestedTable()->operator[](k); }},
        {"hero chest",
         [&](const std::string& k) { return KeysOf(m.HeroChestTable()->operator[](k)->RarityDropList()); },
         [&](const std::string& k) { return m.HeroChestTable()->operator[](k)->RarityDropList().front(); },
         [&](const std::string& k) { return m.HeroChestNestedTable()->operator[](k); }},
        {"troop drop set",
         [&](const std::string& k) { return KeysOf(m.TroopsDropSetTable()->operator[](k)->Items()); },
         [&](const std::string& k) { return m.TroopsDropSetTable()->operator[](k)->Items().front(); },
         [&](const std::string& k) { return m.TroopsDropSetNestedTable()->operator[](k); }},
        {"hero drop set",
         [&](const std::string& k) { return KeysOf(m.HeroDropSetTable()->operator[](k)->Items()); },
         [&](const std::string& k) { return m.HeroDropSetTable()->operator[](k)->Items().front(); },
         [&](const std::string& k) { return m.HeroDropSetNestedTable()->operator[](k); }},
    };
    for (const Case& c : cases) {
        // All cases run the same lines, so the trace adds the case name to a failure message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.keys("c"), (std::vector<std::string>{"c2", "c1"}));
        EXPECT_EQ(c.keys("d"), std::vector<std::string>{"d1"});
        // Equal keys alone would also pass for copies. This check requires the first entry to be
        // the nested table's own row.
        EXPECT_EQ(c.firstOfC("c"), c.nestedRow("c2"));
    }
}

// Sets one small row per table and follows the references between them. The key "i" appears in
// three tables, which works because a key is looked up within its own table.
TEST_F(ChestRowsTest, RowsReadTheirMembersAndResolveTheirReferences) {
    // The spelling of the key member differs by table: rarity, troops, hero and modifierRandom use
    // "key" here, the others "Key".
    manager.SetTable("rarity", R"({"rare": {"key": "rare"}})");
    manager.SetTable("troops", R"({"wolf": {"key": "wolf"}})");
    manager.SetTable("hero", R"({"knight": {"key": "knight"}})");
    manager.SetTable("resource", R"({"art": {"Key": "art"}})");
    manager.SetTable("modifierRandom", R"({"lucky": {"key": "lucky"}})");
    manager.SetTable("troopChest", R"({"c": {"Key": "c"}})");
    manager.SetTable("troopsDropSet", R"({"s": {"Key": "s"}})");
    manager.SetTable("heroDropSet", R"({"h": {"Key": "h"}})");
    manager.SetTable("troopChestNested",
                     R"({"n": {"Key": "n", "RewardTroopChestId": "c", "TroopDropSetId": "s",
        "RarityId": "rare", "Weight": 7}})");
    manager.SetTable("troopsDropSetNested",
                     R"({"i": {"Key": "i", "DropSetId": "s", "TroopsId": "wolf", "Weight": 3, "Stars": 2}})");
    manager.SetTable(
        "heroDropSetNested",
        R"({"i": {"Key": "i", "DropSetId": "h", "HeroId": "knight", "Weight": 4, "Shards": 10}})");
    manager.SetTable("cardChest", R"({"b": {"Key": "b", "Stars": 2, "ResourceId": "art"}})");
    manager.SetTable("cardChestSequence", R"({"q": {"Key": "q", "OpenNumber": 3, "CardChestId": "b",
        "TroopChestId": "c", "PriceSoft": 900}})");
    manager.SetTable("luckyChestSequence", R"({"l": {"Key": "l", "OpenNumber": 5, "LuckyPointsPrice": 150,
        "TroopChestId": "c", "LuckyModifierId": "lucky"}})");
    manager.SetTable("idleChest", R"({"i": {"Key": "i", "CampaignLevel": 4, "SoftMax": 10, "SoftHour": 2,
        "HardMax": 3, "HardHour": 1}})");
    auto& m = *manager;

    // This row has three references into three different tables. Each is compared with a lookup in
    // its own target table, so resolving a key in the wrong table fails.
    const TroopChestNestedConfig& rarity = *m.TroopChestNestedTable()->operator[]("n");
    EXPECT_EQ(rarity.RewardTroopChestIdRef(), m.TroopChestTable()->operator[]("c"));
    EXPECT_EQ(rarity.TroopDropSetIdRef(), m.TroopsDropSetTable()->operator[]("s"));
    EXPECT_EQ(rarity.RarityIdRef(), m.RarityTable()->operator[]("rare"));
    EXPECT_EQ(rarity.Weight(), 7);
    const TroopsDropSetNestedConfig& troop = *m.TroopsDropSetNestedTable()->operator[]("i");
    EXPECT_EQ(troop.TroopsIdRef(), m.TroopsTable()->operator[]("wolf"));
    EXPECT_EQ(troop.Weight(), 3);
    EXPECT_EQ(troop.Stars(), 2);
    const HeroDropSetNestedConfig& hero = *m.HeroDropSetNestedTable()->operator[]("i");
    EXPECT_EQ(hero.HeroIdRef(), m.HeroTable()->operator[]("knight"));
    EXPECT_EQ(hero.Shards(), 10);
    const CardChestConfig& card = *m.CardChestTable()->operator[]("b");
    EXPECT_EQ(card.Stars(), 2);
    EXPECT_EQ(card.ResourceIdRef(), m.ResourceTable()->operator[]("art"));
    // The step is taken from the chest's list and not from its table, which also checks the link
    // from step to chest. "q" is the only step of chest "b", so front() is that row.
    const CardChestSequenceConfig& step = *card.SequenceDesc().front();
    EXPECT_EQ(step.TroopChestIdRef(), m.TroopChestTable()->operator[]("c"));
    EXPECT_EQ(step.PriceSoft(), 900);
    const LuckyChestSequenceConfig& lucky = *m.LuckyChestSequenceTable()->operator[]("l");
    EXPECT_EQ(lucky.LuckyPointsPrice(), 150);
    EXPECT_EQ(lucky.LuckyModifierIdRef(), m.ModifierRandomTable()->operator[]("lucky"));
    const IdleChestConfig& idle = *m.IdleChestTable()->operator[]("i");
    // The five values 4, 10, 2, 3 and 1 all differ, so two swapped getters show up. The braces do
    // not allow narrowing, so a getter returning a wider type than int32_t would not compile.
    EXPECT_EQ(std::vector<int32_t>(
                  {idle.CampaignLevel(), idle.SoftMax(), idle.SoftHour(), idle.HardMax(), idle.HardHour()}),
              std::vector<int32_t>({4, 10, 2, 3, 1}));
}

}  // namespace
}  // namespace Model::Configs
