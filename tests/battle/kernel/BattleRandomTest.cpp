/*
 * Holds the battle's random generator to fixed numbers, since equal seeds have to give equal
 * battles. Raw draws, derived values and the number of draws each operation takes are checked,
 * often by running a second generator alongside as the reference. The state is compared through
 * the seed array, and one further draw shows that both generators continue alike.
 */
#include "battle/kernel/BattleRandom.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Battle {
namespace {

using FixMath::F64;

TEST(BattleRandomTest, SeedSequencesMatchTheAlgorithm) {
    BattleRandom random;
    random.SetSeed(0);
    EXPECT_EQ(random.Next(), 1559595546);
    EXPECT_EQ(random.Next(), 1755192844);
    EXPECT_EQ(random.Next(), 1649316166);

    random.SetSeed(1);
    EXPECT_EQ(random.Next(), 534011718);

    BattleRandom fresh;
    EXPECT_EQ(fresh.Next(), 1559595546) << "constructed seeded with 0";
}

TEST(BattleRandomTest, SeedsWithTheSameMagnitudeGiveTheSameState) {
    struct Case {
        int32_t a;
        int32_t b;
    };
    // INT32_MIN has no positive counterpart in 32 bits; it has to seed like INT32_MAX.
    for (const Case& c : {Case{7, -7}, Case{INT32_MIN, INT32_MAX}, Case{0, 0}}) {
        BattleRandom first;
        BattleRandom second;
        first.SetSeed(c.a);
        second.SetSeed(c.b);
        EXPECT_EQ(first.SeedArray(), second.SeedArray()) << c.a << " vs " << c.b;
        EXPECT_EQ(first.Inext(), 0);
        EXPECT_EQ(first.Inextp(), 21);
        EXPECT_EQ(first.Next(), second.Next());
    }
}

TEST(BattleRandomTest, IntRange) {
    BattleRandom random;
    const auto before = random.SeedArray();
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.SeedArray(), before) << "an empty range draws nothing";

    for (int i = 0; i < 500; ++i) {
        // With reversed bounds the difference is 2 - 5 = -3. The remainder of a non-negative draw
        // by -3 is 0, 1 or 2, so the results run upwards from the first argument: 5 to 7.
        int32_t low = random.Range(5, 2);
        EXPECT_GE(low, 5);
        EXPECT_LE(low, 7);
        int32_t normal = random.Range(-3, 4);
        EXPECT_GE(normal, -3);
        EXPECT_LT(normal, 4);
    }
    // The difference wraps: a range over the whole int span must not overflow.
    for (int i = 0; i < 100; ++i) {
        // INT32_MAX - INT32_MIN wraps to -1, and the opposite difference to 1. The results are not
        // looked at; the calls just have to complete.
        random.Range(INT32_MIN, INT32_MAX);
        random.Range(INT32_MAX, INT32_MIN);
    }

    // Two fresh generators have the same state, so one can predict the other: a range is the lower
    // bound plus one draw modulo the difference.
    BattleRandom expected;
    BattleRandom actual;
    EXPECT_EQ(actual.Range(10, 20), 10 + expected.Next() % 10);
}

// Raws produced by this code once and reviewed: value is floor(((a << 32) + b) * 2^32 / MaxValue)
// for the first two draws of seed 0; the directions also depend on the F64 square root.
TEST(BattleRandomTest, DerivedValuesOfSeedZero) {
    BattleRandom random;
    EXPECT_EQ(random.value().Raw, 3119191092);
    // Reseeding before each operation makes it start from the same first draws, so the expected
    // numbers don't depend on the order of the checks.
    random.SetSeed(0);
    auto circle = random.onUnitCircle();
    EXPECT_EQ(circle.RawX, 2770408564);
    EXPECT_EQ(circle.RawY, 3282008585);
    random.SetSeed(0);
    auto sphere = random.insideUnitSphere();
    EXPECT_EQ(sphere.RawX, 1923748308);
    EXPECT_EQ(sphere.RawY, 2278999042);
    EXPECT_EQ(sphere.RawZ, -2499602416);
    random.SetSeed(0);
    // Follows from the value above: -3 * 2^32 + 8 * 3119191092 = 12068626848, which is about 2.81.
    EXPECT_EQ(random.Range(F64::FromInt(-3), F64::FromInt(5)).Raw, 12068626848);
}

