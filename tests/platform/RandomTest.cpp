// The engine random source: pinned by a golden sequence, seeded from the settings.

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "platform/EngineRandom.h"
#include "support/Golden.h"
#include "support/HeadlessEngineFixture.h"

namespace PlatformTests {
namespace {

using Platform::EngineRandom;

class RandomTest : public TestSupport::HeadlessEngineFixture {
protected:
    // Each call installs a new engine, so EngineRandom, used here through static calls, starts
    // from the given seed.
    void InstallSeed(int32_t seed) {
        Platform::PlatformSettings settings;
        settings.RandomSeed = seed;
        InstallEngine(settings);
    }
};

TEST_F(RandomTest, SeedFortyTwoGivesTheCommittedSequence) {
    InstallSeed(42);
    std::ostringstream text;
    for (int i = 0; i < 16; ++i) {
        // Draw order is part of the golden text; since C++17 the operands of << are evaluated left
        // to right, so the (0, 10) draw comes first.
        text << "int " << EngineRandom::Range(0, 10) << " " << EngineRandom::Range(-1000, 1000) << "\n";
    }
    for (int i = 0; i < 16; ++i) {
        // Nine significant digits tell any two floats apart.
        text << "float " << std::setprecision(9) << EngineRandom::Range(-2.5f, 7.5f) << "\n";
    }
    // The span here is 2^32 - 1, more than an int32_t holds.
    text << "extremes " << EngineRandom::Range(INT32_MIN, INT32_MAX) << "\n";
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/platform/golden/engine_random_42.txt", text.str());
}

TEST_F(RandomTest, RangesKeepToTheirBounds) {
    InstallSeed(7);
    // An empty range gives back its bound instead of failing.
    EXPECT_EQ(EngineRandom::Range(3, 3), 3);
    EXPECT_EQ(EngineRandom::Range(2.5f, 2.5f), 2.5f);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int32_t up = EngineRandom::Range(0, 4);
        ASSERT_TRUE(up >= 0 && up < 4) << up;
        sawMin |= up == 0;
        const int32_t down = EngineRandom::Range(4, 0);  // the roles swap: (0, 4]
        ASSERT_TRUE(down > 0 && down <= 4) << down;
        // Unlike the integer ranges, Value may return both of its ends.
        const float value = EngineRandom::Value();
        ASSERT_TRUE(value >= 0.0f && value <= 1.0f) << value;
    }
    EXPECT_TRUE(sawMin);
}

TEST_F(RandomTest, AFreshEngineStartsTheSequenceAgain) {
    InstallSeed(42);
    const int32_t first = EngineRandom::Range(0, 1000000);
    // Moves the sequence on, so the matches below can only come from a restart.
    EngineRandom::Range(0, 1000000);
    InstallSeed(42);
    EXPECT_EQ(EngineRandom::Range(0, 1000000), first);
    EngineRandom::InitState(42);
    EXPECT_EQ(EngineRandom::Range(0, 1000000), first);
    InstallSeed(43);
    EXPECT_NE(EngineRandom::Range(0, 1000000), first);
}

}  // namespace
}  // namespace PlatformTests
