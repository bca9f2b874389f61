/*
 * Checks how ModifierService stores numeric modifiers per unit, by type and then by key, and folds
 * those of one type over a base value in insertion order. Adding and removing publish events,
 * which the kit writes to a journal, so the tests can tell a silent call from an effective one.
 * The later tests need no service: they call the object modifiers directly and compare the
 * rewritten values, the change records and the exact text forms.
 */
#include "battle/world/ModifierService.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../kit/CombatKit.h"
#include "battle/world/Modifiers.h"
#include "config/battle/UnitParameterModifierConfig.h"

namespace Battle {
namespace {

using FixMath::F64;
using Lines = std::vector<std::string>;

// Recording starts in the constructor, before a test adds anything, so the journal covers every
// modifier event of the test. Kit comes first because Service and Target are taken from it.
struct Modifiers : ::testing::Test {
    Modifiers() { Kit.RecordModifiers(); }

    TestKit::CombatKit Kit;
    ModifierService& Service = *Kit.Locator.GetInstance<ModifierService>();
    Unit& Target = Kit.Make();
};

// The first pair is exact: 3 * 1.5 * 0.5 = 2.25. The second pair uses factors without an exact
// binary form, so the expected value has to be built product by product, in the order the keys
// were added.
TEST_F(Modifiers, FoldMultipliesInInsertionOrderFlooringEachProduct) {
    const F64 base = F64(3);
    Service.AddModifier(Target, "a", Modifier(ModifierType::AttackMultiplier, 1.5f));
    Service.AddModifier(Target, "b", Modifier(ModifierType::AttackMultiplier, 0.5f));
    EXPECT_EQ(Service.ApplyModifiers(Target, ModifierType::AttackMultiplier, base),
              (base * F64::FromFloat(1.5f)) * F64::FromFloat(0.5f));

    // Inexact factors: each order is its own chain of floored products.
    Unit& other = Kit.Make();
    Service.AddModifier(other, "x", Modifier(ModifierType::DamageMultiplier, 0.3f));
    Service.AddModifier(other, "y", Modifier(ModifierType::DamageMultiplier, 1.7f));
    // The optional list receives one pair for each modifier: its key and the running result after
    // it, not the factor. The last entry therefore equals the returned value.
    ModifierService::Additions steps;
    const F64 folded = Service.ApplyModifiers(other, ModifierType::DamageMultiplier, F64(7), &steps);
    const F64 first = F64(7) * F64::FromFloat(0.3f);
    EXPECT_EQ(folded, first * F64::FromFloat(1.7f));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].first, "x");
    EXPECT_EQ(steps[0].second, first);
    EXPECT_EQ(steps[1].second, folded);
}

TEST_F(Modifiers, OperandIsTheTruncatedSinglePrecisionValue) {
    // 0.1f is a little above 0.1: its raw value is truncated, not rounded from the decimal.
    const Modifier tenth(ModifierType::AttackMultiplier, 0.1f);
    // The nearest float to 0.1 is 13421773 / 2^27, which at 32 fractional bits is 13421773 * 32 =
    // 429496736. Converting the decimal 0.1 would give about 429496729.6 instead.
    EXPECT_EQ(Service.ApplyModifier(tenth, F64::One).Raw, 429496736);
    const Modifier evasion(ModifierType::EvasionSum, 0.25f);
    // Sum types add the operand and revert by subtracting it: from 1, 0.25 gives 1.25 and 0.75.
    EXPECT_EQ(Service.ApplyModifier(evasion, F64::One), F64::One + F64::FromFloat(0.25f));
    EXPECT_EQ(Service.RevertModifier(evasion, F64::One), F64::One - F64::FromFloat(0.25f));
    const Modifier half(ModifierType::HpMultiplier, 0.5f);
    // Reverting a multiplier divides: 3 / 0.5 = 6.
    EXPECT_EQ(Service.RevertModifier(half, F64(3)), F64(6));
    // Not a type of the table: unchanged.
    const Modifier unknown(static_cast<ModifierType>(42), 2.0f);
    EXPECT_EQ(Service.ApplyModifier(unknown, F64(5)), F64(5));
    EXPECT_EQ(Service.RevertModifier(unknown, F64(5)), F64(5));
}

