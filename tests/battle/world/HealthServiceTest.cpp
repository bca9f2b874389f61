/*
 * Drives HealthService through a combat kit and checks hits, kills, heals and changes of maximum
 * health by what they leave behind: the units' fields, the kit's journal of published events, the
 * recorded damages and the number of random draws. Modifiers go in through ModifierService on the
 * same kit, so its stored values feed the health maths. Journal order matters as much as its
 * content, since several tests fix which event comes first. The boss test at the end builds a
 * different kit and its own event probe, as it needs a real boss unit.
 */
#include "battle/world/HealthService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../kit/CombatKit.h"
#include "../kit/UnitsKit.h"
#include "base/Exceptions.h"
#include "battle/kernel/BattleRandom.h"
#include "battle/world/ModifierService.h"
#include "battle/world/Modifiers.h"

namespace Battle {
namespace {

using FixMath::F64;
using Lines = std::vector<std::string>;
using TestKit::EventUnitDamaged;

// How many Next() draws the battle's generator has made since seed 0.
int DrawsMade(const BattleRandom& random) {
    // Replays a fresh generator step by step until its whole state (seed array and both indices)
    // equals the given one; the steps taken are the count. It can report 0 to 199 draws. Beyond
    // that, or after a different seed, it returns -1, which matches no expected count and so fails
    // the test.
    BattleRandom reference;
    for (int draws = 0; draws < 200; ++draws) {
        if (reference.SeedArray() == random.SeedArray() && reference.Inext() == random.Inext() &&
            reference.Inextp() == random.Inextp()) {
            return draws;
        }
        reference.Next();
    }
    return -1;
}

// Kit has to stay the first member: the references below it are initialised from it in declaration
// order. The constructor body runs after them, so recording starts once both units exist, with 50
// health for the attacker and 100 for the victim.
struct Health : ::testing::Test {
    Health() {
        Kit.RecordHealth();
        Attacker.Health = Attacker.MaxHealth = F64(50);
        Victim.Health = Victim.MaxHealth = F64(100);
    }

    // The amount is passed twice, as the damage to be modified and as the unmodified damage that
    // must survive the modifiers.
    Damage Hit(F64 amount, bool isDefault = true) {
        return Damage(&Attacker, &Victim, amount, std::string("Melee"), isDefault, nullptr, amount, false);
    }
    // With the default key, a second Add of the same type replaces the first value instead of
    // stacking on it, while different types sharing "k" do not collide. Tests rely on this to
    // change a chance midway.
    void Add(Unit& unit, ModifierType type, float value, const std::string& key = "k") {
        Modifiers.AddModifier(unit, key, Modifier(type, value));
    }
    int Draws() const { return DrawsMade(*Kit.Random); }

