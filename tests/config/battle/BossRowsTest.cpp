// Boss rows: levels, damage tiers, damage caps by army power and the fixed unit answers.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/ConfigRows.h"
#include "config/JsonFixtureRegistry.h"
#include "FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

constexpr const char* kBoss = EMBER_SOURCE_DIR "/tests/config/battle/data/boss";

class BossRowsTest : public ::testing::Test {
protected:
    // The row is dereferenced unchecked, so the key has to exist in the boss table.
    BossConfig& Boss(const char* key) { return *manager->BossTable()->Item(key); }

    FixtureConfigManager manager{kBoss};
};

TEST_F(BossRowsTest, DamageIsCappedByTheLastThresholdThePowerReaches) {
    using Result = BossConfig::BossDamageValidationResult;
    // For power 1999 the thresholds in order are 0, 1000 and 2000; the last one reached is 1000,
    // so its cap of 80 applies. A damage equal to the cap passes and one more fails. At power 499
    // neither of the tied thresholds of 500 is reached, so the first one's cap of 10 holds.
    struct Case {
        const char* boss;
        int32_t damage;
        int32_t power;
        Result expected;
    };
    // "caps" is listed 2000, 0, 1000 with caps 120, 50, 80.
    const std::vector<Case> cases{
        {"golem", 0, 500, {true, 50}},
        {"golem", 80, 1000, {true, 80}},
        {"golem", 81, 1000, {false, 80}},
        {"golem", 80, 1999, {true, 80}},
        {"golem", 120, 5000, {true, 120}},
        {"golem", 121, 5000, {false, 120}},
        {"golem", 0, -1, {true, 50}},  // the first threshold's own MaxPower is never compared
        {"single", 100, 10, {true, 100}},
        {"nocap", 0, 1000, Result::NotFound},
        {"unknown", 0, 1000, Result::NotFound},
        {"emptyset", 0, 1000, Result::NotFound},
        // Two thresholds of MaxPower 500: the later in file order is the one that applies.
        {"tied", 40, 600, {true, 40}},
        {"tied", 10, 499, {true, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Boss(c.boss).ValidateDamage(c.damage, c.power), c.expected)
            << c.boss << " damage " << c.damage << " power " << c.power;
    }
    // The "not found" answer is an ordinary value: it compares equal to damage refused under a cap
    // of zero, so the two cannot be told apart by comparison.
    EXPECT_EQ(Result::NotFound, Result(false, 0));
}

// The sort has to be stable. The two "golem_200" rewards tie, and an unstable sort could swap them
// and change which reward stands at a given index.
TEST_F(BossRowsTest, ThresholdsAndRewardsAreSortedKeepingFileOrderAmongEqualOnes) {
    std::vector<std::string> thresholds;
    for (const auto* t : manager->BossDamageThresholdTable()->Item("caps")->Thresholds()) thresholds.push_back(t->Key());
    // "Caps_5" names a set that differs only in letter case: no member.
    EXPECT_EQ(thresholds, (std::vector<std::string>{"caps_0", "caps_1000", "caps_2000"}));
    auto* empty = manager->BossDamageThresholdTable()->Item("empty");
    EXPECT_TRUE(empty->Thresholds().empty());
    // The getter returns the same stored list on both calls, also for a set without members.
    EXPECT_EQ(&empty->Thresholds(), &empty->Thresholds());

    std::vector<std::string> rewards;
    for (const auto* r : Boss("golem").BattleRewards()) rewards.push_back(r->Key());
    EXPECT_EQ(rewards, (std::vector<std::string>{"golem_100", "golem_200_first", "golem_200_second", "golem_300"}));
    EXPECT_EQ(Boss("golem").BattleRewards()[1]->SoftReward(), 21);
    EXPECT_TRUE(Boss("nocap").BattleRewards().empty());
}

// The collections are keyed by level but keep the file's order, so code that walks them must not
// expect ascending levels. Item(1) means level 1 and not the second entry.
TEST_F(BossRowsTest, LevelsAreTheBossOwnRowsByLevel) {
    const BossConfig& golem = Boss("golem");
    EXPECT_EQ(golem.MaxLevel(), 3);
    std::vector<int32_t> levels;
    for (auto&& entry : golem.Levels()) levels.push_back(entry.first);
    EXPECT_EQ(levels, (std::vector<int32_t>{2, 1, 3}));  // file order
    EXPECT_EQ(golem.Levels().Item(1), manager->BossLevelTable()->Item("golem_1"));
    EXPECT_EQ(golem.LevelStats().Count(), 3);
    // LevelStats() exposes the same row objects through their stats interface, so the cast is
    // needed to compare the addresses.
    EXPECT_EQ(golem.LevelStats().Item(3), static_cast<IUnitStats*>(manager->BossLevelTable()->Item("golem_3")));

    // A boss without level rows has a maximum level of 0 and empty collections; nothing throws.
    const BossConfig& none = Boss("nocap");
    EXPECT_EQ(none.MaxLevel(), 0);
    EXPECT_EQ(none.Levels().Count(), 0);
    EXPECT_EQ(none.LevelStats().Count(), 0);
}

TEST_F(BossRowsTest, ALevelGivenTwiceFailsEveryDerivedGetterOnEveryCall) {
    const BossConfig& twice = Boss("twice");
    // The second pass shows that a failed build leaves nothing half-filled behind: a later call
    // must throw again and not return partial data. Even the getters for rewards and ability
    // descriptions fail, although the duplicate is among the levels.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THROW((void)twice.Levels(), Ember::ArgumentException);
        EXPECT_THROW((void)twice.LevelStats(), Ember::ArgumentException);
        EXPECT_THROW((void)twice.MaxLevel(), Ember::ArgumentException);
        EXPECT_THROW((void)twice.BattleRewards(), Ember::ArgumentException);
        EXPECT_THROW((void)twice.BossAbilityInfos(), Ember::ArgumentException);
    }
}

