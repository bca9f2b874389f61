// How every battle content row reads its members and resolves its references, id lists
// and child collections, shown on the stat, effect and alias rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "config/ConfigCreationConverter.h"
#include "config/ConfigRows.h"
#include "config/battle/ConfigRowMembers.h"
#include "FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

// Pins how a config row behaves: one member list drives its JSON reading and writing, references
// resolve through the manager's tables when first asked for, and id lists and child collections
// are kept once built. Fixture tests take rows from a manager over the content folder, and
// googletest builds that fixture anew for each test, so the read counts checked here start afresh.
// Other tests make rows in code; those need SetConfigManager before a non-empty key or a list can
// be resolved.
constexpr const char* kContent = EMBER_SOURCE_DIR "/tests/config/battle/data/content";

class RowPatternTest : public ::testing::Test {
protected:
    FixtureConfigManager manager{kContent};

    EffectStatsConfig& StatsRow(const std::string& key) { return *manager->EffectStatsTable()->Item(key); }
};

// A row whose list spells some JSON names otherwise than the members are called.
#define EMBER_SPELLED_MEMBERS(FIELD, REF, IDLIST) \
    FIELD(std::string, Key, "key")                \
    FIELD(int32_t, StatValue)                     \
    REF(StatConfig, StatId, StatTable, "stat")    \
    IDLIST(StatConfig, StatIds, StatTable, "stats")

// The last argument of a list entry is its JSON name. StatValue has none and is read and written
// under its member name, so both forms are covered by one row.
class SpelledConfig final : public IConfig {
    EMBER_CONFIG_ROW(SpelledConfig, "spelled", EMBER_SPELLED_MEMBERS)
};

// Expands the same list as the class, so accessors and declared members stay in step.
EMBER_CONFIG_DECLARATION(SpelledConfig, EMBER_SPELLED_MEMBERS)

TEST_F(RowPatternTest, ListedJsonNamesAreReadAndWrittenAsSpelledWhileMembersKeepTheirNames) {
    const std::vector<std::pair<std::string_view, std::string_view>> expected{
        {"key", "Key"}, {"StatValue", "StatValue"}, {"stat", "StatId"}, {"stats", "StatIds"}};
    // The pairs are collected in the order Members() gives them and compared as a sequence, so
    // reordering the member list fails the test as much as renaming an entry does.
    std::vector<std::pair<std::string_view, std::string_view>> declared;
    for (const auto& member : SpelledConfig::Declaration().Members()) {
        declared.emplace_back(member.JsonName, member.Name);
    }
    EXPECT_EQ(declared, expected);

    SpelledConfig row;
    // StatIdRef and StatIdsList look their rows up through the manager, so it has to be set before
    // they are called.
    row.SetConfigManager(manager.Manager());
    Meta::Utils::JsonConverters::ConfigCreationConverter creation(nullptr);
    const auto json =
        boost::json::parse(R"({"key": "k", "StatValue": 3, "stat": "stun", "stats": ["root", "stun"]})");
    SpelledConfig::Declaration().Read(row, json, creation);
    EXPECT_EQ(row.Key(), "k");
    EXPECT_EQ(row.StatValue(), 3);
    ASSERT_NE(row.StatIdRef(), nullptr);
    EXPECT_EQ(row.StatIdRef()->Key(), "stun");
    ASSERT_EQ(row.StatIdsList().size(), 2u);
    EXPECT_EQ(row.StatIdsList()[0]->Key(), "root");
    // Resolving the references above must leave no trace in what is written. Boost.JSON compares
    // objects without regard to member order, so this checks names and values, not the sequence in
    // which they are written.
    EXPECT_EQ(SpelledConfig::Declaration().Write(row), json);

    // The member's own name is no JSON name of it, beyond the letter case the reader ignores.
    SpelledConfig other;
    SpelledConfig::Declaration().Read(other, boost::json::parse(R"({"StatId": "stun", "STAT": "root"})"),
                                      creation);
    EXPECT_EQ(other.StatId(), std::optional<std::string>("root"));
}

