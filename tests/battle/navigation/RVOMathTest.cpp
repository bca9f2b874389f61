#include <gtest/gtest.h>

#include <cstdint>

#include "battle/navigation/RVOMath.h"
#include "math/F64Vec2.h"
#include "math/Fixed64.h"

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

// The avoidance multiplies through its own product; its bits must be F64's for every pair,
// so both signs, every width of each factor and the products that wrap are met.
TEST(CrowdMathTest, ProductsHaveTheLibraryBits) {
    const int64_t edges[] = {0,         1,         -1,        2,         INT64_MAX, INT64_MIN,       INT64_MAX - 1,
                             INT64_MIN + 1, int64_t{1} << 32, -(int64_t{1} << 32), int64_t{1} << 31,
                             (int64_t{1} << 32) - 1, int64_t{1} << 62, -(int64_t{1} << 62)};
    for (const int64_t a : edges)
        for (const int64_t b : edges)
            ASSERT_EQ(RVOMath::mul(F64::FromRaw(a), F64::FromRaw(b)).Raw, (F64::FromRaw(a) * F64::FromRaw(b)).Raw)
                << a << " * " << b;
    uint64_t s = 0x9E3779B97F4A7C15u;
    const auto next = [&s] {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return s;
    };
    // A random value of a random width and sign.
    const auto value = [&next] {
        const uint64_t bits = next();
        const int width = static_cast<int>(bits % 64) + 1;
        const auto magnitude = static_cast<int64_t>(next() >> (64 - width) >> 1);
        return F64::FromRaw((bits >> 8) & 1 ? -magnitude : magnitude);
    };
    for (int i = 0; i < 400000; ++i) {
        const F64 a = value();
        const F64 b = value();
        ASSERT_EQ(RVOMath::mul(a, b).Raw, (a * b).Raw) << a.Raw << " * " << b.Raw;
        ASSERT_EQ(RVOMath::mul(a, b).Raw, FixMath::Fixed64::MulPortable(a.Raw, b.Raw)) << a.Raw << " * " << b.Raw;
    }
    // The vector forms the avoidance uses in place of F64Vec2's.
    for (int i = 0; i < 100000; ++i) {
        const FixMath::F64Vec2 u(value(), value());
        const FixMath::F64Vec2 v(value(), value());
        const F64 k = value();
        ASSERT_EQ(RVOMath::dot(u, v).Raw, (u * v).Raw);
        ASSERT_EQ(RVOMath::scaled(u, k), u * k);
        ASSERT_EQ(RVOMath::normalized(u), u.Normalized());
        ASSERT_EQ(RVOMath::cosBetween(u, v).Raw, FixMath::F64Vec2::CosBetween(u, v).Raw);
    }
}

}  // namespace
}  // namespace Battle