TEST_F(BossRowsTest, ABossLevelHasFixedStatsAndItsOwnPlaceholderAttack) {
    const BossLevelConfig& level = *manager->BossLevelTable()->Item("golem_2");
    // Health, Count and Attack in the file are not members of a boss level.
    EXPECT_EQ(level.Health(), INT32_MAX);
    EXPECT_EQ(level.Count(), 1);
    EXPECT_EQ(level.Attack(), 0);
    EXPECT_EQ(level.Power(), 0);
    EXPECT_EQ(level.MaxAttackers(), 0);
    EXPECT_EQ(level.AttackRange(), 0.0f);
    EXPECT_EQ(level.ActiveAbility(), nullptr);
    EXPECT_EQ(level.Level(), 2);
    IAbility* placeholder = level.DefaultAbility();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NE(dynamic_cast<AbilityFakeConfig*>(placeholder), nullptr);
    // A level keeps one placeholder and returns it on each call, while another level has a
    // different one. Code may therefore tell levels apart by this pointer.
    EXPECT_EQ(level.DefaultAbility(), placeholder);
    EXPECT_NE(manager->BossLevelTable()->Item("golem_1")->DefaultAbility(), placeholder);
    EXPECT_EQ(level.ToString(), "Key: golem_2");
    // A row without a key must still print, with nothing after the label.
    BossLevelConfig unnamed;
    EXPECT_EQ(unnamed.ToString(), "Key: ");
}

TEST_F(BossRowsTest, ALevelKeepsTheAbilitiesThatResolveWithTheirRows) {
    const BossLevelConfig& level = *manager->BossLevelTable()->Item("golem_1");
    auto* smash = (*manager->AbilityTable())["smash"];
    auto* roar = (*manager->AbilityTable())["roar"];
    // The two lists run in parallel: entry i of Abilities() belongs to entry i of BossAbilities().
    // An ability that does not resolve has to be left out of both, or cooldowns would be read from
    // the wrong row.
    EXPECT_EQ(level.Abilities(), (std::vector<IAbility*>{smash, roar}));
    std::vector<std::string> rows;
    for (const auto* row : level.BossAbilities()) rows.push_back(row->Key());
    EXPECT_EQ(rows, (std::vector<std::string>{"golem_1_smash", "golem_1_roar"}));
    EXPECT_EQ(level.BossAbilities()[0]->StartCooldownInSeconds(), 4);
}