TEST_F(RowPatternTest, MembersMatchByNameIgnoringCaseAndKeepDefaultsWhenMissing) {
    EXPECT_EQ(StatsRow("stunned_stun").StatValue(), 1);  // "statValue"
    EXPECT_EQ(StatsRow("orphan").StatValue(), 5);        // "StatValue"
    auto& lower = StatsRow("stunned_root");              // every member in lower camel case
    EXPECT_EQ(lower.Key(), "stunned_root");
    EXPECT_EQ(lower.EffectId(), "stunned");
    EXPECT_EQ(lower.StatValue(), 2);
    auto& blank = StatsRow("blank");  // no "StatValue"
    EXPECT_EQ(blank.StatValue(), 0);
    // A missing text member is null, an empty one is "".
    auto& nested = *manager->UnitParameterModifierNestedTable()->Item("fury_word");
    EXPECT_FALSE(nested.Format().has_value());
    EXPECT_FALSE(nested.Caption().has_value());
    EXPECT_EQ(blank.StatId(), std::optional<std::string>(""));
}

TEST_F(RowPatternTest, RowsKnowTheirTableAndManager) {
    auto& row = StatsRow("orphan");
    EXPECT_EQ(row.ConfigName(), "effectStats");
    EXPECT_EQ(row.ConfigManager(), manager.Manager());
    // A row made directly has no manager until it is given one, while rows taken from a table
    // already carry theirs.
    EXPECT_EQ(EffectStatsConfig().ConfigManager(), nullptr);
}

TEST_F(RowPatternTest, EmptyKeyIsNullWithoutLoadingTheTarget) {
    EXPECT_EQ(StatsRow("orphan").EffectIdRef(), nullptr);
    EXPECT_EQ(StatsRow("blank").StatIdRef(), nullptr);
    // Both lookups above met an empty key and must answer before the target table is touched; a
    // single load of either file would raise its count.
    EXPECT_EQ(manager.Reads("stat"), 0);
    EXPECT_EQ(manager.Reads("effect"), 0);
}

TEST_F(RowPatternTest, ReferenceResolvesToTheTargetRowOnce) {
    auto& row = StatsRow("stunned_stun");
    StatConfig* stun = row.StatIdRef();
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun, manager->StatTable()->Item("stun"));
    EXPECT_EQ(row.StatIdRef(), stun);
    // Three lookups cost one read: the first StatIdRef loads the table, then Item and the second
    // StatIdRef reuse it.
    EXPECT_EQ(manager.Reads("stat"), 1);
}

TEST_F(RowPatternTest, NotFoundStaysNullEvenAfterTheTableGainsTheRow) {
    auto& stray = StatsRow("stray");
    EXPECT_EQ(stray.EffectIdRef(), nullptr);
    EffectConfig late;
    late.SetKey("nowhere");
    manager->EffectTable()->Add("nowhere", &late);
    // The first null is remembered as the answer, so a target row has to be in its table before
    // the reference is first read.
    EXPECT_EQ(stray.EffectIdRef(), nullptr);
    // The table holds the address of a local row, and the manager outlives this test body, so the
    // entry is taken out before the row is destroyed.
    manager->EffectTable()->Remove("nowhere");
}

TEST_F(RowPatternTest, ATargetTableThatFailsToLoadIsRetriedOnTheNextRead) {
    // Fails one load only. Unlike a missing row, a failed load leaves no remembered answer: the
    // second StatIdRef reads the file again, which makes two reads, one failed and one good.
    manager.FailNextLoads("stat", 1);
    auto& row = StatsRow("stunned_stun");
    EXPECT_THROW(row.StatIdRef(), Ember::FormatException);
    StatConfig* stun = row.StatIdRef();
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->Key(), "stun");
    EXPECT_EQ(manager.Reads("stat"), 2);
}