    TestKit::CombatKit Kit;
    HealthService& Service = *Kit.Locator.GetInstance<HealthService>();
    ModifierService& Modifiers = *Kit.Locator.GetInstance<ModifierService>();
    Unit& Attacker = Kit.Make(CharacterGroup::Player, "attacker");
    Unit& Victim = Kit.Make(CharacterGroup::Enemy, "victim");
};

TEST_F(Health, IgnoredTargetsTakeNothingAndPublishNothing) {
    // A positive miss chance makes the draw count meaningful: if the target checks came after the
    // roll, each of the four hits would use up random numbers.
    Add(Attacker, ModifierType::MissSum, 0.5f);
    Unit& ally = Kit.Make(CharacterGroup::Player, "ally");
    ally.Health = F64(10);
    Unit& inactive = Kit.Make(CharacterGroup::Enemy, "inactive");
    inactive.Health = F64(10);
    inactive.SetIsActive(false);
    Unit& dead = Kit.Make(CharacterGroup::Enemy, "dead");
    dead.Health = F64::Zero;
    Unit& shielded = Kit.Make(CharacterGroup::Enemy, "shielded");
    shielded.Health = F64(10);
    shielded.StatContainer.AddStat("invulnerable", 1);

    for (Unit* target : {&ally, &inactive, &dead, &shielded}) {
        Service.Damage(Damage(&Attacker, target, F64(5), std::string("Melee"), true, nullptr, F64(5), false));
    }
    EXPECT_TRUE(Kit.Journal.empty());
    EXPECT_EQ(Draws(), 0);
    EXPECT_EQ(ally.Health, F64(10));
    EXPECT_EQ(dead.Health, F64::Zero);
    // Zero health does not imply inactive. The hit is refused because of the health alone, and it
    // does not finish the unit off either.
    EXPECT_TRUE(dead.IsActive());
}

TEST_F(Health, OnlyPositiveChancesOfDefaultAttacksDraw) {
    Service.Damage(Hit(F64(1)));
    EXPECT_EQ(Draws(), 0);

    // Modifiers are present here but their folded chances are 0 and -0.5, so neither may consume a
    // draw. An extra draw would shift every later random result of the battle.
    Add(Attacker, ModifierType::MissSum, 0.0f);
    Add(Victim, ModifierType::EvasionSum, -0.5f);
    Service.Damage(Hit(F64(1)));
    EXPECT_EQ(Draws(), 0);

    // An ability's damage never rolls, whatever the chances.
    Add(Attacker, ModifierType::MissSum, 1.0f);
    Service.Damage(Hit(F64(1), false));
    EXPECT_EQ(Draws(), 0);
    // All three hits of 1 landed: 100 - 3 = 97.
    EXPECT_EQ(Victim.Health, F64(97));
}

// Both chances are 1, so the outcome depends purely on which roll comes first. The miss ends the
// hit, and 2 draws instead of 4 show that evasion was not rolled.
TEST_F(Health, MissDrawsFirstAndAMissDrawsNoEvasion) {
    Add(Attacker, ModifierType::MissSum, 1.0f);
    Add(Victim, ModifierType::EvasionSum, 1.0f);
    Service.Damage(Hit(F64(10)));
    EXPECT_EQ(Kit.Journal, (Lines{"missed victim"}));
    EXPECT_EQ(Draws(), 2);  // one value: two draws

    // With the miss chance gone the same hit reaches the evasion roll, which adds one value, hence
    // 4 draws in total.
    Modifiers.RemoveModifier(Attacker, ModifierType::MissSum, "k");
    Kit.Journal.clear();
    Service.Damage(Hit(F64(10)));
    EXPECT_EQ(Kit.Journal, (Lines{"evaded victim"}));
    EXPECT_EQ(Draws(), 4);
    EXPECT_EQ(Victim.Health, F64(100));
}

// The first value from seed 0 is read from a separate generator, then the miss chance is set just
// under and just over it. The hit lands in the first case and misses in the second.
TEST_F(Health, RollSucceedsOnlyBelowTheChance) {
    BattleRandom reference;
    const float first = reference.value().Float();
    // Keeps first - 0.01 positive. A chance of zero or less would skip the roll, and the first hit
    // would then land without testing the comparison.
    ASSERT_GT(first, 0.02f);
    Add(Attacker, ModifierType::MissSum, first - 0.01f);
    Service.Damage(Hit(F64(10)));
    // Rewinds the generator so that the second hit rolls the same value as the first.
    Kit.Random->SetSeed(0);
    Add(Attacker, ModifierType::MissSum, first + 0.01f);
    Service.Damage(Hit(F64(10)));
    EXPECT_EQ(Kit.Journal, (Lines{"damaged victim 10", "missed victim"}));
}

// Traced: 10 * 0.5 = 5, then * 0.75 (a resist of one quarter leaves three quarters) = 3.75, then *
// 1.5 = 5.625, leaving 94.375 health. The expected value repeats the same chain of fixed-point
// products, because regrouping them could change the last raw units.
TEST_F(Health, DamageModifiersInOrderThenTheMultiplierFold) {
    Victim.DamageModifiers.SetItem("resist", std::make_shared<DamageResistModifier>(F64::Half));
    Victim.DamageModifiers.SetItem("resist2", std::make_shared<DamageResistModifier>(F64::FromRaw(F64::One.Raw / 4)));
    Add(Victim, ModifierType::DamageMultiplier, 1.5f);
    Service.Damage(Hit(F64(10)));
    const F64 expected = ((F64(10) * F64::Half) * F64::FromRaw(F64::One.Raw * 3 / 4)) * F64::FromFloat(1.5f);
    EXPECT_EQ(Victim.Health, F64(100) - expected);
    ASSERT_EQ(Kit.Damages.size(), 1u);
    EXPECT_EQ(Kit.Damages[0].DamageAmount, expected);
    EXPECT_EQ(Kit.Damages[0].UnmodifiedDamage, F64(10));
}

TEST_F(Health, NegativeDamageThrowsWithItsTextAndZeroStillPublishes) {
    // A resist of 2 leaves a factor of 1 - 2 = -1, so 4 becomes -4. The exception must come before
    // any health is changed.
    Victim.DamageModifiers.SetItem("over", std::make_shared<DamageResistModifier>(F64(2)));
    try {
        Service.Damage(Hit(F64(4)));
        FAIL() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("Damage Source: "), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("DamageAmount: -4 cannot be negative."), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Victim.Health, F64(100));

    // Replaces the resist under the same key with a full one, so the amount is exactly 0. The bus
    // event is still published, but the unit's own Damaged event is not raised.
    Victim.DamageModifiers.SetItem("over", std::make_shared<DamageResistModifier>(F64::One));
    int damagedCallbacks = 0;
    auto sub = Victim.Damaged.Subscribe([&](Unit&, const Damage&) { ++damagedCallbacks; });
    Service.Damage(Hit(F64(4)));
    EXPECT_EQ(Kit.Journal, (Lines{"damaged victim 0"}));
    EXPECT_EQ(damagedCallbacks, 0);
}

// The victim returns half of 10, and 5 is enough to kill an attacker with 4 health before the
// original hit is applied. The victim dies all the same. For each lethal hit the kill is published
// ahead of its damage.
TEST_F(Health, ReflectionRunsFirstAndIsNeverReflectedAgain) {
    Attacker.Health = F64(4);
    Add(Victim, ModifierType::ReflectSum, 0.5f);
    // Would send the reflected 5 straight back if reflected damage could be reflected; exactly two
    // recorded damages show that it is not.
    Add(Attacker, ModifierType::ReflectSum, 1.0f);
    Victim.Health = F64(10);
    Service.Damage(Hit(F64(10)));
    EXPECT_EQ(Kit.Journal, (Lines{"killed attacker", "damaged attacker 5", "killed victim", "damaged victim 10"}));
    ASSERT_EQ(Kit.Damages.size(), 2u);
    const Damage& reflected = Kit.Damages[0];
    // The reflected hit still counts as a default attack, so IsReflect is what tells it apart and
    // ends the chain.
    EXPECT_TRUE(reflected.IsReflect);
    EXPECT_TRUE(reflected.IsDefaultAttack);
    EXPECT_EQ(reflected.Source, &Victim);
    EXPECT_EQ(reflected.Target, &Attacker);
    EXPECT_EQ(reflected.UnmodifiedDamage, F64(10));
    EXPECT_EQ(reflected.State, nullptr);
    EXPECT_TRUE(Attacker.IsDiedOnce);
}

// The multiplier cuts 8 to 4 before reflection takes half, so the attacker loses 2 (50 to 48).
// Reflecting the raw 8 would leave 46.
TEST_F(Health, ReflectionUsesTheFinalAmount) {
    Add(Victim, ModifierType::ReflectSum, 0.5f);
    Add(Victim, ModifierType::DamageMultiplier, 0.5f);
    Service.Damage(Hit(F64(8)));
    EXPECT_EQ(Attacker.Health, F64(48));
    // Not a default attack: no reflection.
    Service.Damage(Hit(F64(8), false));
    EXPECT_EQ(Attacker.Health, F64(48));
}

TEST_F(Health, KillClearsActivityBeforeSubscribersAndMarksDiedOnceAfter) {
    // Both flags start as true, so the expected false values also prove that the callback ran.
    bool activeSeen = true;
    bool diedOnceSeen = true;
    Kit.OnKilled = [&](Unit& unit) {
        activeSeen = unit.IsActive();
        diedOnceSeen = unit.IsDiedOnce;
    };
    Service.Damage(Hit(F64(150)));
    EXPECT_FALSE(activeSeen);
    EXPECT_FALSE(diedOnceSeen);
    EXPECT_TRUE(Victim.IsDiedOnce);
    // The event carries the full 150, not the 100 health that was there to lose.
    EXPECT_EQ(Kit.Journal, (Lines{"killed victim", "damaged victim 150"}));

    // Dead and inactive: a second kill does nothing.
    Service.Kill(Hit(F64(1)));
    EXPECT_EQ(Kit.Journal.size(), 2u);
}

// KillByDamage hits an invulnerable ally, which Damage would ignore. It subtracts 3 and kills
// although 7 health is left, and it publishes the damage before the kill, the reverse of a lethal
// ordinary hit.
TEST_F(Health, KillByDamageSkipsChecksAndKillHimselfPublishesNoDamage) {
    Unit& ally = Kit.Make(CharacterGroup::Player, "ally");
    ally.Health = F64(10);
    ally.StatContainer.AddStat("invulnerable", 1);
    Service.KillByDamage(Damage(&Attacker, &ally, F64(3), std::string("Melee"), true, nullptr, F64(3), false));
    EXPECT_EQ(Kit.Journal, (Lines{"damaged ally 3", "killed ally"}));
    EXPECT_EQ(ally.Health, F64(7));

    Kit.Journal.clear();
    std::vector<Damage> own;
    // KillHimself raises the unit's own Damaged event with its whole remaining health, while the
    // bus sees just the kill. A listener on one of the two channels therefore gets a different
    // picture.
    auto sub = Victim.Damaged.Subscribe([&](Unit&, const Damage& d) { own.push_back(d); });
    Service.KillHimself(Victim);
    EXPECT_EQ(Kit.Journal, (Lines{"killed victim"}));
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].DamageType, std::optional<std::string>("Melee"));
    EXPECT_FALSE(own[0].IsDefaultAttack);
    EXPECT_EQ(own[0].DamageAmount, F64(100));
    EXPECT_EQ(Victim.Health, F64::Zero);

