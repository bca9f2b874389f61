#include <gtest/gtest.h>

#include <cstdint>

#include "battle/navigation/RVOMath.h"

namespace Battle {
namespace {

using FixMath::F64;

// The avoidance's square root takes its own path to F64::Sqrt's bits; any difference would
// move every crowd. Each width of argument is swept at its edges and at random mantissas, so
// both exponent parities, every polynomial segment and every scale are met.
TEST(CrowdMathTest, SquareRootHasTheLibraryBitsForEveryWidth) {
    const int64_t specials[] = {0, -1, INT64_MIN, 1, 2, 3, INT64_MAX, INT64_MAX - 1, int64_t{1} << 32};
    for (const int64_t x : specials)
        ASSERT_EQ(RVOMath::sqrtOf(F64::FromRaw(x)).Raw, F64::Sqrt(F64::FromRaw(x)).Raw) << x;
    uint64_t s = 0x2545F4914F6CDD1Du;
    const auto next = [&s] {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return s;
    };
    for (int width = 1; width <= 63; ++width) {
        const uint64_t top = uint64_t{1} << (width - 1);
        const uint64_t mask = top - 1;
        for (const uint64_t low : {uint64_t{0}, uint64_t{1}, mask, mask - 1, mask >> 1, (mask >> 1) + 1}) {
            const auto x = static_cast<int64_t>(top | (low & mask));
            ASSERT_EQ(RVOMath::sqrtOf(F64::FromRaw(x)).Raw, F64::Sqrt(F64::FromRaw(x)).Raw) << x;
        }
        for (int i = 0; i < 4000; ++i) {
            const auto x = static_cast<int64_t>(top | (next() & mask));
            ASSERT_EQ(RVOMath::sqrtOf(F64::FromRaw(x)).Raw, F64::Sqrt(F64::FromRaw(x)).Raw) << x;
        }
    }
}

}  // namespace
}  // namespace Battle
