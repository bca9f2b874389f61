// The ability rows: the composites over the 79 kinds, the characteristics the UI shows,
// the placeholder ability and the power-scaled blend of default attacks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/ConfigRows.h"
#include "config/battle/AbilityFakeConfig.h"
#include "config/battle/InterpolatedAbilities.h"
#include "config/battle/SpellDescriptionContent.h"
#include "FixtureConfigManager.h"

namespace Model::Configs {
namespace {

using FixMath::F64;
using Testing::FixtureConfigManager;

// The path is joined from adjacent literals at compile time, so EMBER_SOURCE_DIR has to be a
// string literal. A table without a file in the folder simply reads as empty.
constexpr const char* kAbilities = EMBER_SOURCE_DIR "/tests/config/battle/data/abilities";
// This data lives in a folder of its own because a key held by two ability tables makes
// AbilityTable() throw, which would break the tests that look up their rows through it.
constexpr const char* kSharedKey = EMBER_SOURCE_DIR "/tests/config/battle/data/shared-key";

// The 79 ability tables in the order the composite joins them.
const std::vector<std::string> kAbilityTables{
    "abilityAddKillerModifier", "abilityAddUnitAbility", "abilityAddUnitModifier", "abilityAddUnitModifierOnAttack",
    "abilityAddUnitModifierOnStat", "abilityInitialEffect", "abilityKrakenCannon", "abilityAoeAggression",
    "abilityAoeAttackReduction", "abilityMultiAoeDamage", "abilityMultiplyDamage", "abilityMultiShotDebuff",
    "abilityAoeDamageSuicide", "abilityAoeExtraGold", "abilityLevelup", "abilityLightning", "abilityMelee",
    "abilityMeleePoison", "abilityMetamorph", "abilityMindControl", "abilityAoeDamage", "abilityPiercingAoe",
    "abilityPiercingFire", "abilityPiercingMove", "abilityPiercingRange", "abilityPiercingShip",
    "abilityPiercingSummonProjectile", "abilityPoisonDebuffPuddles", "abilityPoisonPuddles", "abilityPowerJump",
    "abilityPullClaws", "abilityRange", "abilityRangeFlame", "abilityRangeStun", "abilityRage", "abilityRay",
    "abilityRayPoison", "abilityRebirth", "abilityRebirthLimited", "abilityAoePull", "abilityAuraBlessing",
    "abilityCharge", "abilityDarknessRange", "abilityDarknessSummon", "abilityDevour", "abilityFear",
    "abilityFireGolem", "abilityHex", "abilityHpAddModifier", "abilityPet", "abilityAoeHeal", "abilityAuraDefence",
    "abilityBleed", "abilityResurrection", "abilityRoots", "abilitySnowball", "abilitySummon",
    "abilitySummonAfterDeath", "abilitySummonMultiple", "abilitySummonProjectile", "abilitySunrise",
    "abilityTargetMinions", "abilityRunAway", "abilityShadowBlink", "abilityShieldDash", "abilitySleep",
    "abilitySpirit", "abilitySpiritDruid", "abilityStormCloud", "abilityTeleport", "abilityTeleportProjectile",
    "abilityTentacle", "abilityToadJump", "abilityTornado", "abilityVortex", "abilityUndeadAoeAfterDeath",
    "abilityUndeadAoeAttack", "abilityWaterPuddles", "abilityWhirlwind"};

using Values = std::vector<SpellDescriptionValue>;

// The value stays a float although its type is Integer, so expectations such as 12.5f or
// 19.999998f are compared before any rounding for display.
SpellDescriptionValue Int(const char* name, float value) { return {name, value, DescriptionValueType::Integer}; }

// GoogleTest builds a new fixture for each test, so no test sees tables or resolved references
// left behind by another.
class AbilityRowsTest : public ::testing::Test {
protected:
    FixtureConfigManager manager{kAbilities};