    // Already at zero but active: still killed, no damage applied.
    Unit& husk = Kit.Make(CharacterGroup::Enemy, "husk");
    husk.Health = F64(-1);
    Kit.Journal.clear();
    Service.KillHimself(husk);
    EXPECT_EQ(Kit.Journal, (Lines{"killed husk"}));
}

// The healer's factor 2 counts and the target's factor 10 does not: 3 becomes 6, and 90 becomes
// 96. Health stops at the maximum, yet the events report the full multiplied amount, such as 60
// when 4 was missing.
TEST_F(Health, HealFoldsTheHealersMultiplierAndAlwaysPublishes) {
    Add(Attacker, ModifierType::HealMultiplier, 2.0f);
    Add(Victim, ModifierType::HealMultiplier, 10.0f);
    Victim.Health = F64(90);
    Service.Heal(Heal(&Attacker, &Victim, F64(3)));
    EXPECT_EQ(Victim.Health, F64(96));
    Service.Heal(Heal(&Attacker, &Victim, F64(30)));
    EXPECT_EQ(Victim.Health, F64(100));
    Service.Heal(Heal(&Attacker, &Victim, F64(1)));
    Service.Heal(Heal(&Attacker, &Victim, F64::Zero));
    EXPECT_EQ(Kit.Journal, (Lines{"healed victim 6", "healed victim 60", "healed victim 2", "healed victim 0"}));

    Kit.Journal.clear();
    // Unlike negative damage, a negative heal does not throw: it writes one Info line and
    // publishes nothing.
    Service.Heal(Heal(&Attacker, &Victim, F64(-1)));
    EXPECT_TRUE(Kit.Journal.empty());
    ASSERT_EQ(Kit.Log->Lines.size(), 1u);
    EXPECT_EQ(Kit.Log->Lines[0].level, "Info");
    EXPECT_EQ(Kit.Log->Lines[0].text.rfind("Heal Source: ", 0), 0u);
    EXPECT_NE(Kit.Log->Lines[0].text.find("HealAmount: -1 cannot be negative"), std::string::npos);
}

