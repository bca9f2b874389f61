/*
 * Checks the editable auto test assets: how they turn into the battle's fixed-point data, how
 * units copy, how bonuses add up, how fixtures and runs order their tests, and how the JSON files
 * are read. An asset is filled by hand or read by ReadBattleAutoTest(), and ToData() makes the
 * data object that fits its kind. The tests share no state; the one that loads a folder writes its
 * own files and removes them.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "client/battle/autotests/BattleAutoTest.h"
#include "client/battle/autotests/ConstAttackModifier.h"

namespace Client::Tests {
namespace {

using Battle::CharacterGroup;

std::shared_ptr<const BattleAutoTest> Named(const std::string& name) {
    auto test = std::make_shared<BattleAutoTest>();
    test->Name = name;
    return test;
}

std::vector<std::string> NamesOf(const BattleAutoTestList& tests) {
    std::vector<std::string> names;
    for (const auto& test : tests) names.push_back(test->Name);
    return names;
}

TEST(BattleAutoTestAssets, ToDataTruncatesFloatsAndKeepsTheEditorOrder) {
    BattleAutoTest test;
    BattleAutoTestUnit unit;
    unit.Id = "1";
    unit.UnitKey = "footman";
    unit.Level = 3;
    unit.Group = CharacterGroup::Enemy;
    unit.Position = {1.5F, 0.0F, -0.1F};
    unit.CreationDelay = 0.1F;
    unit.DefaultAbility = {0.3F, std::string("2")};
    // Added out of alphabetical order, so a container sorted by key would be noticed below.
    unit.SpecialAbilities.Add("zeta", {1.0F, std::nullopt});
    unit.SpecialAbilities.Add("alpha", {2.0F, std::string("3")});
    unit.Modifiers.push_back({0.25F, true, false, true, false});
    unit.Talent = "t1";
    test.Units.push_back(unit);
    test.PlayerHeroCollections.push_back({std::string("c1"), 2, 10.5F, 3.0F});
    test.TimeScale = 2.0F;
    test.IsCameraSet = true;
    test.ZoomValue = 4.0F;
    test.CameraPosition = {1.0F, 2.0F, 3.0F};

    const auto data = test.ToData();
    ASSERT_EQ(data->Mode(), Meta::Modes::BattleMode::AutoTest);
    ASSERT_TRUE(data->Units);
    const Battle::BattleAutoTestUnitData& u = data->Units->at(0);
    EXPECT_EQ(u.Id, "1");
    EXPECT_EQ(u.Group, CharacterGroup::Enemy);
    // The float times 2^32, truncated toward zero.
    EXPECT_EQ(u.Position.X().Raw, 6442450944);
    // The expected value is worked out from the float, because 0.1F is slightly more than a tenth:
    // times 2^32 it gives 429496736, while an exact tenth would give 429496729.
    EXPECT_EQ(u.Position.Z().Raw, static_cast<int64_t>(-0.1F * 4294967296.0F));
    EXPECT_EQ(u.CreationDelay.Raw, static_cast<int64_t>(0.1F * 4294967296.0F));
    EXPECT_EQ(u.DefaultAbility->Cooldown.Raw, static_cast<int64_t>(0.3F * 4294967296.0F));
    EXPECT_EQ(u.DefaultAbility->TargetId, "2");
    std::vector<std::string> keys;
    for (const auto& [key, settings] : *u.SpecialAbilities) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha"}));
    ASSERT_EQ(u.Modifiers.size(), 1U);
    EXPECT_EQ(u.Modifiers[0].DelayFromStart.Raw, 1073741824);
    EXPECT_TRUE(u.Modifiers[0].GodMode);
    EXPECT_TRUE(u.Modifiers[0].NoDamageDefaultAbility);
    EXPECT_EQ(u.Talent, "t1");
    ASSERT_EQ(data->PlayerHeroCollections.size(), 1U);
    // The bonus becomes fixed-point, 10.5 * 4294967296, while the time scale and the camera below
    // stay floats.
    EXPECT_EQ(data->PlayerHeroCollections[0].HealthBonus.Raw, 45097156608);
    EXPECT_FLOAT_EQ(data->TimeScale, 2.0F);
    EXPECT_TRUE(data->IsCameraSet);
    EXPECT_FLOAT_EQ(data->CameraPosition.Z, 3.0F);
}

TEST(BattleAutoTestAssets, BossTestFillsOnlyBossData) {
    BattleAutoTestBoss boss;
    boss.PlayerAbilityCooldown = 2.5F;
    boss.AutoUsePlayerAbility = true;
    const auto data = boss.ToData();
    // ToData() returns a pointer to the base type, so the cast shows that a boss test made the
    // boss kind of data.
    const auto* bossData = dynamic_cast<const Battle::BattleAutoTestDataBoss*>(data.get());
    ASSERT_NE(bossData, nullptr);
    EXPECT_EQ(bossData->PlayerAbilityCooldown.Raw, 10737418240);
    EXPECT_TRUE(bossData->AutoUsePlayerAbility);

    Battle::BattleAutoTestData plain;
    try {
        boss.FillData(plain);
        FAIL() << "a boss test filled plain data";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("Invalid data, not a BattleAutoTestDataBoss"), std::string::npos);
    }
}

TEST(BattleAutoTestAssets, UnitCopyIsDeepAndNotDuplicatedAgain) {
    BattleAutoTestUnit unit;
    unit.UnitKey = "footman";
    unit.SpecialAbilities.Add("a", {1.0F, std::nullopt});
    unit.Foldout = false;
    unit.DuplicateCount = 5;
    unit.DuplicatePositionOffset = 3.0F;
    // Copying keeps settings such as Foldout but sets the duplicate count and offset back to 1, so
    // a copy of a unit marked for 5 duplicates does not ask for 5 more.
    BattleAutoTestUnit copy(unit);
    // Changes the source after the copy; the copy's count staying at 1 shows that it has its own
    // map.
    unit.SpecialAbilities.Add("b", {1.0F, std::nullopt});
    EXPECT_EQ(copy.SpecialAbilities.Count(), 1);
    EXPECT_FALSE(copy.Foldout);
    EXPECT_EQ(copy.DuplicateCount, 1);
    EXPECT_FLOAT_EQ(copy.DuplicatePositionOffset, 1.0F);
}

TEST(BattleAutoTestAssets, TotalBonusSumsOneSide) {
    BattleAutoTest test;
    test.PlayerHeroCollections = {{std::string("a"), 1, 10.0F, 1.0F}, {std::string("b"), 1, 5.0F, 2.0F}};
    test.EnemyHeroCollections = {{std::string("c"), 1, 7.0F, 3.0F}};
    // The pair holds health first, then attack: 10 + 5 = 15 and 1 + 2 = 3.
    EXPECT_EQ(test.GetTotalBonus(CharacterGroup::Player), std::make_pair(15.0F, 3.0F));
    EXPECT_EQ(test.GetTotalBonus(CharacterGroup::Enemy), std::make_pair(7.0F, 3.0F));
    EXPECT_EQ(test.PlayerHeroCollections[0].ToString(), "a 1lvl (10% hp, 1% atk)");
}

TEST(BattleAutoTestAssets, FixtureTestsAreDepthFirstAndNeedTheirOwnArray) {
    auto inner = std::make_shared<BattleAutoTestFixture>(BattleAutoTestList{Named("c")},
                                                         std::vector<std::shared_ptr<const BattleAutoTestFixture>>{});
    auto middle = std::make_shared<BattleAutoTestFixture>(
        BattleAutoTestList{Named("b")}, std::vector<std::shared_ptr<const BattleAutoTestFixture>>{inner, nullptr});
    auto noArray = std::make_shared<BattleAutoTestFixture>(
        std::nullopt, std::vector<std::shared_ptr<const BattleAutoTestFixture>>{inner});
    BattleAutoTestFixture root(BattleAutoTestList{Named("a")}, {middle, noArray, inner});
    // The root's "a" comes first, then middle with "b" and its inner "c"; the null child is
    // skipped. noArray yields nothing, not even its child's "c", and the last "c" is inner listed
    // a second time, since repeats are kept.
    EXPECT_EQ(NamesOf(root.Tests()), (std::vector<std::string>{"a", "b", "c", "c"}));
    EXPECT_TRUE(noArray->Tests().empty());
}

TEST(BattleAutoTestAssets, RunStepsThroughItsTestsOnce) {
    BattleAutoTestRun run(BattleAutoTestList{Named("a"), Named("b")});
    // The run starts before its first test, so NextTest() must be called once before there is a
    // current one.
    EXPECT_EQ(run.CurrentTest(), nullptr);
    ASSERT_TRUE(run.NextTest());
    EXPECT_EQ(run.CurrentTest()->Name, "a");
    ASSERT_TRUE(run.NextTest());
    EXPECT_EQ(run.CurrentTest()->Name, "b");
    EXPECT_FALSE(run.NextTest());
    // Asking again at the end stays false and does not start over.
    EXPECT_FALSE(run.NextTest());
}

TEST(BattleAutoTestAssets, ReadsOurJsonForm) {
    const auto test = ReadBattleAutoTest("Boss.X", R"({"Kind":"BattleAutoTestBoss","PlayerAbilityCooldown":1.5,
        "Units":[{"Id":"1","UnitKey":"k","Level":2,"Group":1,"Position":[1,2,3],
                  "SpecialAbilities":{"s2":{"Cooldown":1},"s1":{"Cooldown":2,"TargetId":"1"}},
                  "Modifiers":[{"DontMove":true}]}]})");
    // Kind picks the class to build, and an unknown one throws, as checked at the end.
    EXPECT_EQ(test->Mode(), Meta::Modes::BattleMode::AutoTestBoss);
    EXPECT_EQ(test->Name, "Boss.X");
    // Not in the JSON, so this is the default.
    EXPECT_FLOAT_EQ(test->TimeScale, 1.0F);
    ASSERT_EQ(test->Units.size(), 1U);
    EXPECT_EQ(test->Units[0].Group, CharacterGroup::Enemy);
    EXPECT_FLOAT_EQ(test->Units[0].Position.z, 3.0F);
    EXPECT_TRUE(test->Units[0].Modifiers.at(0).DontMove);
    EXPECT_EQ(test->Units[0].SpecialAbilities.Count(), 2);
    EXPECT_THROW(ReadBattleAutoTest("x", R"({"Kind":"Other"})"), Ember::FormatException);
}

TEST(BattleAutoTestAssets, AFaultyFileIsNamedWithItsPlace) {
    // The process id keeps parallel runs out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("ember-autotests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // loading starts.
    std::ofstream(folder / "A.Good.json") << R"({"Units":[]})";
    // A repeated member, which a tree would silently keep once.
    std::ofstream(folder / "B.Twice.json") << "{\"TimeScale\":1,\n\"TimeScale\":2}";
    try {
        LoadBattleAutoTests(folder);
        ADD_FAILURE() << "no failure";
    } catch (const Ember::FormatException& e) {
        const std::string what = e.what();
        // The message must name the file and the line of the second TimeScale, which follows the
        // line break.
        EXPECT_NE(what.find("B.Twice.json: line 2"), std::string::npos) << what;
    }
    std::filesystem::remove_all(folder);
}

TEST(BattleAutoTestAssets, ConstAttackModifierIgnoresTheAttack) {
    const ConstAttackModifier modifier(FixMath::F64(7));
    // Even an attack of zero comes back as 7: the argument has no part in the result.
    EXPECT_EQ(modifier.ModifyAttack(FixMath::F64(100)), FixMath::F64(7));
    EXPECT_EQ(modifier.ModifyAttack(FixMath::F64::Zero), FixMath::F64(7));
    EXPECT_EQ(modifier.ToString(), "type: ConstAttackModifier, _attack: " + FixMath::F64(7).ToString());
}

}  // namespace
}  // namespace Client::Tests
