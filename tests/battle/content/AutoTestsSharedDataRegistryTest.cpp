/*
 * Checks how battle test scenarios travel between JSON text and objects. A provider in memory
 * serves the texts and logs each read, so the tests can tell a cached scenario from one read
 * again. An optional "$type" picks the class on reading, and saving goes through an editor that
 * records its calls in order. The saved text is then fed to a second registry to prove the round
 * trip. The last test takes the binder between type names and classes by itself.
 */
#include "battle/content/AutoTestsSharedDataRegistry.h"

#include <gtest/gtest.h>

#include <memory>

#include "SharedDataTestSupport.h"
#include "base/Exceptions.h"
#include "battle/content/BattleAutoTestDataSerializationBinder.h"

namespace Battle {
namespace {

using FixMath::F64;
using Testing::MemoryDataProvider;

// Raw form of 1.0 in 32.32 fixed point. The quoted numbers in the scenarios are such raw values:
// "4294967296" is 1 and "2147483648" is one half.
constexpr int64_t One = int64_t{1} << 32;

// A scenario without "$type". Some of its details serve the checks: ability "b" stands before "a"
// to show that file order is kept, an attack bonus of "-1" is one raw unit below zero, and "Mode"
// holds a number that reading must ignore.
constexpr const char* Plain = R"({
  "Units": [{"Id": "1", "UnitKey": "footman", "Level": 3, "Group": 1,
             "Position": {"x": "4294967296", "y": "0", "z": "-4294967296"}, "CreationDelay": "2147483648",
             "DefaultAbility": {"Cooldown": "0"},
             "SpecialAbilities": {"b": {"Cooldown": "8589934592", "TargetId": "2"}, "a": {}},
             "Modifiers": [{"DelayFromStart": "4294967296", "GodMode": true, "DontMove": true}],
             "Talent": "iron_skin_1"}],
  "PlayerHeroCollections": [{"HeroCollectionId": "knights", "Level": 2, "HealthBonus": "4294967296", "AttackBonus": "2147483648"},
                            {"HeroCollectionId": "mages", "Level": 1, "HealthBonus": "8589934592", "AttackBonus": "-1"}],
  "EnemyHeroCollections": [{"HeroCollectionId": "wolves", "Level": 4, "HealthBonus": "3", "AttackBonus": "5"}],
  "IsCameraSet": true, "ZoomValue": 1.5, "CameraPosition": {"X": 0, "Y": 12.5, "Z": -8}, "TimeScale": 2,
  "Mode": 10
})";

// The cooldown is 10 times 2^32, so it reads as 10.
constexpr const char* Boss =
    R"({"$type": "BattleAutoTestDataBoss", "Units": [], "PlayerAbilityCooldown": "42949672960", "AutoUsePlayerAbility": true})";

// Holds one scenario for each outcome: no type name, a known one, and "alien", whose type name
// matches no class.
std::shared_ptr<MemoryDataProvider> Provider() {
    auto p = std::make_shared<MemoryDataProvider>();
    p->Put("AutoTests/plain", Plain);
    p->Put("AutoTests/boss", Boss);
    p->Put("AutoTests/alien", R"({"$type": "BattleAutoTestDataDragon", "Units": []})");
    return p;
}

TEST(AutoTestsSharedDataRegistryTest, TypeNameChoosesTheClass) {
    auto provider = Provider();
    AutoTestsSharedDataRegistry tests(provider);
    const auto plain = tests.Get("plain");
    ASSERT_NE(plain, nullptr);
    // Without "$type" the object is of the base class; the cast giving null proves that it is not
    // the boss class.
    EXPECT_EQ(dynamic_cast<const BattleAutoTestDataBoss*>(plain.get()), nullptr);
    EXPECT_EQ(plain->Mode(), Meta::Modes::BattleMode::AutoTest);  // the written "Mode" is not read

    const auto boss = std::dynamic_pointer_cast<const BattleAutoTestDataBoss>(tests.Get("boss"));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Mode(), Meta::Modes::BattleMode::AutoTestBoss);
    EXPECT_EQ(boss->PlayerAbilityCooldown, F64::FromRaw(10 * One));
    EXPECT_TRUE(boss->AutoUsePlayerAbility);

    EXPECT_THROW(tests.Get("alien"), Ember::FormatException);
    EXPECT_THROW(tests.Get("alien"), Ember::FormatException);  // nothing cached for a failed read
    // Two failed calls made two reads, so a failure leaves no entry that a later call could pick
    // up.
    EXPECT_EQ(provider->Reads("AutoTests/alien"), 2);
}