// Traced: 40/100 times 1.5 gives 60/150, and replacing with 2 gives 120/300. Removal divides by
// the stored 2 alone and ends at 60/150, so the first factor stays in the values.
TEST_F(Health, HpMultiplierScalesClampsOnAddAndDividesOnRemove) {
    Victim.Health = F64(40);
    Add(Victim, ModifierType::HpMultiplier, 1.5f, "hp");
    EXPECT_EQ(Victim.Health, F64(60));
    EXPECT_EQ(Victim.MaxHealth, F64(150));
    // Replacing multiplies again, the old factor still in.
    Add(Victim, ModifierType::HpMultiplier, 2.0f, "hp");
    EXPECT_EQ(Victim.Health, F64(120));
    EXPECT_EQ(Victim.MaxHealth, F64(300));
    Modifiers.RemoveModifier(Victim, ModifierType::HpMultiplier, "hp");
    EXPECT_EQ(Victim.Health, F64(60));
    EXPECT_EQ(Victim.MaxHealth, F64(150));
    EXPECT_EQ(Kit.Journal, (Lines{"health+ victim", "health+ victim", "health- victim"}));

    // Never below 1 on add; no clamp on remove.
    Unit& frail = Kit.Make(CharacterGroup::Enemy, "frail");
    frail.Health = frail.MaxHealth = F64::One;
    // 1 * 0.5 would be 0.5 and is raised to 1. Removal then divides by 0.5, which gives 2, not the
    // starting 1.
    Add(frail, ModifierType::HpMultiplier, 0.5f, "hp");
    EXPECT_EQ(frail.Health, F64::One);
    EXPECT_EQ(frail.MaxHealth, F64::One);
    Modifiers.RemoveModifier(frail, ModifierType::HpMultiplier, "hp");
    EXPECT_EQ(frail.Health, F64(2));
    EXPECT_EQ(frail.MaxHealth, F64(2));

    // Other types leave health alone.
    Kit.Journal.clear();
    Add(Victim, ModifierType::AttackMultiplier, 3.0f);
    EXPECT_TRUE(Kit.Journal.empty());
}