TEST(RowWithoutManagerTest, EmptyKeysAreNullAndOthersAreAUsageError) {
    EffectStatsConfig row;
    row.SetKey("made_in_code");
    // An unset key and an empty one both give null before the manager is needed, so neither call
    // throws.
    EXPECT_EQ(row.EffectIdRef(), nullptr);
    row.SetStatId("");
    EXPECT_EQ(row.StatIdRef(), nullptr);

    row.SetEffectId("stunned");
    try {
        row.EffectIdRef();
        FAIL() << "expected an error";
    } catch (const Ember::InvalidOperationException& e) {
        // The message has to carry the table name, the row's key and the getter, which together
        // locate the failing reference.
        std::string message = e.what();
        EXPECT_NE(message.find("effectStats"), std::string::npos) << message;
        EXPECT_NE(message.find("made_in_code"), std::string::npos) << message;
        EXPECT_NE(message.find("EffectIdRef"), std::string::npos) << message;
    }
    EffectConfig effect;
    // Child collections have no empty-key shortcut: this effect has no key either, and Stats()
    // still throws without a manager.
    EXPECT_THROW(effect.Stats(), Ember::InvalidOperationException);
}

TEST_F(RowPatternTest, IdListsSkipEmptyAndUnknownKeysAndKeepDuplicates) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {{"stun", "", "missing", "root"}, {"stun", "root"}},
        {{"root", "stun", "root"}, {"root", "stun", "root"}},
        {{"missing", ""}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        StatAliasConfig alias;
        alias.SetConfigManager(manager.Manager());
        alias.SetControlStats(c.keys);
        std::vector<std::string> got;
        for (const auto* stat : alias.ControlStatsList()) got.push_back(stat->Key());
        EXPECT_EQ(got, c.expected);
        // Equal addresses show that the second call hands back the stored list instead of building
        // another.
        EXPECT_EQ(&alias.ControlStatsList(), &alias.ControlStatsList());
    }
}

TEST_F(RowPatternTest, AnEmptyIdListResultIsCached) {
    StatAliasConfig alias;
    alias.SetConfigManager(manager.Manager());
    alias.SetControlStats(std::vector<std::string>{"late"});
    EXPECT_TRUE(alias.ControlStatsList().empty());
    StatConfig late;
    late.SetKey("late");
    manager->StatTable()->Add("late", &late);
    // An empty result counts as an answer too, so the row added for "late" is not picked up
    // afterwards.
    EXPECT_TRUE(alias.ControlStatsList().empty());
    manager->StatTable()->Remove("late");
}

TEST_F(RowPatternTest, AnAbsentIdListNamesTheRowAndMember) {
    StatAliasConfig alias;
    alias.SetConfigManager(manager.Manager());
    try {
        // ControlStats was never set, which differs from an empty list: {} yields no rows, while
        // an absent list throws even though a manager is present.
        alias.ControlStatsList();
        FAIL() << "expected an error";
    } catch (const Ember::InvalidOperationException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("statAlias"), std::string::npos) << message;
        EXPECT_NE(message.find("ControlStatsList"), std::string::npos) << message;
    }
    EXPECT_THROW(alias.IsControlStat("stun"), Ember::InvalidOperationException);
}

TEST_F(RowPatternTest, ChildrenAreTakenByIdentityInFileOrder) {
    auto* stunned = manager->EffectTable()->Item("stunned");
    std::vector<std::string> keys;
    for (const auto* stat : stunned->Stats()) keys.push_back(stat->Key());
    // "orphan" has an empty parent id, "stray" names no effect, "blank" names another key.
    EXPECT_EQ(keys, (std::vector<std::string>{"stunned_stun", "stunned_root", "stunned_stun_again"}));
    EXPECT_EQ(&stunned->Stats(), &stunned->Stats());
    // A private cache named in the file is no member: "Stats" there is not read.
    EXPECT_TRUE(manager->EffectTable()->Item("lonely")->Stats().empty());
}

}  // namespace
}  // namespace Model::Configs
