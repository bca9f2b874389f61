/*
 * Pins the exact numbers MRandom produces, mostly by running a second generator from the same seed
 * and working out from its raw words what the first must return. Each draw moves a generator on,
 * so both sides of a pair must consume the same number of words in the same order. The last test
 * covers when RandomContainer turns its seed into a generator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "base/Exceptions.h"
#include "config/MRandom.h"
#include "meta/state/Random.h"

namespace Config {
namespace {

// Takes the generator by reference, so the words drawn here are used up for the caller too.
std::vector<int32_t> Words(MRandom& random, int count) {
    std::vector<int32_t> words;
    for (int i = 0; i < count; ++i) words.push_back(random.Next());
    return words;
}

TEST(MRandomTest, SeedsGiveTheSameWordsAsTheMetaGenerator) {
    for (int32_t seed : {0, 1, 5, -5, 42, 161803398, std::numeric_limits<int32_t>::max(),
                         std::numeric_limits<int32_t>::min()}) {
        MRandom random(seed);
        Meta::Managers::Random::Random meta(seed);
        for (int i = 0; i < 200; ++i) ASSERT_EQ(random.Next(), meta.Next()) << "seed " << seed << " word " << i;
    }
    // The sign of a seed is dropped, so 5 and -5 agree. The smallest int32_t has no positive
    // counterpart in that type and gives the same words as the largest.
    MRandom positive(5), negative(-5), smallest(std::numeric_limits<int32_t>::min()),
        largest(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Words(positive, 20), Words(negative, 20));
    EXPECT_EQ(Words(smallest, 20), Words(largest, 20));

    MRandom reseeded(7);
    auto first = Words(reseeded, 10);
    // Setting the seed again must discard the state left by the ten words already drawn.
    reseeded.SetSeed(7);
    EXPECT_EQ(Words(reseeded, 10), first);
}

TEST(MRandomTest, RangesFollowTheSample) {
    MRandom random(11), words(11);
    for (int i = 0; i < 100; ++i) {
        int32_t word = words.Next();
        // One word makes one draw. A word at 0.57 of MBIG gives 10 + 5 = 15, as the cast drops the
        // fraction.
        EXPECT_EQ(random.Next(10, 20), 10 + static_cast<int32_t>(word * (1.0 / MRandom::MBIG) * 10));
    }
    // An empty range is valid and returns its lower bound.
    EXPECT_EQ(random.Next(3, 3), 3);
    EXPECT_EQ(random.Next(0), 0);
    double d = random.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);

    // A range above 2^31 - 1 takes two words per draw.
    MRandom wide(3), pair(3);
    for (int i = 0; i < 50; ++i) {
        int32_t value = wide.Next(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        int32_t w = pair.Next();
        // The first word gives the size and the second only the sign: an even second word negates.
        if (pair.Next() % 2 == 0) w = -w;
        // Shifts the signed word into a fraction from 0 up to just below 1; w = -2147483646 gives
        // 0, and so the smallest int32_t.
        double sample = (w + 2147483646.0) / 4294967293.0;
        // The product can exceed int32_t, so the sum is done in 64 bits and narrowed only after
        // the minimum is added.
        int64_t expected = static_cast<int64_t>(sample * 4294967295.0) + std::numeric_limits<int32_t>::min();
        EXPECT_EQ(value, static_cast<int32_t>(expected));
    }

    std::vector<uint8_t> bytes(4);
    MRandom byteSource(9), byteWords(9);
    byteSource.NextBytes(&bytes);
    // Each byte uses up a whole word and keeps its low 8 bits: a word of 300 would give 44.
    for (uint8_t b : bytes) EXPECT_EQ(b, static_cast<uint8_t>(byteWords.Next() & 0xFF));
}

TEST(MRandomTest, BadArgumentsNameTheirParameter) {
    MRandom random(1);
    struct Case {
        std::function<void()> call;
        const char* param;
    };
    const Case cases[] = {{[&] { random.Next(5, 4); }, "minValue"},
                          {[&] { random.Next(-1); }, "maxValue"},
                          {[&] { random.NextBytes(nullptr); }, "buffer"}};
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only if the call did not throw; the failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.param;
        } catch (const Ember::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }
}

TEST(RandomContainerTest, TheGeneratorIsMadeFromTheSeedOnFirstRead) {
    RandomContainer container;
    container.SetCurrentSeed(21);
    MRandom& random = container.Random();
    // The generator already exists, so this later seed must neither replace nor restart it: the
    // next word is still the first one of seed 21.
    container.SetCurrentSeed(99);
    EXPECT_EQ(&container.Random(), &random);
    MRandom expected(21);
    EXPECT_EQ(random.Next(), expected.Next());
}

}  // namespace
}  // namespace Config
