// What the special ability kinds show in their descriptions: per kind the names, order and
// value types of the characteristics and the constant, each computed value's rule (rounded,
// truncated or raw), the multi-hit kind's hits, the summon kinds' look-ups into the summoned
// troop and the animation names of the rows that carry one.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/ConfigPrewarmer.h"
#include "config/ConfigRows.h"
#include "config/battle/CharacterAnimationType.h"
#include "FixtureConfigManager.h"
#include "config/battle/AbilityPiercingShipConfig.h"

namespace Model::Configs {
namespace {

using Testing::FixtureConfigManager;

// Adjacent string literals are joined at compile time, so EMBER_SOURCE_DIR has to be a string
// literal supplied by the build. A plain variable in its place would not compile.
constexpr const char* kDescriptions = EMBER_SOURCE_DIR "/tests/config/battle/data/descriptions";

using Values = std::vector<SpellDescriptionValue>;

// Only the type says integer; the number is passed on as given. Int("abilityEffect_cooldown",
// 9.5f) therefore expects 9.5 tagged as Integer, not 9 or 10. Where a kind does round or truncate,
// the expected value has to be written already rounded or truncated.
SpellDescriptionValue Int(const char* name, float value) { return {name, value, DescriptionValueType::Integer}; }
// For characteristics whose declared type is Float. In the fixture data these are the duration and
// the radius of undeadCloud, while its damage keeps the Integer type.
SpellDescriptionValue Real(const char* name, float value) { return {name, value, DescriptionValueType::Float}; }

// -2147483648 is minus two to the power of 31, which a float holds exactly. The cast loses
// nothing, so results can be compared with this constant by plain equality.
constexpr float kSmallestInt = static_cast<float>(std::numeric_limits<int32_t>::min());

// One expected description. The level goes only to GetCharacteristics; the constant is read
// without a level, so two cases for one key must carry the same constant. An empty pair of braces
// as the constant stands for a default-built value, which is what a kind without a constant has to
// return.
struct Case {
    const char* key;
    int32_t level;
    Values characteristics;
    SpellDescriptionValue constant;
};

// GoogleTest constructs a new fixture object for every TEST_F, so each test starts with its own
// manager. That matters to the test that changes a row in code and to those that depend on when a
// table or a hit list is first loaded.
class AbilityDescriptionsTest : public ::testing::Test {
protected:
    // The arrow on this object reaches the config registry and its tables, while the dot reaches
    // the fixture's own controls, such as FailNextLoads.
    FixtureConfigManager manager{kDescriptions};

    // Looks a row up by key across the ability kinds and hands it out through the common
    // interface. The pointer is dereferenced unchecked, so the key has to name a row of the
    // fixture data.
    const IAbility& Ability(const std::string& key) { return *manager->AbilityTable()->Item(key); }

    // Compares each case three ways: the characteristics, the characteristics again after the
    // first result was altered, and the constant. The checks are of the EXPECT kind, so one wrong
    // row does not hide the ones after it.
    void Expect(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            // The failing comparisons below are the same lines for every case, so this trace is
            // what tells which key and level a failure belongs to.
            SCOPED_TRACE(std::string(c.key) + " at level " + std::to_string(c.level));
            const IAbility& ability = Ability(c.key);
            // Held by value because the list is altered below. Order counts in the comparison: the
            // same entries in another sequence are a failure.
            Values first = ability.GetCharacteristics(c.level);
            EXPECT_EQ(first, c.characteristics);
            // Each call builds its own array: what a caller does to one is not seen by the next.
            first.emplace_back("changed", 1.0f, DescriptionValueType::Float);
            // The added entry would show up here if both calls handed out one shared list: the
            // second result would then be one entry longer than expected.
            EXPECT_EQ(ability.GetCharacteristics(c.level), c.characteristics);
            EXPECT_EQ(ability.GetConstantCharacteristic(), c.constant);
        }
    }

