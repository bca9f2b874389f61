/*
 * Checks the random generator and the manager that draws ranges from a saved seed, mostly against
 * rows of a golden file. A draw takes its state from RandomSeed in the save and writes the next
 * seed back, so the tests set or read that one field around each call. The golden rows of kind
 * "range" form a chain in which each row starts from the seed the row before it left, and their
 * order therefore matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MetaStateFixture.h"
#include "base/Exceptions.h"

namespace {

using Meta::Managers::RandomManager;
using Meta::Managers::Random::Random;
using Meta::Managers::SaveData::RandomData;

// Splits each line on whitespace, keeps the lines whose first word is the kind and drops that
// word, so "next 5 8 9" asked for as "next" gives {5, 8, 9}. The path is relative, so the test has
// to run from the directory that holds tests/. A file that does not open records a failure and
// gives no rows.
std::vector<std::vector<std::string>> GoldenRows(const std::string& kind) {
    std::ifstream in("tests/meta/state/data/Random.golden");
    EXPECT_TRUE(in.good());
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;) {
            row.push_back(w);
        }
        if (!row.empty() && row[0] == kind) {
            rows.emplace_back(row.begin() + 1, row.end());
        }
    }
    return rows;
}

struct RandomManagerTest : ::testing::Test {
    RandomManager& Manager() { return *state.locator.GetInstance<RandomManager>(); }
    // A reference to the saved seed, used both to set it before a draw and to read what the draw
    // left.
    int32_t& Seed() { return state.Section<RandomData>().RandomSeed; }

    MetaStateTesting::MetaState state;
};

TEST(RandomGenerator, MatchesTheReferenceSequence) {
    const auto rows = GoldenRows("next");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        // The first word is the seed and the rest are its draws in order, so one generator has to
        // serve the whole row.
        Random rnd(std::stoi(row[0]));
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_EQ(rnd.Next(), std::stoi(row[i])) << "seed " << row[0] << " draw " << i;
        }
    }
}

TEST(RandomGenerator, SignOfTheSeedDoesNotMatterAndNextStaysBelowTheModulus) {
    Random a(12345);
    Random b(-12345);
    // INT32_MIN has no positive counterpart in 32 bits; it is expected to draw the same numbers as
    // INT32_MAX.
    Random c(INT32_MIN);
    Random d(INT32_MAX);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = a.Next();
        EXPECT_EQ(v, b.Next());
        EXPECT_EQ(c.Next(), d.Next());
        EXPECT_GE(v, 0);
        EXPECT_LT(v, Random::MBIG);
    }
}

TEST_F(RandomManagerTest, RangeFollowsTheReferenceChain) {
    const auto rows = GoldenRows("range");
    ASSERT_FALSE(rows.empty());
    // The seed is set once, from the first row. Every row holds the seed before, the minimum, the
    // maximum, the result and the seed after, and the ASSERT in the loop stops at the first break
    // in the chain.
    Seed() = std::stoi(rows[0][0]);
    for (const auto& row : rows) {
        ASSERT_EQ(Seed(), std::stoi(row[0]));
        EXPECT_EQ(Manager().Range(std::stoi(row[1]), std::stoi(row[2])), std::stoi(row[3]));
        EXPECT_EQ(Seed(), std::stoi(row[4]));
    }
}

TEST_F(RandomManagerTest, BoundsAndFailures) {
    Seed() = 777;
    // Equal bounds leave one possible answer, so no draw is made and the seed stays at 777.
    EXPECT_EQ(Manager().Range(5, 5), 5);
    EXPECT_EQ(Seed(), 777);

    try {
        Manager().Range(5, 4);
        FAIL();
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "minValue");
        EXPECT_EQ(e.Message(), "Argument_MinMaxValue");
    }
    EXPECT_EQ(Seed(), 777);

    // A span of exactly INT32_MAX still fits. Starting from -1 makes it 2147483648, one more than
    // an int32_t can hold.
    EXPECT_NO_THROW(Manager().Range(0, INT32_MAX));
    const int32_t before = Seed();
    try {
        Manager().Range(-1, INT32_MAX);
        FAIL();
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "max-min>Int32.MaxValue max:2147483647 min:-1");
    }
    // The draw counted before the span check failed.
    EXPECT_EQ(Seed(), Random(before).Next());

    // The upper bound is exclusive, so -6 is the largest value from -10 to -5.
    for (int i = 0; i < 200; ++i) {
        const int32_t v = Manager().Range(-10, -5);
        EXPECT_GE(v, -10);
        EXPECT_LE(v, -6);
    }
}

TEST_F(RandomManagerTest, EqualSeedsGiveEqualDrawsWhateverCameBefore) {
    MetaStateTesting::MetaState other;
    auto& second = *other.locator.GetInstance<RandomManager>();
    second.Range(0, 1000);  // leaves its generator elsewhere
    Seed() = 99;
    other.Section<RandomData>().RandomSeed = 99;
    for (int i = 0; i < 20; ++i) {
        // The upper bound grows from 1 to 134 over the twenty draws; at 1 the only possible result
        // is 0.
        EXPECT_EQ(Manager().Range(0, 1 + i * 7), second.Range(0, 1 + i * 7));
    }
}

TEST_F(RandomManagerTest, InitializeSystemSeedsOnlyAPlayerWithoutASeed) {
    struct Case {
        int64_t timestamp;
        int32_t generatorSeed;
    };
    // 0x80000001 is 2147483649, which becomes -2147483647 once 4294967296 is taken off.
    const Case cases[] = {
        {1767225600, 1767225600},
        {(int64_t{1} << 32) | 5, 5},         // only the low 32 bits
        {int64_t{0x80000001}, -2147483647},  // read as signed
    };
    for (const auto& c : cases) {
        MetaStateTesting::MetaState fresh;
        fresh.clock->SetTimestamp(c.timestamp);
        fresh.locator.GetInstance<RandomManager>()->InitializeSystem();
        // What gets saved is the first draw of a generator seeded with the timestamp, not the
        // timestamp itself.
        EXPECT_EQ(fresh.Section<RandomData>().RandomSeed, Random(c.generatorSeed).Next()) << c.timestamp;
    }
    // The golden chain starts from the seed of its first command time.
    state.clock->SetTimestamp(1767225600);
    Manager().InitializeSystem();
    EXPECT_EQ(Seed(), std::stoi(GoldenRows("range")[0][0]));

    // A seed that is already set survives a second initialisation, even though the clock has
    // moved.
    Seed() = 42;
    state.clock->SetTimestamp(5);
    Manager().InitializeSystem();
    EXPECT_EQ(Seed(), 42);
}

}  // namespace