// A fold with nothing to apply returns its input, whether the type was never added or has lost its
// last modifier.
TEST_F(Modifiers, AbsentOrEmptiedTypeFoldsToTheInput) {
    EXPECT_EQ(Service.ApplyModifiers(Target, ModifierType::MissSum, F64::Zero), F64::Zero);
    Service.AddModifier(Target, "m", Modifier(ModifierType::MissSum, 0.5f));
    Service.RemoveModifier(Target, ModifierType::MissSum, "m");
    // Removing the last key leaves an empty inner dictionary behind. The presence of a type
    // therefore does not mean that a modifier of it is active; the count has to be looked at.
    EXPECT_TRUE(Target.Modifiers.ContainsKey(ModifierType::MissSum));
    EXPECT_EQ(Target.Modifiers.Item(ModifierType::MissSum).Count(), 0);
    EXPECT_EQ(Service.ApplyModifiers(Target, ModifierType::MissSum, F64(2)), F64(2));
}

TEST_F(Modifiers, ReplacingKeepsThePlaceAndPublishesAgain) {
    Service.AddModifier(Target, "a", Modifier(ModifierType::ReflectSum, 0.25f));
    Service.AddModifier(Target, "b", Modifier(ModifierType::ReflectSum, 0.5f));
    // Overwrites the value under "a" but keeps its position ahead of "b", so the fold order does
    // not change. Listeners get a second "added" and no "removed" for the old value.
    Service.AddModifier(Target, "a", Modifier(ModifierType::ReflectSum, 0.75f));
    std::vector<std::string> keys;
    for (const auto& entry : Target.Modifiers.Item(ModifierType::ReflectSum)) keys.push_back(entry.first);
    EXPECT_EQ(keys, (Lines{"a", "b"}));
    EXPECT_EQ(Kit.Journal, (Lines{"added ReflectSum 0.25", "added ReflectSum 0.5", "added ReflectSum 0.75"}));

    // If-not-exists looks at the key within the type only.
    Service.AddModifierIfNotExists(Target, "a", Modifier(ModifierType::ReflectSum, 0.1f));
    // The same key is free under MissSum, so this call adds and publishes; the one before it found
    // "a" under ReflectSum and did nothing. That makes four entries in all.
    Service.AddModifierIfNotExists(Target, "a", Modifier(ModifierType::MissSum, 0.1f));
    EXPECT_EQ(Kit.Journal.back(), "added MissSum 0.1");
    EXPECT_EQ(Kit.Journal.size(), 4u);
}

// The first three removals miss in different ways: no modifiers at all, a wrong key, and the right
// key under a wrong type. The last one matches. The caller passes no value, so the 1.25 in the
// event has to come from the stored modifier.
TEST_F(Modifiers, RemovingPublishesTheStoredModifierAndAMissingKeyNothing) {
    Service.RemoveModifier(Target, ModifierType::AttackMultiplier, "a");
    Service.AddModifier(Target, "a", Modifier(ModifierType::AttackMultiplier, 1.25f));
    Service.RemoveModifier(Target, ModifierType::AttackMultiplier, "b");
    Service.RemoveModifier(Target, ModifierType::DamageMultiplier, "a");
    Service.RemoveModifier(Target, ModifierType::AttackMultiplier, "a");
    EXPECT_EQ(Kit.Journal, (Lines{"added AttackMultiplier 1.25", "removed AttackMultiplier 1.25"}));
}

// One config row expands into several modifiers, two of them of the same type. They need distinct
// keys, such as "fury_attack2", or the second would replace the first and the count would be 1.
TEST_F(Modifiers, ConfigAddsAndRemovesEveryNestedValueTypeByType) {
    const auto& fury = *Kit.Configs->UnitParameterModifierTable()->Item("fury");
    Service.AddModifier(Target, fury);
    EXPECT_EQ(Kit.Journal, (Lines{"added AttackMultiplier 1.5", "added AttackMultiplier 0.5", "added EvasionSum 0.25"}));
    EXPECT_EQ(Target.Modifiers.Item(ModifierType::AttackMultiplier).Count(), 2);
    EXPECT_TRUE(Target.Modifiers.Item(ModifierType::AttackMultiplier).ContainsKey("fury_attack2"));

    Kit.Journal.clear();
    // Removal goes through the same row and has to arrive at the same keys as the add; otherwise
    // entries would stay on the unit without a "removed" event.
    Service.RemoveModifier(Target, fury);
    EXPECT_EQ(Kit.Journal,
              (Lines{"removed AttackMultiplier 1.5", "removed AttackMultiplier 0.5", "removed EvasionSum 0.25"}));
}