TEST_F(BossRowsTest, AbilityInfosAreFoundByIdentityOfTheDescriptionRow) {
    const BossConfig& golem = Boss("golem");
    auto* smash = manager->AbilityInfoTable()->Item("smash");
    auto* roar = manager->AbilityInfoTable()->Item("roar");
    EXPECT_EQ(golem.BossAbilityInfos().size(), 2u);
    EXPECT_EQ(golem.GetBossAbilityInfo(roar), manager->BossAbilityInfoTable()->Item("golem_roar"));
    EXPECT_EQ(golem.GetBossAbilityInfo(smash)->Key(), "golem_smash");
    // An equal key is not enough: the lookup compares addresses, so this copy is not found. A miss
    // gives null instead of an exception, as it does for a boss without descriptions.
    AbilityInfoConfig lookalike;
    lookalike.SetKey("smash");
    EXPECT_EQ(golem.GetBossAbilityInfo(&lookalike), nullptr);
    EXPECT_EQ(Boss("nocap").GetBossAbilityInfo(smash), nullptr);
}

TEST_F(BossRowsTest, ABossAnswersItsFixedUnitMembersWhateverTheFileSays) {
    const BossConfig& golem = Boss("golem");
    EXPECT_EQ(golem.SquadInfoName(), golem.Name());
    EXPECT_EQ(golem.SquadInfoName(), "golem_name");
    EXPECT_EQ(golem.FactionId(), "");
    EXPECT_EQ(golem.RarityId(), std::nullopt);
    EXPECT_EQ(golem.RarityIdRef(), nullptr);
    EXPECT_EQ(golem.Order(), 1);
    EXPECT_EQ(golem.AttackType(), "Melee");
    EXPECT_EQ(golem.KillReward(), 0);
    EXPECT_TRUE(golem.IsNavigationStatic());
    EXPECT_FALSE(golem.IsEngagementMovement());
    EXPECT_EQ(golem.NavigationPriority(), 0);
    // The remaining members are read through the interface, as code that handles units of
    // different types would read them.
    const IUnit& unit = golem;
    EXPECT_EQ(unit.SquadType(), Meta::Army::SquadType::BOSS);
    // Pins the enum's number, so inserting a value before BOSS fails here.
    EXPECT_EQ(static_cast<int>(unit.SquadType()), 2);
    EXPECT_EQ(unit.IconRef(), nullptr);
    EXPECT_EQ(unit.MaxLevel(), 3);
}

TEST(BossFullNameTest, NameAndDescriptionAreJoinedByOneSpace) {
    // This registry holds its tables and texts in memory, so the test needs no data folder. Names
    // and descriptions are keys into Texts, which supplies the words to be joined.
    Testing::JsonFixtureRegistry registry;
    registry.Files["boss"] = R"({"a": {"Key": "a", "Name": "n", "Description": "d"},
                                 "b": {"Key": "b", "Name": "n", "Description": "e"}})";
    registry.Files["localization"] = R"({"n": {"Key": "n", "Value": "n"}, "d": {"Key": "d", "Value": "d"},
                                         "e": {"Key": "e", "Value": "e"}})";
    registry.Texts = {{"n", "Ash Golem"}, {"d", "the Smoulderer"}, {"e", ""}};
    EXPECT_EQ(registry.BossTable()->Item("a")->GetFullName(), "Ash Golem the Smoulderer");
    // The space is added even when the description's text is empty, so the full name ends in a
    // blank.
    EXPECT_EQ(registry.BossTable()->Item("b")->GetFullName(), "Ash Golem ");
}

}  // namespace
}  // namespace Model::Configs