TEST(BattleRandomTest, ValueStaysBelowOneAndNotNegative) {
    BattleRandom random;
    for (int i = 0; i < 10000; ++i) {
        F64 v = random.value();
        EXPECT_GE(v, F64::Zero);
        EXPECT_LT(v, F64::One);
    }
    for (int i = 0; i < 100; ++i) {
        auto c = random.onUnitCircle();
        // The fixed-point square root and division round, so the length is compared with a
        // tolerance.
        EXPECT_NEAR(FixMath::F64Vec2::LengthSqr(c).Double(), 1.0, 1e-6);
    }
    EXPECT_EQ(random.Range(F64::One, F64::One), F64::One);
}

// Changing how many draws an operation takes shifts all later numbers of the same seed, even if
// its own result still looks right. The counts come in pairs where fixed-point values are built,
// at two draws a value: onUnitCircle takes two values, so 4 draws. An integer range takes one
// draw, and picking from an empty collection none.
TEST(BattleRandomTest, EachOperationConsumesItsDrawCount) {
    struct Case {
        std::string name;
        std::function<void(BattleRandom&)> run;
        int draws;
    };
    const std::vector<Case> cases = {
        {"value", [](BattleRandom& r) { r.value(); }, 2},
        {"onUnitCircle", [](BattleRandom& r) { r.onUnitCircle(); }, 4},
        {"insideUnitCircle", [](BattleRandom& r) { r.insideUnitCircle(); }, 6},
        {"onUnitSphere", [](BattleRandom& r) { r.onUnitSphere(); }, 6},
        {"insideUnitSphere", [](BattleRandom& r) { r.insideUnitSphere(); }, 8},
        {"RandomOnUnitCircle", [](BattleRandom& r) { r.RandomOnUnitCircle(); }, 2},
        {"Range(F64)", [](BattleRandom& r) { r.Range(F64::Zero, F64::Two); }, 2},
        {"Range(int)", [](BattleRandom& r) { r.Range(0, 9); }, 1},
        {"GetRandomElement", [](BattleRandom& r) { r.GetRandomElement(std::vector<int>{1, 2, 3}); }, 1},
        {"GetRandomElement of none", [](BattleRandom& r) { r.GetRandomElement(std::vector<int>{}); }, 0},
    };
    for (const Case& c : cases) {
        BattleRandom random;
        BattleRandom reference;
        random.SetSeed(42);
        reference.SetSeed(42);
        c.run(random);
        for (int i = 0; i < c.draws; ++i) {
            reference.Next();
        }
        // The array shows the numbers drawn so far, and the following draw also depends on the two
        // indices into it.
        EXPECT_EQ(random.SeedArray(), reference.SeedArray()) << c.name;
        EXPECT_EQ(random.Next(), reference.Next()) << c.name;
    }
}

TEST(BattleRandomTest, GetRandomElementWalksTheCollectionOrder) {
    BattleRandom random;
    int a = 1;
    int b = 2;
    std::vector<int*> none;
    EXPECT_EQ(random.GetRandomElement(none), nullptr);

    std::vector<int*> one{&a};
    EXPECT_EQ(random.GetRandomElement(one), &a);

    std::vector<int*> two{&a, &b};
    BattleRandom reference;
    // Picking from a single element has already cost the other generator one draw, although there
    // was nothing to choose. Without this call the two would be out of step.
    reference.Next();
    int32_t expected = reference.Range(0, 2);
    EXPECT_EQ(random.GetRandomElement(two), two[static_cast<size_t>(expected)]);
}

}  // namespace
}  // namespace Battle