TEST(AutoTestsSharedDataRegistryTest, ReadsEveryMember) {
    AutoTestsSharedDataRegistry tests(Provider());
    const auto data = tests.Get("plain");
    ASSERT_TRUE(data->Units.has_value());
    const BattleAutoTestUnitData& unit = data->Units->at(0);
    EXPECT_EQ(unit.Id, "1");
    EXPECT_EQ(unit.UnitKey, "footman");
    EXPECT_EQ(unit.Level, 3);
    EXPECT_EQ(unit.Group, CharacterGroup::Enemy);
    EXPECT_EQ(unit.Position, FixMath::F64Vec3(F64::One, F64::Zero, F64::Neg1));
    EXPECT_EQ(unit.CreationDelay, F64::Half);
    ASSERT_TRUE(unit.SpecialAbilities.has_value());
    // Would be "a" if the keys were sorted on reading.
    EXPECT_EQ(unit.SpecialAbilities->Keys()[0], "b");
    EXPECT_EQ(unit.SpecialAbilities->Item("b").TargetId, "2");
    // Ability "a" is an empty object, so its target is absent rather than an empty string. In the
    // same way the unwritten OneShot below reads as false.
    EXPECT_FALSE(unit.SpecialAbilities->Item("a").TargetId.has_value());
    ASSERT_EQ(unit.Modifiers.size(), 1u);
    EXPECT_TRUE(unit.Modifiers[0].GodMode);
    EXPECT_FALSE(unit.Modifiers[0].OneShot);
    EXPECT_TRUE(unit.Modifiers[0].DontMove);
    EXPECT_EQ(unit.Talent, "iron_skin_1");
    EXPECT_TRUE(data->IsCameraSet);
    EXPECT_EQ(data->ZoomValue, 1.5F);
    EXPECT_EQ(data->CameraPosition.Y, 12.5F);
    EXPECT_EQ(data->CameraPosition.Z, -8.0F);
    EXPECT_EQ(data->TimeScale, 2.0F);
    // The bonus is printed as it stands, with a percent sign after it: a stored 1 shows as 1%, not
    // 100%.
    EXPECT_EQ(data->PlayerHeroCollections[0].ToString(),
              "knights 2lvl (" + F64::One.ToString() + "% hp, " + F64::Half.ToString() + "% atk)");
}

TEST(AutoTestsSharedDataRegistryTest, TotalBonusSumsOnlyThatSide) {
    AutoTestsSharedDataRegistry tests(Provider());
    const auto data = tests.Get("plain");
    // Knights and mages together: health 1 + 2 = 3, attack one half plus -1 raw. The odd raw unit
    // shows that the sum is exact, with no rounding.
    EXPECT_EQ(data->GetTotalBonus(CharacterGroup::Player),
              std::make_pair(F64::FromRaw(3 * One), F64::FromRaw(One / 2 - 1)));
    EXPECT_EQ(data->GetTotalBonus(CharacterGroup::Enemy), std::make_pair(F64::FromRaw(3), F64::FromRaw(5)));
    // The boss scenario lists no hero collections, and the sum over none is zero, not an error.
    EXPECT_EQ(tests.Get("boss")->GetTotalBonus(CharacterGroup::Player), std::make_pair(F64::Zero, F64::Zero));
}