// Adding 50 turns 80/100 into 130/150. With the maximum then at 120, removal would reach 70 but
// stops at the base 100. Health is cut from 130 to that new maximum.
TEST_F(Health, HealthModifiersApplyAndRemoveByIdWithinTheBaseHealth) {
    Victim.Health = F64(80);
    Service.AddHealthModifier(Victim, "bonus", std::make_shared<AddHealthModifier>(F64(50)));
    EXPECT_EQ(Victim.Health, F64(130));
    EXPECT_EQ(Victim.MaxHealth, F64(150));
    Victim.MaxHealth = F64(120);  // something else lowered the maximum meanwhile
    Service.RemoveHealthModifier(Victim, "bonus");
    EXPECT_EQ(Victim.MaxHealth, F64(100));  // the base health stat, not 70
    EXPECT_EQ(Victim.Health, F64(100));
    // The id is already gone, so this call publishes nothing and the journal keeps two entries.
    Service.RemoveHealthModifier(Victim, "bonus");
    EXPECT_EQ(Kit.Journal, (Lines{"health+ victim", "health- victim"}));

    Victim.Health = F64(30);
    Service.AddHealthModifier(Victim, "fix", std::make_shared<FixHealthModifier>(F64(20), F64(30)));
    EXPECT_EQ(Victim.Health, F64(50));
    // Health falls below its earlier value while the modifier is active. Removal still ends at 30,
    // the second constructor argument, rather than subtracting the 20.
    Victim.Health = F64(5);
    Service.RemoveHealthModifier(Victim, "fix");
    EXPECT_EQ(Victim.Health, F64(30));
    EXPECT_EQ(Victim.MaxHealth, F64(100));
    EXPECT_EQ(Service.GetNormalizedHealth(Victim), F64(30) / F64(100));
}

TEST_F(Health, TextForms) {
    // The two amounts differ on purpose: the text must show the modified 0.5, not the unmodified
    // 1.
    const Damage damage(&Attacker, &Victim, F64::Half, std::string("Range"), true, nullptr, F64::One, false);
    EXPECT_EQ(damage.ToString(), "Source: " + Attacker.ToString() + ", Target: " + Victim.ToString() +
                                     ", DamageType: Range, IsDefaultAttack: True, IsReflect: False, DamageAmount: 0.5");
    EXPECT_EQ(Heal(&Attacker, &Victim, F64(3)).ToString(),
              "Source: " + Attacker.ToString() + ", Target: " + Victim.ToString() + ", HealAmount: 3");
}

// A boss counts what it takes and is never killed by a hit.
TEST(HealthOfBoss, TakesDamageIntoReceivedDamageAndNeverDies) {
    UnitsTest::UnitsKit kit;
    kit.Locator.Register<BattleRandom>(std::make_shared<BattleRandom>());
    kit.Locator.Register<ModifierService>();
    kit.Locator.Register<HealthService>();
    HealthService& service = *kit.Locator.GetInstance<HealthService>();
    Unit& boss = kit.Make(UnitsTest::UnitsKit::Boss(), CharacterGroup::Enemy, {}, 50);
    Unit& raider = kit.Make(UnitsTest::UnitsKit::Troop(), CharacterGroup::Player);
    // Damage ignores inactive targets, so the boss has to be active for the hit to count.
    boss.SetIsActive(true);
    raider.SetIsActive(true);
    struct Probe {
        Lines journal;
        void OnKilled(EventUnitKilled&) { journal.push_back("killed"); }
        void OnDamaged(EventUnitDamaged& e) { journal.push_back("damaged " + e.Damage->DamageAmount.ToString()); }
    } probe;
    kit.Bus->Subscribe<EventUnitKilled>(&probe, &Probe::OnKilled);
    kit.Bus->Subscribe<EventUnitDamaged>(&probe, &Probe::OnDamaged);

    service.Damage(Damage(&raider, &boss, F64(80), std::string("Melee"), true, nullptr, F64(80), false));
    // The cast is unchecked and relies on the kit building a UnitBoss from the Boss() config. The
    // hit of 80 exceeds the 50 health, but it goes into the counter and health stays as it was.
    EXPECT_EQ(static_cast<UnitBoss&>(boss).ReceivedDamage, F64(80));
    EXPECT_EQ(boss.Health, F64(50));
    EXPECT_TRUE(boss.IsActive());
    EXPECT_EQ(probe.journal, (Lines{"damaged 80"}));
}

}  // namespace
}  // namespace Battle