    // The value of the characteristic `name` of a row.
    float ValueOf(const std::string& key, const std::string& name) {
        // Reads at level 1 and returns the first match. Names need not be unique in a description
        // (raiseSkeletons at level 2 lists abilityEffect_cooldown twice), so a later entry of the
        // same name cannot be reached through this helper.
        for (const auto& value : Ability(key).GetCharacteristics(1)) {
            if (value.Name == name) return value.Value;
        }
        // FAIL() contains a bare return and cannot be used in a function returning float.
        // ADD_FAILURE records the failure and goes on, and the zero below merely gives the caller
        // something to compare.
        ADD_FAILURE() << key << " has no " << name;
        return 0.0f;
    }
};

// The place of a value depends on the kind: the cooldown is in the list for water but is the
// constant for poisonShots. Some numbers are results rather than table values: 12 for debuff1125
// is 12.5 rounded to even, and for sunrise 166 and 52 are truncated from 166.67 and 52.999996. A
// kind that shows nothing, like vortex, must still return an empty list and a default constant.
TEST_F(AbilityDescriptionsTest, GroundAreas) {
    Expect({
        {"water", 1,
         {Int("abilityEffect_numPuddles", 4), Int("abilityEffect_attack", 40), Int("abilityEffect_cooldown", 9.5f)},
         Int("abilityEffect_AoeRadius", 3)},
        {"debuff1125", 1,
         {Int("abilityEffect_numPoisonPuddles", 2), Int("abilityEffect_AoeRadius", 2.5f), Int("abilityEffect_attack", 30),
          Int("abilityEffect_poisonAttack", 5), Int("abilityEffect_cooldown", 8),
          Int("abilityEffect_damageIncreaseCoefficient", 12)},
         {}},
        {"poisonShots", 1, {Int("abilityEffect_attack", 25), Int("abilityEffect_poisonAttack", 4)},
         Int("abilityEffect_cooldown", 11.5f)},
        {"tornado", 1,
         {Int("abilityEffect_cooldown", 15), Int("abilityEffect_attack", 60), Int("abilityEffect_time", 2.5f),
          Int("abilityEffect_numEnemies", 5), Int("abilityEffect_AoeRadius", 3.5f)},
         {}},
        {"snowball", 1,
         {Int("abilityEffect_attack", 45), Int("abilityEffect_cooldown", 13), Int("abilityEffect_stunTime", 1.5f),
          Int("abilityEffect_numEnemies", 6)},
         Int("abilityEffect_snowballDistance", 12.5f)},
        {"storm", 1,
         {Int("abilityEffect_abilityStormCloud_lightningCount", 6),
          Int("abilityEffect_abilityStormCloud_lightningAttack", 22), Int("abilityEffect_abilityStormCloud_Radius", 4.5f),
          Int("abilityEffect_cooldown", 16)},
         {}},
        {"vortex", 1, {}, {}},
        {"sunrise", 1,
         {Int("abilityEffect_radius_damage", 5), Int("abilityEffect_radius_buff", 6),
          Int("abilityEffect_attackPerSecond", 166), Int("abilityEffect_cooldown", 18), Int("abilityEffect_bonusAttack", 12),
          Int("abilityEffect_damageReduceCoefficientFireMage", 52), Int("abilityEffect_time", 4.5f)},
         {}},
    });
}

// slam and stunSlam list the same two values and differ only in the constant, a radius for one and
// a stun time for the other. lonely has no hits and shows an attack of 0 instead of failing.
// whirlwind expects the unrounded quotient 10 / 0.3, about 33.33, although its type is Integer.
TEST_F(AbilityDescriptionsTest, AreaDamageHealAndPull) {
    Expect({
        {"slam", 1, {Int("abilityEffect_attack", 70), Int("abilityEffect_cooldown", 10)}, Int("abilityEffect_AoeRadius", 2.5f)},
        {"stunSlam", 1, {Int("abilityEffect_attack", 70), Int("abilityEffect_cooldown", 10)},
         Int("abilityEffect_stunTime", 1.5f)},
        {"heal", 1, {}, {}},
        {"pull", 1, {Int("abilityEffect_attack", 55)}, Int("abilityEffect_cooldown", 17.5f)},
        {"flurry", 1, {Int("abilityEffect_attack", 65)}, Int("abilityEffect_cooldown", 12)},
        {"lonely", 1, {Int("abilityEffect_attack", 0)}, Int("abilityEffect_cooldown", 7)},
        {"suicide", 1, {}, {}},
        {"weaken07", 1,
         {Int("abilityEffect_attack", 20), Int("abilityEffect_cooldown", 9), Int("abilityEffect_damage_reduction", 30),
          Int("abilityEffect_time", 4)},
         Int("abilityEffect_AoeRadius", 3.5f)},
        {"whirlwind", 1, {Int("abilityEffect_attackPerSecond", 10.0f / 0.3f), Int("abilityEffect_cooldown", 11)},
         Int("abilityEffect_AoeRadius", 2)},
        {"undeadAttack", 1, {}, {}},
        {"undeadCloud", 1,
         {Real("abilityEffect_cloudDuration", 3.5f), Int("abilityEffect_cloudDamage", 6),
          Real("abilityEffect_cloudRadius", 2.5f)},
         {}},
    });
}

// The four values of roots turn up again at the end of raiseSkeletons at level 2 in the summons
// test. A change to them in the fixture data has to be carried over to both expectations.
TEST_F(AbilityDescriptionsTest, StatusAndAuras) {
    Expect({
        {"sleep", 1,
         {Int("abilityEffect_cooldown", 14), Int("abilityEffect_maxQuicksand", 3), Int("abilityEffect_time", 4),
          Int("abilityEffect_AoeRadius", 2.5f)},
         {}},
        {"fear", 1, {}, {}},
        {"mindControl", 1, {}, {}},
        {"hex", 1, {}, {}},
        {"roots", 1,
         {Int("abilityEffect_numEnemies", 4), Int("abilityEffect_cooldown", 10.5f), Int("abilityEffect_root_damage", 9),
          Int("abilityEffect_root_duration", 2.5f)},
         {}},
        {"blessing", 1,
         {Int("abilityEffect_AoeRadius", 3.5f), Int("abilityEffect_cooldown", 20), Int("abilityEffect_bonusHealth", 150),
          Int("abilityEffect_bonusAttack", 8)},
         {}},
        {"defence", 1, {}, {}},
        // The whole-second cooldown shows as a float, the gold factor as it is.
        {"gold", 1,
         {Int("abilityEffect_AoeRadius", 4.5f), Int("abilityEffect_cooldown", 12.0f),
          Int("abilityEffect_goldMultiplier", 1.5f)},
         {}},
    });
}

// Mostly kinds that show nothing; shieldDash and pullClaws are the two with values.
TEST_F(AbilityDescriptionsTest, Movement) {
    // Shared by levels 1 and 7 of shieldDash, which pins down that its description does not change
    // with the level asked for.
    const Values dash{Int("abilityEffect_dashAttack", 25),      Int("abilityEffect_dashDistance", 6.5f),
                      Int("abilityEffect_radius_pushAway", 2.5f), Int("abilityEffect_power", 45),
                      Int("abilityEffect_stunTime", 1.25f),       Int("abilityEffect_cooldown", 13)};
    Expect({
        {"shieldDash", 1, dash, {}},
        {"shieldDash", 7, dash, {}},
        {"pullClaws", 1,
         {Int("abilityEffect_AoeRadius", 3), Int("abilityEffect_numEnemies", 3), Int("abilityEffect_attack", 35),
          Int("abilityEffect_cooldown", 11.5f)},
         {}},
        {"toadJump", 1, {}, {}},
        {"powerJump", 1, {}, {}},
        {"devour", 1, {}, {}},
        {"charge", 1, {}, {}},
        {"teleport", 1, {}, {}},
        {"teleportShot", 1, {}, {}},
        {"runAway", 1, {}, {}},
        {"shadowBlink", 1, {}, {}},
    });
}

// A summon row supplies some values itself, and the rest come from the troop at the level passed
// in. For raiseSkeletons the cooldown stays 14 at both levels, while health goes from 120 to 150
// and attack from 15 to 18. skeletonHorde at level 2 shows the same attack of 18.
TEST_F(AbilityDescriptionsTest, SummonsDescribeTheSummonedTroopAtTheAskedLevel) {
    // The complete level 1 description. Four entries and no more means that at this level the
    // squad's abilities add nothing to the list.
    const Values skeletons1{Int("abilityEffect_skeletonCount", 3), Int("abilityEffect_skeletonHP", 120),
                            Int("abilityEffect_skeletonAttack", 15), Int("abilityEffect_cooldown", 14)};
    // At level 2 raiseSkeletons has nine entries: its own four, then five from the squad's
    // abilities. abilityEffect_cooldown occurs twice, 14 for the summon and 10.5 for an ability of
    // the squad, so only the position tells them apart. The taunt radius of the callDarkling and
    // callShade rows shows the three outcomes of its look-up: 4.5 from an ability, 2.5 from the
    // default attack and 0 when neither taunts.
    Expect({
        {"raiseSkeletons", 1, skeletons1, {}},
        // Level 2 also lists what the summoned squad can do, asked for the same level.
        {"raiseSkeletons", 2,
         {Int("abilityEffect_skeletonCount", 4), Int("abilityEffect_skeletonHP", 150),
          Int("abilityEffect_skeletonAttack", 18), Int("abilityEffect_cooldown", 14), Int("abilityEffect_attack", 33),
          Int("abilityEffect_numEnemies", 4), Int("abilityEffect_cooldown", 10.5f), Int("abilityEffect_root_damage", 9),
          Int("abilityEffect_root_duration", 2.5f)},
         {}},
        {"skeletonHorde", 2, {Int("abilityEffect_summonCount", 5), Int("abilityEffect_summonAttack", 18)},
         Int("abilityEffect_cooldown", 20)},
        {"summonShot", 1, {}, {}},
        {"boulder", 1, {}, {}},
        {"darklingFall", 1, {}, {}},
        // The first aggression ability of the level, wherever it stands.
        {"callDarkling", 1,
         {Int("abilityEffect_time", 6), Int("abilityEffect_skeletonCount", 3), Int("abilityEffect_radius_taunt", 4.5f)},
         {}},
        // Only the default attack taunts.
        {"callDarkling", 2,
         {Int("abilityEffect_time", 6), Int("abilityEffect_skeletonCount", 4), Int("abilityEffect_radius_taunt", 2.5f)},
         {}},
        // Nothing taunts.
        {"callShade", 1,
         {Int("abilityEffect_time", 6), Int("abilityEffect_skeletonCount", 3), Int("abilityEffect_radius_taunt", 0)},
         {}},
    });
}

// The exception type separates the causes: a level the summon cannot find gives
// KeyNotFoundException, a missing element gives InvalidOperationException, and a summon that leads
// back to itself gives GameDesignException. Callers can tell them apart only as long as these
// types stay distinct.
TEST_F(AbilityDescriptionsTest, SummonsFailWithoutTheirTroopLevelOrItsSummonAfterDeath) {
    EXPECT_THROW(Ability("raiseSkeletons").GetCharacteristics(3), Ember::KeyNotFoundException);
    EXPECT_THROW(Ability("skeletonHorde").GetCharacteristics(3), Ember::KeyNotFoundException);
    EXPECT_THROW(Ability("callDarkling").GetCharacteristics(3), Ember::KeyNotFoundException);
    EXPECT_THROW(Ability("raiseNobody").GetCharacteristics(1), Ember::InvalidOperationException);
    // Written out as try and catch because the message is checked too, and EXPECT_THROW looks only
    // at the type.
    try {
        Ability("callHollow").GetCharacteristics(1);
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "a darkness troop without a summon-after-death ability";
    } catch (const Ember::InvalidOperationException& e) {
        // Compares the characters. EXPECT_EQ on two C strings would compare their addresses
        // instead.
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
    // A troop whose abilities summon it again is a design error, not an endless description;
    // the failed call leaves nothing behind for the next one.
    EXPECT_THROW(Ability("echoCall").GetCharacteristics(1), Ember::GameDesignException);
    // The same call has to fail in the same way twice. If the first failure left its traces
    // behind, this call or the unrelated summon below could give a different result.
    EXPECT_THROW(Ability("echoCall").GetCharacteristics(1), Ember::GameDesignException);
    // Four is the size of the level 1 list in the summons test, so an ordinary summon still
    // describes itself in full after the two failures.
    EXPECT_EQ(Ability("raiseSkeletons").GetCharacteristics(1).size(), 4u);
}

// spiritDruid mixes the rules within one description: its attack bonus stays at 14.5, while the
// attack speed bonus of 25 is a rounded result. For metamorph05 the damage multiplier is shown as
// it is, and the attack speed multiplier is calculated and rounded to tenths.
TEST_F(AbilityDescriptionsTest, Transformations) {
    Expect({
        {"metamorph05", 1,
         {Int("abilityEffect_damageMultiplier", 1.5f), Int("abilityEffect_aspdMultiplier", 2), Int("abilityEffect_time", 8),
          Int("abilityEffect_cooldown", 25)},
         {}},
        {"spiritDruid", 1,
         {Int("abilityEffect_cooldown", 22), Int("abilityEffect_time", 7), Int("abilityEffect_bonusAttack", 14.5f),
          Int("abilityEffect_bonusHealthHero", 300), Int("abilityEffect_bonusAspdHero", 25)},
         Int("abilityEffect_auraRadius", 4.5f)},
        {"spirit", 1, {Int("abilityEffect_bonusHealth", 220), Int("abilityEffect_bonusAttack", 16)},
         Int("abilityEffect_time", 6.5f)},
        {"rebirth", 1, {}, {}},
        {"rebirthLimited", 1, {}, {}},
        {"resurrection", 1, {}, {}},
        {"fireGolem", 1, {}, {}},
    });
}

// These kinds are related by name only as far as the description goes: the constant is a blink
// distance for piercingVolley, the cooldown for piercingFire, a radius for ghostShip125 and absent
// for deathFlight. Each needs its own expectation.
TEST_F(AbilityDescriptionsTest, Piercing) {
    Expect({
        {"piercingShot", 1, {}, {}},
        {"piercingVolley", 1, {Int("abilityEffect_attack", 26), Int("abilityEffect_cooldown", 9)},
         Int("abilityEffect_blinkDistance", 3.5f)},
        {"piercingFire", 1, {Int("abilityEffect_attack", 33)}, Int("abilityEffect_cooldown", 10.5f)},
        {"ghostShip125", 1,
         {Int("abilityEffect_attack", 40), Int("abilityEffect_cooldown", 16),
          Int("abilityEffect_damageIncreaseCoefficient", 25), Int("abilityEffect_time", 5)},
         Int("abilityEffect_AoeRadius", 2)},
        {"deathFlight", 1,
         {Int("abilityEffect_attackPerSecond", 11), Int("abilityEffect_cooldown", 12),
          Int("abilityEffect_deathFlight_count", 4)},
         {}},
    });
}

// Checks single numbers by name, at level 1, where a wrong rounding rule would show. Values close
// to a boundary are the useful ones: 99.9 must give 99 by truncation, where rounding would give
// 100.
TEST_F(AbilityDescriptionsTest, ComputedValuesAreRoundedTruncatedOrRawAsEachKindSays) {
    // No table holds a multiplier beyond what its fixed-point view holds; set in code, an infinite
    // product still describes as the smallest int.
    auto& endless = const_cast<AbilityPiercingShipConfig&>(
        dynamic_cast<const AbilityPiercingShipConfig&>(Ability("ghostShipEndless")));
    // Subtracting 1 and multiplying by 100 takes 3e38 past the largest float, about 3.4e38, so the
    // product is infinite. This has to happen before the loop below, which looks the same row up
    // again by key and sees the changed multiplier.
    endless.SetDebuffDamageMultiplier(3e38f);
    // Holds only key, name and number. The value type is not compared here; the tests that go
    // through Expect cover whole descriptions.
    struct RuleCase {
        const char* key;
        const char* name;
        float expected;
    };
    // The expected numbers follow float arithmetic, not decimal arithmetic. For weaken08, 1 - 0.8
    // gives 0.19999999 as a float, times 100 is 19.999998, and truncation leaves 19, not 20. The
    // same steps for weaken07 land just above 30 and leave 30. An infinite quotient becomes the
    // smallest int where the kind truncates (sunriseStill) but stays infinite where it does not
    // (whirlwindStill, metamorphTiny).
    const std::vector<RuleCase> cases{
        // Rounded, halves to even: 12.5 to 12, 37.5 to 38, 29.999996 to 30.
        {"debuff1125", "abilityEffect_damageIncreaseCoefficient", 12},
        {"debuff1375", "abilityEffect_damageIncreaseCoefficient", 38},
        {"debuff13", "abilityEffect_damageIncreaseCoefficient", 30},
        {"spiritDruid", "abilityEffect_bonusAspdHero", 25},
        // 10 / 0.3 rounds to 33, shown in tenths.
        {"metamorph05", "abilityEffect_aspdMultiplier", 2},
        {"metamorph03", "abilityEffect_aspdMultiplier", 3.3f},
        {"metamorphTiny", "abilityEffect_aspdMultiplier", std::numeric_limits<float>::infinity()},
        // Truncated: 166.67 to 166, 52.999996 to 52, 19.999998 to 19, 99.9 to 99.
        {"sunrise", "abilityEffect_attackPerSecond", 166},
        {"sunrise", "abilityEffect_damageReduceCoefficientFireMage", 52},
        {"weaken07", "abilityEffect_damage_reduction", 30},
        {"weaken08", "abilityEffect_damage_reduction", 19},
        {"ghostShip125", "abilityEffect_damageIncreaseCoefficient", 25},
        {"ghostShip1999", "abilityEffect_damageIncreaseCoefficient", 99},
        // Infinite and undefined quotients and products truncate to the smallest int.
        {"ghostShipEndless", "abilityEffect_damageIncreaseCoefficient", kSmallestInt},
        {"sunriseStill", "abilityEffect_attackPerSecond", kSmallestInt},
        {"sunriseStill", "abilityEffect_damageReduceCoefficientFireMage", 25},
        {"sunriseVoid", "abilityEffect_attackPerSecond", kSmallestInt},
        // Raw floats.
        {"whirlwind", "abilityEffect_attackPerSecond", 33.333332f},
        {"whirlwindStill", "abilityEffect_attackPerSecond", std::numeric_limits<float>::infinity()},
        {"roots", "abilityEffect_root_duration", 2.5f},
    };
    // Exact equality is intended, and it also works for infinity. A NaN would never equal
    // anything, so the undefined quotient can be checked only because truncation turns it into a
    // definite number. The key and name are streamed because all cases share this one line.
    for (const auto& c : cases) EXPECT_EQ(ValueOf(c.key, c.name), c.expected) << c.key << " " << c.name;
}

// Hits() searches the hit table for the rows owned by the ability and keeps the list. The test
// covers the order, the reuse of the list and an ability that owns no hits.
TEST_F(AbilityDescriptionsTest, HitsKeepTheHitTablesFileOrderAndAreGatheredOnce) {
    auto* hits = manager->AbilityMultiAoeDamageHitTable();
    auto* flurry = manager->AbilityMultiAoeDamageTable()->Item("flurry");
    // Has to be a reference: the address comparison below asks whether a second call returns the
    // very same list, and a copy here would always have a different address.
    const auto& gathered = flurry->Hits();
    // AttackNumber 1, 2, 3 on c, a, b: file order wins; empty and unknown owners belong to nobody.
    EXPECT_EQ(gathered, (std::vector<AbilityMultiAoeDamageHitConfig*>{hits->Item("c"), hits->Item("a"), hits->Item("b")}));
    EXPECT_EQ(&flurry->Hits(), &gathered);
    // Owning no hits is a valid state that gives an empty list, not an exception. It is also why
    // lonely describes itself with an attack of 0.
    EXPECT_TRUE(manager->AbilityMultiAoeDamageTable()->Item("lonely")->Hits().empty());
}

// A failed load must not leave a half-built or empty list behind as if the gathering were
// finished; the next call has to do the whole work again.
TEST(AbilityHitsFailureTest, AFailedGatheringStartsAgainOnTheNextCall) {
    FixtureConfigManager manager{kDescriptions};
    auto* flurry = manager->AbilityMultiAoeDamageTable()->Item("flurry");
    // Must come before the first Hits() call. Once the hits are gathered the list is reused, so a
    // failure armed later would never be met. The count of 1 lets the retry below succeed.
    manager.FailNextLoads("abilityMultiAoeDamageHit", 1);
    EXPECT_THROW(flurry->Hits(), Ember::FormatException);
    // The three hits c, a and b, so the second attempt produced the full list and not what
    // remained of the first.
    EXPECT_EQ(flurry->Hits().size(), 3u);
    // The description gives the same attack of 65 as for a manager that never failed.
    EXPECT_EQ(flurry->GetCharacteristics(1), (Values{Int("abilityEffect_attack", 65)}));
}

// Visiting a row through its declaration must also reach rows found by look-up, here the hits,
// which belong to flurry through the hit table. If the walk skipped them, they would be gathered
// only on first use.
TEST_F(AbilityDescriptionsTest, ThePrewarmWalkGathersTheHits) {
    auto* flurry = manager->AbilityMultiAoeDamageTable()->Item("flurry");
    std::vector<const IConfig*> reached;
    // Stores addresses, not copies, so the search below proves that the walk reached the table's
    // own rows.
    AbilityMultiAoeDamageConfig::Declaration().Visit(*flurry, [&](const IConfig& row) { reached.push_back(&row); });
    // Only presence is checked. The walk may reach other rows as well and in any order; the order
    // of the hits has its own test.
    for (const char* hit : {"c", "a", "b"}) {
        const IConfig* row = manager->AbilityMultiAoeDamageHitTable()->Item(hit);
        EXPECT_NE(std::find(reached.begin(), reached.end(), row), reached.end()) << hit;
    }
    ConfigPrewarmer prewarmer;
    // The fixture data also holds rows whose descriptions throw, such as echoCall and callHollow.
    // Warming up the registry has to get through in spite of them.
    EXPECT_NO_THROW(prewarmer.Prewarm(*manager));
}

// The animation name is parsed when GetAnimationType is called, not when the row is loaded: lonely
// has a name that does not parse, yet other tests read its hits and its description without
// trouble.
TEST_F(AbilityDescriptionsTest, AnimationTypesParseOnlyTheirExactNames) {
    EXPECT_EQ(manager->AbilitySummonMultipleTable()->Item("skeletonHorde")->GetAnimationType(),
              CharacterAnimationType::Ulta2);
    EXPECT_EQ(manager->AbilitySummonMultipleTable()->Item("hordeLast")->GetAnimationType(), CharacterAnimationType::Ulta5);
    EXPECT_EQ(manager->AbilityMultiAoeDamageTable()->Item("flurry")->GetAnimationType(), CharacterAnimationType::Ulta3);

    // multiHit selects the table to ask and, with it, the table name expected in the message.
    struct WrongCase {
        const char* key;
        bool multiHit;
    };
    for (const auto& c : std::vector<WrongCase>{
             {"hordeLower", false}, {"hordeNumber", false}, {"hordeSilent", false}, {"lonely", true}, {"unnamed", true}}) {
        try {
            if (c.multiHit) {
                manager->AbilityMultiAoeDamageTable()->Item(c.key)->GetAnimationType();
            } else {
                manager->AbilitySummonMultipleTable()->Item(c.key)->GetAnimationType();
            }
            // Reached only if the name was accepted. The failure is recorded and the loop goes on
            // to the remaining keys.
            ADD_FAILURE() << c.key << " parsed";
        } catch (const Ember::GameDesignException& e) {
            // The message has to lead a designer to the row, for example "Wrong AnimationType in
            // the AbilitySummonMultiple config with key = hordeLower".
            const std::string table = c.multiHit ? "AbilityMultiAoeDamage" : "AbilitySummonMultiple";
            // One side is a std::string, so this compares the text even though what() returns a C
            // string.
            EXPECT_EQ(e.what(), "Wrong AnimationType in the " + table + " config with key = " + c.key);
        }
    }

    // Ties the name list to the enum: the name at index i must parse to the enumerator with value
    // i. Inserting or moving an entry in only one of the two breaks this.
    for (size_t i = 0; i < CharacterAnimationTypeNames.size(); ++i) {
        CharacterAnimationType parsed{};
        // ASSERT, because after a failed parse the comparison below would judge a value that was
        // never set.
        ASSERT_TRUE(TryParseCharacterAnimationType(CharacterAnimationTypeNames[i], parsed));
        EXPECT_EQ(static_cast<size_t>(parsed), i);
    }
    // Given a known value beforehand so that a write by the failing call can be noticed: on
    // failure the output parameter must keep what it held.
    CharacterAnimationType untouched = CharacterAnimationType::Run;
    EXPECT_FALSE(TryParseCharacterAnimationType("", untouched));
    EXPECT_EQ(untouched, CharacterAnimationType::Run);
}

// Every ability the sample world's heroes and troops carry, at every level they carry it,
// against what its description shows; an ability new to the sample world needs a line here.
TEST(SampleWorldDescriptionsTest, TheSampleHeroesAndTroopsAbilitiesDescribeThemselves) {
    // Reads the sample world's own data instead of the small test tables, so a balance change
    // there can require a change to the expectations below.
    FixtureConfigManager manager{EMBER_SOURCE_DIR "/data/configs"};
    // Carries no level: an entry holds for every level at which a unit carries the ability, apart
    // from the two summons listed in byLevel.
    struct Expected {
        Values characteristics;
        SpellDescriptionValue constant;
    };
    // Some values are written as expressions so that they go through the same float steps as the
    // description. For tideCaller_weaken, 1 - 0.6 times 100 is 39.999996 and truncates to 39; a
    // handwritten 40 would fail. ironWarden_ironSkin has no Truncated around it, so there the raw
    // product, 19.999998, is expected.
    std::map<std::string, Expected> expected{
        {"archers_bounty", {{Int("abilityEffect_moveSpeed", 15), Int("abilityEffect_time", 5)}, {}}},
        {"emberSage_fading", {{Int("talentEffect_bonusDamageDependOnHp", 50)}, {}}},
        {"ironWarden_ironSkin", {{Int("abilityEffect_damageMultiplier_melee", (1.0f - 0.8f) * 100.0f)}, {}}},
        {"ghouls_deathMark", {{}, {}}},
        {"tideCaller_waterPuddles",
         {{Int("abilityEffect_numPuddles", 4), Int("abilityEffect_attack", 90), Int("abilityEffect_cooldown", 9)},
          Int("abilityEffect_AoeRadius", 2)}},
        {"marshToad_jump_1", {{}, {}}},
        {"dawnChampion_jump_1", {{}, {}}},
        {"galeWitch_vortex", {{}, {}}},
        {"gustDervish_whirlwind",
         {{Int("abilityEffect_attackPerSecond", 25.0f / 0.5f), Int("abilityEffect_cooldown", 7)},
          Int("abilityEffect_AoeRadius", 2.5f)}},
        {"dreamWeaver_sleep",
         {{Int("abilityEffect_cooldown", 9), Int("abilityEffect_maxQuicksand", 3), Int("abilityEffect_time", 4),
           Int("abilityEffect_AoeRadius", 2)},
          {}}},
        {"dreadWing_fear", {{}, {}}},
        {"bastionKnight_shieldDash_1",
         {{Int("abilityEffect_dashAttack", 60), Int("abilityEffect_dashDistance", 8),
           Int("abilityEffect_radius_pushAway", 4), Int("abilityEffect_power", 90), Int("abilityEffect_stunTime", 1.5f),
           Int("abilityEffect_cooldown", 6)},
          {}}},
        {"marshToad_devour_1", {{}, {}}},
        {"marshToad_melee_1", {{}, {}}},
        {"assassin_teleport_1", {{}, {}}},
        {"veilDancer_teleport_1", {{}, {}}},
        {"shadowStalker_teleport_1", {{}, {}}},
        {"cinderWarden_aoeDamage",
         {{Int("abilityEffect_attack", 120), Int("abilityEffect_cooldown", 6)}, Int("abilityEffect_stunTime", 1)}},
        {"sparkThrower_aoeDamage",
         {{Int("abilityEffect_attack", 45), Int("abilityEffect_cooldown", 0)}, Int("abilityEffect_AoeRadius", 2)}},
        {"springMender_aoeHeal", {{}, {}}},
        {"emberBomber_suicide", {{}, {}}},
        {"sunAcolyte_zeal", {{Int("talentEffect_doubleHit", 35)}, {}}},
        {"bogWitch_rage", {{}, {}}},
        {"tideCaller_weaken",
         {{Int("abilityEffect_attack", 40), Int("abilityEffect_cooldown", 6),
           Int("abilityEffect_damage_reduction", SpellDescriptionValue::Truncated((1.0f - 0.6f) * 100.0f)),
           Int("abilityEffect_time", 4)},
          Int("abilityEffect_AoeRadius", 3)}},
        {"plagueHusk_cloud_1",
         {{{"abilityEffect_cloudDuration", 3.5f, DescriptionValueType::Float}, Int("abilityEffect_cloudDamage", 3),
           {"abilityEffect_cloudRadius", 3.0f, DescriptionValueType::Float}},
          {}}},
        {"stormLeaper_powerJump_1", {{}, {}}},
        {"stoneSentinel_powerJump_1", {{}, {}}},
        {"lancer_charge_1", {{}, {}}},
        {"mindWeaver_mindControl", {{}, {}}},
        {"hexMystic_hex", {{}, {}}},
        {"rootShaman_roots",
         {{Int("abilityEffect_numEnemies", 3), Int("abilityEffect_cooldown", 5), Int("abilityEffect_root_damage", 6),
           Int("abilityEffect_root_duration", 2)},
          {}}},
        {"galeCaller_tornado_1",
         {{Int("abilityEffect_cooldown", 6), Int("abilityEffect_attack", 40), Int("abilityEffect_time", 2),
           Int("abilityEffect_numEnemies", 3), Int("abilityEffect_AoeRadius", 3)},
          {}}},
        {"stormCaller_stormCloud_1",
         {{Int("abilityEffect_abilityStormCloud_lightningCount", 4),
           Int("abilityEffect_abilityStormCloud_lightningAttack", 25), Int("abilityEffect_abilityStormCloud_Radius", 4),
           Int("abilityEffect_cooldown", 7)},
          {}}},
        {"frostRoller_snowball_1",
         {{Int("abilityEffect_attack", 35), Int("abilityEffect_cooldown", 8), Int("abilityEffect_stunTime", 1),
           Int("abilityEffect_numEnemies", 3)},
          Int("abilityEffect_snowballDistance", 10)}},
        {"ironClutch_pullClaws_1",
         {{Int("abilityEffect_AoeRadius", 3), Int("abilityEffect_numEnemies", 3), Int("abilityEffect_attack", 80),
           Int("abilityEffect_cooldown", 6)},
          {}}},
        {"venomDancer_piercingMove_1",
         {{Int("abilityEffect_attackPerSecond", 6), Int("abilityEffect_cooldown", 7),
           Int("abilityEffect_deathFlight_count", 3)},
          {}}},
        {"paladin_auraDefence_1", {{}, {}}},
        {"dawnPriest_blessing_1",
         {{Int("abilityEffect_AoeRadius", 4), Int("abilityEffect_cooldown", 8), Int("abilityEffect_bonusHealth", 120),
           Int("abilityEffect_bonusAttack", 10)},
          {}}},
        {"sunHerald_sunrise_1",
         {{Int("abilityEffect_radius_damage", 4), Int("abilityEffect_radius_buff", 6),
           Int("abilityEffect_attackPerSecond", 30), Int("abilityEffect_cooldown", 10),
           Int("abilityEffect_bonusAttack", 8),
           Int("abilityEffect_damageReduceCoefficientFireMage", SpellDescriptionValue::Truncated(0.2f * 100.0f)),
           Int("abilityEffect_time", 5)},
          {}}},
        {"venomHurler_poisonPuddles_1",
         {{Int("abilityEffect_attack", 30), Int("abilityEffect_poisonAttack", 8)}, Int("abilityEffect_cooldown", 6)}},
        {"blightSlinger_debuffPuddles_1",
         {{Int("abilityEffect_numPoisonPuddles", 3), Int("abilityEffect_AoeRadius", 1.5f), Int("abilityEffect_attack", 20),
           Int("abilityEffect_poisonAttack", 6), Int("abilityEffect_cooldown", 8),
           Int("abilityEffect_damageIncreaseCoefficient", 25)},
          {}}},
        {"tombCaller_summon_1",
         {{Int("abilityEffect_skeletonCount", 1), Int("abilityEffect_skeletonHP", 60),
           Int("abilityEffect_skeletonAttack", 5), Int("abilityEffect_cooldown", 0)},
          {}}},
        {"cryptLord_summonMultiple_1",
         {{Int("abilityEffect_summonCount", 5), Int("abilityEffect_summonAttack", 5)}, Int("abilityEffect_cooldown", 7)}},
        {"boneSlinger_summonProjectile_1", {{}, {}}},
        {"rockHurler_piercingSummon_1", {{}, {}}},
        {"nightWeaver_darknessSummon_1",
         {{Int("abilityEffect_time", 3), Int("abilityEffect_skeletonCount", 1), Int("abilityEffect_radius_taunt", 0)},
          {}}},
        {"shadeHusk_afterDeath_1", {{}, {}}},
        {"ashPhoenix_rebirth_1", {{}, {}}},
        {"boneRevenant_rebirth_1", {{}, {}}},
        {"spiritBinder_resurrection_1", {{}, {}}},
        {"lavaHeart_fireGolem_1", {{}, {}}},
        {"dawnChampion_fireGolem_1", {{}, {}}},
        {"risingSquire_levelUp_1", {{}, {}}},
        {"risingSquire_levelUp_2", {{}, {}}},
        {"risingSquire_levelUp_3", {{}, {}}},
        {"volleyRanger_multiShot_1", {{}, {}}},
        {"shadeMorph_metamorph_1",
         {{Int("abilityEffect_damageMultiplier", 1.5f), Int("abilityEffect_aspdMultiplier", 1.7f),
           Int("abilityEffect_time", 6), Int("abilityEffect_cooldown", 8)},
          {}}},
        {"spiritCharmer_spirit_1",
         {{Int("abilityEffect_bonusHealth", 300), Int("abilityEffect_bonusAttack", 20)}, Int("abilityEffect_time", 5)}},
        {"wildDruid_spiritDruid_1",
         {{Int("abilityEffect_cooldown", 8), Int("abilityEffect_time", 5), Int("abilityEffect_bonusAttack", 15),
           Int("abilityEffect_bonusHealthHero", 250), Int("abilityEffect_bonusAspdHero", 30)},
          Int("abilityEffect_auraRadius", 5)}},
        {"riftBlade_flurry_1", {{Int("abilityEffect_attack", 95)}, Int("abilityEffect_cooldown", 5)}},
        {"gildedSage_extraGold_1",
         {{Int("abilityEffect_AoeRadius", 7), Int("abilityEffect_cooldown", 6), Int("abilityEffect_goldMultiplier", 1.5f)},
          {}}},
        {"duskHuntress_piercingAoe_1",
         {{Int("abilityEffect_attack", 60), Int("abilityEffect_cooldown", 4)}, Int("abilityEffect_blinkDistance", 4.5f)}},
        {"flameChanneler_piercingFire_1", {{Int("abilityEffect_attack", 30)}, Int("abilityEffect_cooldown", 5)}},
        {"wreckCaller_piercingShip_1",
         {{Int("abilityEffect_attack", 45), Int("abilityEffect_cooldown", 8),
           Int("abilityEffect_damageIncreaseCoefficient", SpellDescriptionValue::Truncated((1.2f - 1.0f) * 100.0f)),
           Int("abilityEffect_time", 3)},
          Int("abilityEffect_AoeRadius", 5)}},
        {"riftStalker_teleportProjectile_1", {{}, {}}},
        {"pierceBowman_piercingRange_1", {{}, {}}},
    };
    // The default attacks show nothing.
    for (const char* attack : {"emberSage_lightning", "ironWarden_melee", "spearmen_melee", "archers_range", "ghouls_poison",
                               "sunAcolyte_ray", "bogWitch_rayPoison", "tideCaller_melee",
                               "cinderWarden_melee"}) {
        // Builds the keys from _1 to _3, for example ironWarden_melee_1, which makes 27 entries.
        // Each one must really be carried by a unit, or the last loop of the test reports it.
        for (int i = 1; i <= 3; ++i) expected[std::string(attack) + "_" + std::to_string(i)] = {{}, {}};
    }
    // These attacks are listed with their full key because only the _1 row is expected; adding
    // them to the loop above would demand _2 and _3 rows as well.
    for (const char* attack : {"bloodReaver_bleed_1", "flameSlinger_rangeFlame_1", "duskCaller_darkness_1",
                               "graveWarden_taunt_1", "cryptStalker_undead_1", "nightWeaver_darkness_1"}) {
        expected[attack] = {{}, {}};
    }

    // The summons describe the summoned troop at the summoner's level: the table holds level 1.
    const std::set<std::string> byLevel = {"tombCaller_summon_1", "cryptLord_summonMultiple_1"};
    // Counts how often each ability was met, so that the end of the test can find expectations no
    // unit uses.
    std::map<std::string, int> checked;
    // Called for every ability of every hero and troop level. An ability shared by several units
    // or levels is checked each time, because the level may influence the description.
    auto check = [&](const IAbility* ability, int32_t level) {
        // A level may come without an ability in this place, such as a missing default attack;
        // there is nothing to describe then.
        if (ability == nullptr) return;
        SCOPED_TRACE(ability->Key() + " at level " + std::to_string(level));
        auto it = expected.find(ability->Key());
        // ASSERT leaves only this lambda, so the walk continues with the next ability, and the
        // iterator is not dereferenced when the key is absent. The trace above names the ability
        // that needs an entry.
        ASSERT_NE(it, expected.end());
        // For a summon listed in byLevel, the characteristics are compared at level 1 only:
        // tombCaller_summon_1 expects a health of 60, which belongs to the level 1 troop. Its
        // constant is still checked at every level.
        if (level == 1 || !byLevel.contains(ability->Key())) {
            EXPECT_EQ(ability->GetCharacteristics(level), it->second.characteristics);
        }
        EXPECT_EQ(ability->GetConstantCharacteristic(), it->second.constant);
        // Counted even when a comparison above failed, so a wrong description is not reported a
        // second time as an ability nobody carries.
        ++checked[ability->Key()];
    };
    for (auto&& hero : *manager->HeroTable()) {
        for (auto&& [level, stats] : hero.second->Levels()) {
            for (const IAbility* ability : stats->Abilities()) check(ability, level);
            // The default attack is held apart from the ability list and has to be passed on
            // separately, or the attack entries would never be counted.
            check(stats->DefaultAbility(), level);
        }
    }
    // Troops get the same walk as heroes. Both are needed before the final loop, since an ability
    // may be carried by only one of the two groups.
    for (auto&& troop : *manager->TroopsTable()) {
        for (auto&& [level, stats] : troop.second->Levels()) {
            for (const IAbility* ability : stats->Abilities()) check(ability, level);
            check(stats->DefaultAbility(), level);
        }
    }
    // The opposite direction of the look-up in check: that one finds abilities without an
    // expectation, this one finds expectations without an ability. Indexing checked with a key
    // that was never met creates a zero, which fails the comparison and names the key.
    for (auto&& [key, value] : expected) EXPECT_GT(checked[key], 0) << key << " is carried by no sample unit";
}

}  // namespace
}  // namespace Model::Configs