TEST(ObjectModifiers, RewriteTheirValues) {
    Unit unit;
    Damage damage(&unit, &unit, F64(10), std::string("Melee"), true, nullptr, F64(10), false);
    DamageChanges changes;
    // A resist of one quarter keeps three quarters: 10 becomes 7.5. The change list gets an entry
    // under the modifier's class name.
    DamageResistModifier(F64::FromRaw(F64::One.Raw / 4)).ModifyDamage(damage, &changes);
    EXPECT_EQ(damage.DamageAmount, F64(10) * F64::FromRaw(F64::One.Raw - F64::One.Raw / 4));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, "DamageResistModifier");

    // A full resist leaves exactly nothing.
    DamageResistModifier(F64::One).ModifyDamage(damage, nullptr);
    EXPECT_EQ(damage.DamageAmount, F64::Zero);

    EXPECT_EQ(AddAttackModifier(F64(4)).ModifyAttack(F64(6)), F64(10));
    const MultiplyAspdModifier aspd(true, F64::Half);
    EXPECT_EQ(aspd.ModifyAspd(F64(3)), F64(3) / 2);
    EXPECT_TRUE(aspd.OnlyDefaultAttack());
}

// The damage type filter: another type passes untouched and unrecorded; an empty filter takes
// every damage, one without a type too.
TEST(ObjectModifiers, MultiplyDamageKeepsToItsDamageType) {
    // Filter goes to the modifier and DamageType to the hit. Applies decides whether 10 becomes 30
    // or stays 10.
    struct Case {
        std::string Filter;
        std::optional<std::string> DamageType;
        bool Applies;
    };
    const Case cases[] = {
        {"Melee", std::string("Melee"), true},
        {"Melee", std::string("Range"), false},
        {"Melee", std::nullopt, false},
        {"", std::string("Range"), true},
        {"", std::nullopt, true},
    };
    Unit unit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter + " on " + c.DamageType.value_or("no type"));
        Damage damage(&unit, &unit, F64(10), c.DamageType, true, nullptr, F64(10), false);
        DamageChanges changes;
        const MultiplyDamageModifier modifier(c.Filter, F64(3));
        modifier.ModifyDamage(damage, &changes);
        EXPECT_EQ(damage.DamageAmount, c.Applies ? F64(30) : F64(10));
        if (c.Applies) {
            ASSERT_EQ(changes.size(), 1u);
            // The record holds the multiplier 3, not the resulting 30, unlike the steps of
            // ModifierService's fold, which hold running results.
            EXPECT_EQ(changes[0], (std::pair<std::string, F64>("MultiplyDamageModifier", F64(3))));
        } else {
            EXPECT_TRUE(changes.empty());
        }
    }
}

// The formats are not uniform: some begin with "type: ", one with the bare class name, and others
// show just their fields. Code that builds or compares these strings depends on each exact form,
// including the capitalised True and False.
TEST(ObjectModifiers, TextForms) {
    EXPECT_EQ(DamageResistModifier(F64::Half).ToString(), "_coefficient: 0.5");
    EXPECT_EQ(AddAttackModifier(F64(4)).ToString(), "AddAttackModifier _attack: 4");
    EXPECT_EQ(AddHealthModifier(F64(25)).ToString(), "type: AddHealthModifier, _health: 25");
    EXPECT_EQ(FixHealthModifier(F64(5), F64(7)).ToString(), "type: FixHealthModifier, _addHealth: 5, _healthBefore: 7");
    EXPECT_EQ(MultiplyAspdModifier(false, F64(2)).ToString(),
              "type: MultiplyAspdModifier, OnlyDefaultAttack: False, _multiplier: 2");
    EXPECT_EQ(MultiplyAspdModifier(true, F64::Half).ToString(),
              "type: MultiplyAspdModifier, OnlyDefaultAttack: True, _multiplier: 0.5");
    EXPECT_EQ(MultiplyDamageModifier("Melee", F64(2)).ToString(), "_damageType: Melee, _multiplier: 2");
    EXPECT_EQ(MultiplyDamageModifier("", F64::Half).ToString(), "_damageType: , _multiplier: 0.5");
    EXPECT_EQ(Modifier(ModifierType::HpMultiplier, 1.5f).ToString(), "Type: HpMultiplier, Value: 1.5");
}

}  // namespace
}  // namespace Battle