    // Looks the key up across the joined kinds, so a test need not know which table holds the row.
    // The result is dereferenced unchecked, so the key must exist in the fixture data. The
    // reference is good only while manager lives.
    IAbility& Ability(const std::string& key) { return *manager->AbilityTable()->Item(key); }
};

// Relies on a naming rule in the data: each table has one row called after the table with "_1"
// appended, and that row marks the table's place in the composite.
TEST_F(AbilityRowsTest, AbilityTableJoinsEveryKindInItsFixedOrder) {
    auto* table = manager->AbilityTable();
    std::vector<std::string> firstRowTables;
    for (auto&& entry : *table) {
        // ConfigName() is reached through IConfig, hence the cast across from the ability
        // interface. The assertion stops the test before a null row is used below.
        auto* row = dynamic_cast<IConfig*>(entry.second);
        ASSERT_NE(row, nullptr) << entry.first;
        EXPECT_EQ(entry.second->Key(), entry.first);
        // Other rows are passed over, so a table can hold extra ones without upsetting the order
        // check. In abilityMelee, "abilityMelee_1" adds the table's name once, while "melee100"
        // adds nothing.
        if (entry.first == std::string(row->ConfigName()) + "_1") firstRowTables.emplace_back(row->ConfigName());
    }
    // Comparing whole vectors catches a missing table, a repeated one and a changed order at once.
    // A new kind therefore has to be entered in kAbilityTables at its place in the join.
    EXPECT_EQ(firstRowTables, kAbilityTables);
    // Description, restriction and hit rows and the battlefield-only kind are no abilities.
    for (const char* key : {"bfDisable", "info_attack", "immune", "immune_stun"}) {
        EXPECT_FALSE(table->ContainsKey(key)) << key;
    }
}

TEST_F(AbilityRowsTest, BattleFieldAbilityTableSharesTheModifierRows) {
    std::vector<std::string> keys;
    for (auto&& entry : *manager->BattleFieldAbilityTable()) keys.push_back(entry.first);
    // The modifier rows come first in their file order, followed by the battlefield-only kind.
    EXPECT_EQ(keys, (std::vector<std::string>{"abilityAddUnitModifier_1", "rally", "bfDisable"}));
    auto* rally = manager->AbilityAddUnitModifierTable()->Item("rally");
    // Both composites must hand out the row object itself and not a copy. The casts matter because
    // the two interfaces are separate bases of the row, and their addresses within it may differ.
    EXPECT_EQ(manager->BattleFieldAbilityTable()->Item("rally"), static_cast<IBattleFieldAbility*>(rally));
    EXPECT_EQ(manager->AbilityTable()->Item("rally"), static_cast<IAbility*>(rally));
}

// Uses its own manager instead of the fixture, which reads the other folder. Building the manager
// stands outside the expectation, so the duplicate key has to surface when the table is requested.
TEST(AbilityTableMergeTest, AKeyInTwoAbilityTablesFailsTheBuild) {
    FixtureConfigManager manager{kSharedKey};
    EXPECT_THROW(manager->AbilityTable(), Ember::ArgumentException);
}

// Format names are matched with their letter case: "percent" turns 0.25 into 25, while "Percent"
// leaves it at 0.25, as an unknown or absent name does.
TEST(SpellDescriptionValueTest, ValueFormatFollowsTheFormatName) {
    struct Case {
        std::optional<std::string> format;
        float value;
        float expected;
    };
    // In single precision 1 - 0.8f is slightly under 0.2, so a hundred times that rounds to
    // 19.999998 and not to 20. Dividing by zero is expected to give infinity, not an error.
    const std::vector<Case> cases{
        {"plain", 2.5f, 2.5f},
        {"percent", 0.25f, 25.0f},
        {"oneMinusPercent", 0.8f, 19.999998f},
        {"minusOnePercent", 1.2f, (1.2f - 1.0f) * 100.0f},
        {"inverse", 4.0f, 0.25f},
        {"inverse", 0.0f, std::numeric_limits<float>::infinity()},
        {"Percent", 0.25f, 0.25f},
        {"unknown", 0.25f, 0.25f},
        {std::nullopt, 0.25f, 0.25f},
    };
    for (const auto& c : cases) {
        // The comparison is exact on purpose: a change in the order of the float operations can
        // shift the last digit and should show up here.
        EXPECT_EQ(SpellDescriptionValue::ValueFormat(c.format, c.value), c.expected) << c.format.value_or("null");
    }
}

TEST(SpellDescriptionValueTest, RoundsHalvesToEvenAndTruncatesDefined) {
    struct Case {
        float value;
        float rounded;
    };
    // Only exact halves go to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5
    // gives 4. Other values go to the nearest whole number, so 2.6 gives 3.
    for (const auto& c : std::vector<Case>{{2.5f, 2.0f}, {3.5f, 4.0f}, {-2.5f, -2.0f}, {12.5f, 12.0f}, {2.4f, 2.0f},
                                          {2.6f, 3.0f}}) {
        EXPECT_EQ(SpellDescriptionValue::RoundHalfToEven(c.value), c.rounded) << c.value;
    }
    // Converting a float outside the int range, or a NaN, is undefined behaviour in C++. The
    // function must instead give the smallest int, also for 3e9, which lies above the int32
    // maximum of 2147483647.
    const int32_t smallest = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(SpellDescriptionValue::TruncateToInt(12.9f), 12);
    // Truncation goes toward zero, so a negative value moves up to -12 and not down to -13.
    EXPECT_EQ(SpellDescriptionValue::TruncateToInt(-12.9f), -12);
    EXPECT_EQ(SpellDescriptionValue::TruncateToInt(std::numeric_limits<float>::infinity()), smallest);
    EXPECT_EQ(SpellDescriptionValue::TruncateToInt(std::nanf("")), smallest);
    EXPECT_EQ(SpellDescriptionValue::TruncateToInt(3e9f), smallest);
}

TEST_F(AbilityRowsTest, ComputedKindsReportTheirCharacteristics) {
    struct Case {
        const char* key;
        Values characteristics;
        SpellDescriptionValue constant;
    };
    // An empty last member is a default SpellDescriptionValue, meaning that the row has no
    // constant. The "grab" and "grantGrab" rows must report the same values, and a shield reports
    // either its melee or its range multiplier, not both.
    const std::vector<Case> cases{
        // Nested rows by "ModifierKey" text in file order, whatever their type; then the time.
        {"killer", {Int("cap_a", 12), Int("cap_b", 2), Int("abilityEffect_time", 4)}, {}},
        {"killerNoRows", {Int("abilityEffect_time", 2)}, {}},
        {"rally", {Int("cap_a", 12), Int("cap_b", 2)}, {}},
        {"double305", {Int("talentEffect_doubleHit", 30)}, {}},
        {"double315", {Int("talentEffect_doubleHit", 32)}, {}},
        {"hp", {Int("talentEffect_bonusDamageDependOnHp", 12)}, {}},
        {"meleeShield", {Int("abilityEffect_damageMultiplier_melee", 19.999998f)}, {}},
        {"rangeShield", {Int("abilityEffect_damageMultiplier_range", 50)}, {}},
        {"grab", {Int("abilityEffect_numEnemiesGrab", 3)}, Int("abilityEffect_cooldown", 12.5f)},
        {"grantGrab", {Int("abilityEffect_numEnemiesGrab", 3)}, Int("abilityEffect_cooldown", 12.5f)},
        {"abilityTargetMinions_1", {}, {}},
        {"rage", {}, {}},
        {"abilityInitialEffect_1", {}, {}},
        {"abilityPet_1", {}, {}},
    };
    for (const auto& c : cases) {
        const IAbility& ability = Ability(c.key);
        // Vector equality makes the order of the values part of the contract, along with their
        // names, numbers and types.
        EXPECT_EQ(ability.GetCharacteristics(3), c.characteristics) << c.key;
        EXPECT_EQ(ability.GetConstantCharacteristic(), c.constant) << c.key;
    }
}

TEST_F(AbilityRowsTest, DefaultAttacksDescribeNothing) {
    // The keys follow the same "_1" naming rule as the join test, so renaming such a row in the
    // data breaks both tests.
    for (const char* table : {"abilityMelee", "abilityRange", "abilityRangeFlame", "abilityRangeStun", "abilityRay",
                              "abilityRayPoison", "abilityLightning", "abilityBleed", "abilityMeleePoison",
                              "abilityDarknessRange", "abilityAoeAggression"}) {
        const IAbility& ability = Ability(std::string(table) + "_1");
        EXPECT_TRUE(ability.GetCharacteristics(3).empty()) << table;
        EXPECT_EQ(ability.GetConstantCharacteristic(), SpellDescriptionValue()) << table;
    }
}

// Ordered comparisons with NaN are false, so a NaN melee multiplier must not select the melee
// text. The range multiplier of 0.5 is reported as 50. The row is built by hand, which shows that
// this getter needs no config manager.
TEST_F(AbilityRowsTest, MultiplyDamageWithANonNumberTakesTheRangeBranch) {
    AbilityMultiplyDamageConfig row;
    row.SetMeleeDamageMultiplier(std::nanf(""));
    row.SetRangeDamageMultiplier(0.5f);
    EXPECT_EQ(row.GetCharacteristics(1), (Values{Int("abilityEffect_damageMultiplier_range", 50)}));
}

// Both getters throw for these rows, with a different exception type for each kind. Code that
// walks the whole ability table and asks for descriptions has to expect this.
TEST_F(AbilityRowsTest, KindsThatCannotDescribeThemselvesFail) {
    EXPECT_THROW(Ability("abilityKrakenCannon_1").GetCharacteristics(1), Ember::NotImplementedException);
    EXPECT_THROW(Ability("abilityKrakenCannon_1").GetConstantCharacteristic(), Ember::NotImplementedException);
    EXPECT_THROW(Ability("grantNothing").GetCharacteristics(1), Ember::InvalidOperationException);
    EXPECT_THROW(Ability("grantNothing").GetConstantCharacteristic(), Ember::InvalidOperationException);
}

TEST_F(AbilityRowsTest, BattlefieldValuesAreTheCharacteristicsTruncated) {
    // These are the two characteristics "rally" reports above, 12 and 2, in the same order and
    // without their names. A row with nothing to report gives an empty list and does not throw.
    EXPECT_EQ(manager->BattleFieldAbilityTable()->Item("rally")->GetBattlefieldAbilityValues(),
              (std::vector<int32_t>{12, 2}));
    EXPECT_TRUE(manager->BattleFieldAbilityTable()->Item("bfDisable")->GetBattlefieldAbilityValues().empty());
}

TEST_F(AbilityRowsTest, TentacleGrabbedEffectIsItsDescriptionsTargetEffect) {
    auto* grab = manager->AbilityTentacleTable()->Item("grab");
    // Pointer equality shows that the reference leads to the effect table's own row. Where no such
    // effect can be reached, the result is null, so callers have to check it.
    EXPECT_EQ(grab->TargetGrabbedEffectIdRef(), manager->EffectTable()->Item("grabbed"));
    EXPECT_EQ(manager->AbilityTentacleTable()->Item("grabPlain")->TargetGrabbedEffectIdRef(), nullptr);
}

TEST_F(AbilityRowsTest, RestrictionStatsAreGatheredAndEmptyWhenUnnamed) {
    EXPECT_EQ(manager->AbilityRestrictionTable()->Item("immune")->Stats().size(), 2u);
    EXPECT_TRUE(manager->AbilityRestrictionTable()->Item("lonely")->Stats().empty());
    auto* poison = manager->AbilityMeleePoisonTable()->Item("poison20");
    EXPECT_EQ(poison->PoisonRestrictionIdRef(), manager->AbilityRestrictionTable()->Item("immune"));
}

// The placeholder works without a manager: its description row is inactive, has no title and
// belongs to no manager, yet it is never null, so callers can read it like that of a real ability.
TEST(AbilityFakeConfigTest, HasAFreshEmptyDescriptionRow) {
    AbilityFakeConfig fake;
    AbilityInfoConfig* info = fake.AbilityInfoIdRef();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->IsActive());
    EXPECT_FALSE(info->Title_Localized().has_value());
    EXPECT_EQ(info->ConfigManager(), nullptr);
    EXPECT_TRUE(fake.GetCharacteristics(1).empty());
    EXPECT_EQ(fake.GetConstantCharacteristic(), SpellDescriptionValue());
    // The temporary lives until the end of the full expression, so two live objects are compared
    // here. Each placeholder must own its description row instead of sharing one.
    EXPECT_NE(AbilityFakeConfig().AbilityInfoIdRef(), info);
}

// The default value stands for "no constant", the same value the kinds without a constant return,
// so a content object can take their answer unchanged.
TEST(SpellDescriptionContentTest, HasConstantOnlyForANamedConstant) {
    SpellDescriptionContent empty({}, {}, 1, false, {}, SpellDescriptionValue());
    EXPECT_FALSE(empty.HasConstant());
    SpellDescriptionContent named({}, {}, 1, false, {}, Int("abilityEffect_cooldown", 3));
    EXPECT_TRUE(named.HasConstant());
    EXPECT_FALSE(named.HasUniqueDescription());
}

class BlendTest : public AbilityRowsTest {
protected:
    // A null name becomes a null ability, which stands for a missing level. The result can be a
    // plain row of the manager or a wrapper around one, so it must not be used after the fixture's
    // manager is gone.
    std::shared_ptr<const IAbility> Blend(const char* d1, const char* d2, F64 c) {
        return InterpolateDefaultAbility(d1 ? &Ability(d1) : nullptr, d2 ? &Ability(d2) : nullptr, c);
    }
};

TEST_F(BlendTest, MeleeAttackIsFlooredBetweenTheLevelsAroundTheNearerRow) {
    struct Case {
        const char* d1;
        const char* d2;
        F64 c;
        int32_t attack;
        const char* base;
    };
    // The attack is a1 + (a2 - a1) * c, rounded down: 100 + 50 * 1/2 = 125, and 10 + 1 * 1/2 =
    // 10.5 gives 10. The factor is not clamped, so 1.5 runs past the second row to 175. At exactly
    // one half the first row still counts as the nearer one.
    const std::vector<Case> cases{
        {"melee100", "melee150", F64::Half, 125, "melee100"},
        {"melee100", "melee150", F64::One, 150, "melee150"},
        {"melee100", "melee150", F64::FromRaw(F64::One.Raw + F64::Half.Raw), 175, "melee150"},
        {"melee10", "melee11", F64::Half, 10, "melee10"},
    };
    for (const auto& c : cases) {
        auto result = Blend(c.d1, c.d2, c.c);
        // The cast tells a real blend from a row handed back unchanged. The raw pointer is valid
        // only as long as result holds the wrapper.
        auto* wrapper = dynamic_cast<const InterpolatedAbilityMeleeConfig*>(result.get());
        ASSERT_NE(wrapper, nullptr) << c.d1;
        EXPECT_EQ(wrapper->Attack(), c.attack) << c.d1;
        // The wrapper refers to the manager's row and does not copy it. Apart from the attack, the
        // values checked below are that row's own and are not blended.
        EXPECT_EQ(&wrapper->Wrapped(), &Ability(c.base));
        EXPECT_EQ(wrapper->Key(), c.base);
        const auto& row = wrapper->Wrapped();
        EXPECT_EQ(wrapper->AttackRange(), row.AttackRange());
        EXPECT_EQ(wrapper->Aspd(), row.Aspd());
        EXPECT_EQ(wrapper->AbilityInfoIdRef(), row.AbilityInfoIdRef());
        EXPECT_TRUE(wrapper->GetCharacteristics(1).empty());
    }
}

TEST_F(BlendTest, OtherKindsAndMissingLevels) {
    // Two attacks that can be blended but differ in kind are an error. With "rage" as the nearer
    // row, the row itself comes back and no cast fails, although the other row is a melee attack.
    EXPECT_THROW(Blend("melee100", "range100", F64::Half), Ember::InvalidCastException);
    EXPECT_EQ(Blend("rage", "melee150", F64::Ratio10(3)).get(), &Ability("rage"));
    EXPECT_EQ(Blend(nullptr, "melee150", F64::Half).get(), &Ability("melee150"));
    EXPECT_EQ(Blend("melee100", nullptr, F64::Half).get(), &Ability("melee100"));
    // With the second level missing, the first serves at one half, but at One the missing level is
    // the nearer one and the result is null. Callers have to be ready for that.
    EXPECT_EQ(Blend("melee100", nullptr, F64::One), nullptr);

    // Each kind has its own wrapper type. The attack is blended, 20 + 10 * 1/2 = 25, while the
    // restriction is the one "poison20" names.
    auto poison = Blend("poison20", "poison30", F64::Half);
    auto* wrapper = dynamic_cast<const InterpolatedMeleePoisonConfig*>(poison.get());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->Attack(), 25);
    EXPECT_EQ(wrapper->PoisonDamage(), 0);
    EXPECT_EQ(wrapper->DamageInterval(), 0.5f);
    EXPECT_EQ(wrapper->PoisonRestrictionIdRef(), manager->AbilityRestrictionTable()->Item("immune"));
}

}  // namespace
}  // namespace Model::Configs