TEST(AutoTestsSharedDataRegistryTest, LoadReadsTheKeyTableOnce) {
    auto provider = std::make_shared<MemoryDataProvider>();
    // An empty object is enough for a scenario to load, so every built-in key gets one.
    for (const std::string& key : AutoTestsSharedDataRegistry::BuiltInKeys())
        provider->Put("AutoTests/" + key, "{}");
    AutoTestsSharedDataRegistry tests(provider);
    tests.Load();
    tests.Load();
    EXPECT_EQ(tests.AllAutoTests().Count(),
              static_cast<int32_t>(AutoTestsSharedDataRegistry::BuiltInKeys().size()));
    // Load ran twice, yet the log holds one read per key: the second call found everything already
    // there.
    EXPECT_EQ(provider->Log().size(), AutoTestsSharedDataRegistry::BuiltInKeys().size());

    // A registry can be made without a provider; it is the first Get that throws.
    AutoTestsSharedDataRegistry unset;
    EXPECT_THROW(unset.Get("x"), Ember::NullReferenceException);
}

TEST(AutoTestsSharedDataRegistryTest, SaveWritesTypeNamesOnlyForTheBossClass) {
    AutoTestsSharedDataRegistry tests(Provider());
    // These calls fill the registry, and Save writes what is loaded in that order. "alien" is in
    // the provider but was not asked for, so it is not written.
    tests.Get("plain");
    tests.Get("boss");
    Testing::RecordingEditor editor;
    tests.Save(editor);
    EXPECT_EQ(editor.Calls, (std::vector<std::string>{"clear AutoTests", "set AutoTests/plain",
                                                      "set AutoTests/boss", "flush"}));
    const std::string& boss = editor.Texts.Item("AutoTests/boss");
    // Searching backwards from position 0 can match only at the start, so this demands that
    // "$type" is the first member.
    EXPECT_EQ(boss.rfind("{\n  \"$type\": \"BattleAutoTestDataBoss\",", 0), 0u) << boss;
    // The mode is written although reading ignores it; 10 is the number of AutoTestBoss.
    EXPECT_NE(boss.find("\"Mode\": 10"), std::string::npos) << boss;
    EXPECT_EQ(editor.Texts.Item("AutoTests/plain").find("$type"), std::string::npos);

    Testing::RecordingEditor second;
    tests.SaveWithoutClear(second);
    EXPECT_EQ(second.Calls.front(), "set AutoTests/plain");

    // Written scenarios read back the same.
    auto reread = std::make_shared<MemoryDataProvider>();
    reread->Put("AutoTests/plain", editor.Texts.Item("AutoTests/plain"));
    reread->Put("AutoTests/boss", boss);
    // A fresh registry has nothing cached, so its answers can come only from the saved text.
    AutoTestsSharedDataRegistry again(reread);
    EXPECT_NE(std::dynamic_pointer_cast<const BattleAutoTestDataBoss>(again.Get("boss")), nullptr);
    const auto plain = again.Get("plain");
    EXPECT_EQ(plain->Units->at(0).SpecialAbilities->Item("b").Cooldown, F64::Two);
    EXPECT_EQ(plain->CameraPosition.Y, 12.5F);
    EXPECT_EQ(plain->GetTotalBonus(CharacterGroup::Player),
              tests.Get("plain")->GetTotalBonus(CharacterGroup::Player));
}

TEST(BattleAutoTestDataSerializationBinderTest, ClosedTableOfTwo) {
    BattleAutoTestDataSerializationBinder binder;
    std::optional<std::string> assembly = "Game";
    std::optional<std::string> name;
    binder.BindToName(typeid(BattleAutoTestDataBoss), assembly, name);
    EXPECT_EQ(name, "BattleAutoTestDataBoss");
    // The assembly goes in as "Game" and comes out empty: only the type name is handed back.
    EXPECT_FALSE(assembly.has_value());
    EXPECT_TRUE(binder.BindToType(std::string("Game"), "BattleAutoTestData") == typeid(BattleAutoTestData));
    // The unit class is part of every scenario but not in the table, so it fails in both
    // directions, by name and by class.
    EXPECT_THROW(binder.BindToType(std::nullopt, "BattleAutoTestUnitData"), Ember::KeyNotFoundException);
    EXPECT_THROW(binder.BindToName(typeid(BattleAutoTestUnitData), assembly, name),
                 Ember::KeyNotFoundException);
}

}  // namespace
}  // namespace Battle
