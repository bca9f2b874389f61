/*
 * Pins the 32.32 fixed-point number F64 down to its raw bits. Products floor and wrap, while
 * precise division truncates toward zero and returns MaxValue when the quotient does not fit or
 * the divisor is zero. Named tables state such rules case by case, then edge values and seeded
 * pseudo-random operands compare the operators with 128-bit arithmetic and with the portable
 * versions. The remaining tests cover conversions, text, helper functions, constants, comparison
 * and hashing.
 */
#include "math/F64.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "base/Exceptions.h"

using FixMath::F64;

namespace {

// Builds a value from its raw bits: R(1) is the smallest step, 2^-32, and R(0x100000000) is one.
F64 R(int64_t raw) { return F64::FromRaw(raw); }
F64 D(double v) { return F64::FromDouble(v); }

struct BinaryCase {
    const char* name;
    F64 a, b, expected;
};

TEST(F64Arithmetic, ProductFloorsAndWraps) {
    // Raw products are shifted right by 32, which rounds down: raw -3 by one half is -1.5 and
    // becomes -2. 65536 squared is 2^32, whose raw 2^64 leaves nothing in the low 64 bits.
    const BinaryCase cases[] = {
        {"one by one", F64::One, F64::One, F64::One},
        {"half by half", F64::Half, F64::Half, R(0x40000000)},
        {"tiny negative rounds down", R(-1), R(1), R(-1)},
        {"tiny positive rounds down", R(1), R(1), F64::Zero},
        {"negative by positive", F64::Neg1, D(2.5), D(-2.5)},
        {"negative by negative", D(-1.5), D(-1.5), D(2.25)},
        {"wraps", F64::FromInt(65536), F64::FromInt(65536), F64::Zero},
        {"floors the inexact product", R(3), F64::Half, R(1)},
        {"floors a negative inexact product", R(-3), F64::Half, R(-2)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((c.a * c.b).Raw, c.expected.Raw) << c.name;
        EXPECT_EQ((c.b * c.a).Raw, c.expected.Raw) << c.name << " (commuted)";
    }
}

TEST(F64Arithmetic, ExactDivisionTruncatesAndSaturates) {
    // Overflow is judged on the unsigned 64-bit quotient before the sign returns. MaxValue by one
    // half gives 2^64 - 2, which still fits and reads as -2; 65536 by raw 1 gives 2^80 and becomes
    // MaxValue. The sign of the operands does not change that limit value.
    const BinaryCase cases[] = {
        {"one by zero", F64::One, F64::Zero, F64::MaxValue},
        {"minus one by zero", F64::Neg1, F64::Zero, F64::MaxValue},
        {"overflow", F64::FromInt(65536), R(1), F64::MaxValue},
        {"negative overflow is MaxValue too", F64::FromInt(-65536), R(1), F64::MaxValue},
        {"by half", F64::FromInt(65536), F64::Half, F64::FromInt(131072)},
        {"quotient of 2^64 - 2 wraps", F64::MaxValue, F64::Half, R(-2)},
        {"one by two", F64::One, F64::Two, F64::Half},
        {"truncates toward zero", F64::Neg1, F64::FromInt(3), R(-1431655765)},
        {"positive third", F64::One, F64::FromInt(3), R(1431655765)},
        {"MinValue by one", F64::MinValue, F64::One, F64::MinValue},
        {"MinValue by minus one wraps", F64::MinValue, F64::Neg1, F64::MinValue},
        {"small divisor", F64::One, R(0x100000001), R(0xFFFFFFFF)},
        {"large divisor digits", R(0x7FFFFFFFFFFFFFF0), R(0x7FFFFFFFFFFFFFFF), R(0xFFFFFFFF)},
        {"both negative", D(-7.5), D(-2.5), F64::FromInt(3)},
    };
    for (const auto& c : cases) EXPECT_EQ((c.a / c.b).Raw, c.expected.Raw) << c.name;
}

TEST(F64Arithmetic, ExactDivisionMatchesWideReference) {
    __extension__ using Int128 = __int128;
    __extension__ using UInt128 = unsigned __int128;
    uint64_t s = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        // The right shift keeps the sign and varies the magnitude. The divisor is shifted by up to
        // 59 bits against 39 for the dividend, so small divisors and overflowing quotients turn up
        // as well.
        const int64_t a = static_cast<int64_t>(s) >> (s % 40);
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        const int64_t b = static_cast<int64_t>(s) >> (s % 60);
        // The magnitude is taken in unsigned arithmetic because INT64_MIN has no positive
        // counterpart and negating it as signed would overflow.
        const uint64_t ua = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
        const uint64_t ub = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
        int64_t expected = INT64_MAX;
        // The quotient of ua << 32 fits 64 bits exactly when ub exceeds the upper half of ua. A
        // zero ub fails this test too, so the reference never divides by zero and keeps INT64_MAX.
        if (ub > (ua >> 32)) {
            const auto q = static_cast<uint64_t>((static_cast<UInt128>(ua) << 32) / ub);
            // The sign is put back modulo 2^64, so a quotient beyond the signed range wraps rather
            // than saturates.
            expected = static_cast<int64_t>((a < 0) != (b < 0) ? 0 - q : q);
        }
        ASSERT_EQ((R(a) / R(b)).Raw, expected) << a << " / " << b;
        // Shifting the signed 128-bit product floors it, and the cast keeps the low 64 bits; those
        // are the rounding and wrapping that the operator must show.
        const auto product = static_cast<int64_t>(static_cast<uint64_t>((Int128{a} * b) >> 32));
        ASSERT_EQ((R(a) * R(b)).Raw, product) << a << " * " << b;
        ASSERT_EQ(FixMath::Fixed64::MulPortable(a, b), product) << a << " * " << b;
    }
    // The digit form, which targets without 128-bit integers use, at the edges and signs.
    const int64_t edges[] = {0, 1, -1, INT64_MIN, INT64_MAX, INT64_MIN + 1, int64_t{1} << 32, -(int64_t{1} << 32),
                             (int64_t{1} << 32) - 1, 0x7FFFFFFF, -0x80000000LL, 3};
    for (const int64_t a : edges) {
        for (const int64_t b : edges) {
            const auto product = static_cast<int64_t>(static_cast<uint64_t>((Int128{a} * b) >> 32));
            ASSERT_EQ(FixMath::Fixed64::MulPortable(a, b), product) << a << " * " << b;
            ASSERT_EQ((R(a) * R(b)).Raw, product) << a << " * " << b;
        }
    }
}

// The processor's wide divide and the portable digits must give the same bits; each sign
// combination is driven apart, since the magnitudes are divided and the sign put back.
TEST(F64Arithmetic, HardwareAndPortableDivisionAgree) {
    using FixMath::Fixed64::DivPrecise;
    using FixMath::Fixed64::DivPrecisePortable;
    // Zero and INT64_MIN appear as divisors too, and the values around 1 << 32 lie on both sides
    // of the point where a divisor needs its upper half.
    const int64_t edges[] = {0, 1, -1, 2, INT64_MIN, INT64_MAX, INT64_MIN + 1, int64_t{1} << 32,
                             (int64_t{1} << 32) - 1, (int64_t{1} << 32) + 1, int64_t{1} << 62, 0x7FFFFFFF, 3};
    for (const int64_t a : edges) {
        for (const int64_t b : edges) {
            ASSERT_EQ(DivPrecise(a, b), DivPrecisePortable(a, b)) << a << " / " << b;
        }
    }
    // Fixed answers stand beside the comparison because two versions with the same mistake would
    // still agree with each other.
    EXPECT_EQ(DivPrecise(INT64_MIN, 1LL << 32), INT64_MIN);
    EXPECT_EQ(DivPrecise(-(1LL << 32), 0), INT64_MAX);
    EXPECT_EQ(DivPrecise(-(1LL << 32), 3LL << 32), -1431655765);

    uint64_t s = 0xD1B54A32D192ED03u;
    // An xorshift step on a fixed seed: each run sees the same operands, so a failing pair can be
    // reproduced.
    const auto next = [&s] {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return s;
    };
    for (int i = 0; i < 10'000'000; ++i) {
        // Magnitudes spread over every width, so both quotient digits and the overflow test
        // are exercised.
        const uint64_t ra = next();
        const uint64_t rb = next();
        // Dropping one bit first makes the value fit a non-negative int64_t, so it can be negated
        // below. The second shift, 0 to 62, leaves widths from 63 bits down to a single one.
        const int64_t ma = static_cast<int64_t>(ra >> 1 >> (ra % 63));
        const int64_t mb = static_cast<int64_t>(rb >> 1 >> (rb % 63));
        // The two low bits of i choose the signs, so four consecutive rounds cover all
        // combinations; at i = 3 both operands are negated.
        const int64_t a = (i & 1) ? -ma : ma;
        const int64_t b = (i & 2) ? -mb : mb;
        ASSERT_EQ(DivPrecise(a, b), DivPrecisePortable(a, b)) << a << " / " << b;
    }
}

TEST(F64Arithmetic, IntegerOverloads) {
    // The two directions treat zero differently: an F64 divided by the int 0 gives Zero, as
    // Ratio(5, 0) does, but an int divided by F64::Zero gives MaxValue. Ratio1000(1) is
    // 4294967.296 truncated to 4294967.
    struct Case {
        const char* name;
        F64 got, expected;
    } cases[] = {
        {"a / 0", F64::One / 0, F64::Zero},
        {"a / 3 truncates", F64::Neg1 / 3, R(-1431655765)},
        {"MinValue / -1 wraps", F64::MinValue / -1, F64::MinValue},
        {"a * i", D(1.5) * 3, D(4.5)},
        {"i * a wraps", 65536 * F64::FromInt(65536), F64::Zero},
        {"i / b", 1 / F64::Two, F64::Half},
        {"i / zero", 1 / F64::Zero, F64::MaxValue},
        {"a + i", F64::Half + 1, D(1.5)},
        {"i - a", 1 - F64::Half, F64::Half},
        {"sum wraps", F64::MaxValue + R(1), F64::MinValue},
        {"negation wraps", -F64::MinValue, F64::MinValue},
        {"implicit from int", F64(3), R(0x300000000)},
        {"FromInt(-1)", F64::FromInt(-1), F64::Neg1},
        {"Ratio(1, 3)", F64::Ratio(1, 3), R(1431655765)},
        {"Ratio(5, 0)", F64::Ratio(5, 0), F64::Zero},
        {"Ratio(INT32_MIN, -1)", F64::Ratio(INT32_MIN, -1), F64::MinValue},
        {"Ratio10(15)", F64::Ratio10(15), D(1.5)},
        {"Ratio100(-150)", F64::Ratio100(-150), R(-6442450944)},
        {"Ratio1000(1)", F64::Ratio1000(1), R(4294967)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.Raw, c.expected.Raw) << c.name;
    EXPECT_TRUE(F64::Half < 1 && 1 <= F64::One && 2 > F64::One && F64::Two == 2 && F64::Two != 1);
}

TEST(F64Conversion, RoundingToInt) {
    // Halves round up, not away from zero: -2.5 gives -2 and 2.5 gives 3, as the floor of v + 0.5
    // would.
    struct Case {
        double v;
        int32_t floor, ceil, round;
    } cases[] = {
        {-2.5, -3, -2, -2}, {2.5, 2, 3, 3}, {-2.6, -3, -2, -3}, {2.4, 2, 3, 2}, {-3, -3, -3, -3}, {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F64::FloorToInt(D(c.v)), c.floor) << c.v;
        EXPECT_EQ(F64::CeilToInt(D(c.v)), c.ceil) << c.v;
        EXPECT_EQ(F64::RoundToInt(D(c.v)), c.round) << c.v;
    }
    EXPECT_EQ(F64::CeilToInt(F64::MaxValue), INT32_MIN);  // the sum wraps before the shift
    EXPECT_EQ(F64::Ceil(D(-2.5)).Raw, F64::FromInt(-2).Raw);
    EXPECT_EQ(F64::Ceil(D(2.25)).Raw, F64::FromInt(3).Raw);
}

TEST(F64Conversion, FloatingPointEdges) {
    EXPECT_EQ(F64::FromFloat(0.5f).Raw, 0x80000000);
    EXPECT_EQ(F64::FromFloat(0.3f).Raw, 0x4CCCCD00);  // single-precision product, truncated
    EXPECT_EQ(F64::FromDouble(-1.25).Raw, -0x140000000);
    EXPECT_EQ(F64::FromDouble(1e-10).Raw, 0);  // truncated toward zero
    // The scaled value is about -0.43; flooring it would give raw -1, so this line separates
    // truncation from flooring.
    EXPECT_EQ(F64::FromDouble(-1e-10).Raw, 0);
    // Values the raw cannot hold get one defined result.
    EXPECT_EQ(F64::FromDouble(std::numeric_limits<double>::quiet_NaN()).Raw, 0);
    // A float product of positive infinity reads as MinValue; other products saturate.
    EXPECT_EQ(F64::FromFloat(std::numeric_limits<float>::infinity()).Raw, INT64_MIN);
    EXPECT_EQ(F64::FromFloat(-std::numeric_limits<float>::infinity()).Raw, INT64_MIN);
    // 3e9 lies beyond the upper limit of about 2147483648, so it is held at the largest raw value
    // instead of wrapping.
    EXPECT_EQ(F64::FromFloat(3e9f).Raw, INT64_MAX);
    EXPECT_EQ(F64::FromFloat(-3e9f).Raw, INT64_MIN);
    EXPECT_EQ(F64::FromFloat(std::numeric_limits<float>::quiet_NaN()).Raw, 0);
    EXPECT_EQ(F64::FromDouble(-1e30).Raw, INT64_MIN);
    EXPECT_EQ(F64::Half.Float(), 0.5f);
    EXPECT_EQ(D(-1.25).Double(), -1.25);
    EXPECT_EQ(F64::MaxValue.Double(), 2147483648.0);  // round to nearest even
}

TEST(F64Conversion, ToStringUsesFifteenSignificantDigits) {
    // Digits come from the stored value, not the decimal that was asked for: 1/100000 is kept as
    // raw 42949, slightly less than 0.00001. Trailing zeros are dropped, which is why raw 1 shows
    // fourteen digits. MaxValue prints as 2147483648 because a double cannot hold it exactly.
    struct Case {
        F64 v;
        const char* text;
    } cases[] = {
        {F64::Half, "0.5"},        {D(-1.25), "-1.25"},       {F64::Zero, "0"},
        {F64::FromInt(-7), "-7"},  {F64::Pi, "3.14159265370108"}, {R(1), "2.3283064365387E-10"},
        {F64::Ratio(1, 100000), "9.99984331429005E-06"},   {D(0.0001), "9.99998301267624E-05"},
        {F64::MaxValue, "2147483648"}, {F64::MinValue, "-2147483648"}, {D(0.125), "0.125"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.ToString(), c.text);
}

TEST(F64Helpers, Table) {
    // With crossed limits, Clamp(5, 10, 0) returns 0 because 5 is above the maximum; testing the
    // minimum first would return 10. Halving raw -1 stays at -1 since it floors. DegToRad(180)
    // ends 105 raw units below Pi because the truncated factor is multiplied by 180.
    struct Case {
        const char* name;
        F64 got, expected;
    } cases[] = {
        {"Div2 of raw -1", F64::Div2(R(-1)), R(-1)},
        {"Div2 of 3", F64::Div2(F64(3)), D(1.5)},
        {"Abs(MinValue)", F64::Abs(F64::MinValue), F64::MinValue},
        {"Abs(-2)", F64::Abs(F64(-2)), F64::Two},
        {"Clamp tests max first", F64::Clamp(5, 10, 0), F64::Zero},
        {"Clamp below", F64::Clamp(-1, 0, 10), F64::Zero},
        {"Clamp inside", F64::Clamp(5, 0, 10), F64(5)},
        {"Clamp01 negative", F64::Clamp01(R(-1)), F64::Zero},
        {"Clamp01 above", F64::Clamp01(F64::Two), F64::One},
        {"Clamp01 inside", F64::Clamp01(F64::Half), F64::Half},
        {"Min", F64::Min(F64::Neg1, F64::One), F64::Neg1},
        {"Max", F64::Max(F64::Neg1, F64::One), F64::One},
        {"Lerp extrapolates", F64::Lerp(0, 10, 2), F64(20)},
        {"Lerp midpoint", F64::Lerp(2, 4, F64::Half), F64(3)},
        {"RadToDeg(Pi)", F64::RadToDeg(F64::Pi), R(0xB3FFFFFFFD)},
        {"DegToRad(180)", F64::DegToRad(180), R(0x3243F6A20)},
        {"RadToDeg constant", F64::FromInt(180) / F64::Pi, R(0x394BB834BE)},
        {"DegToRad constant", F64::Pi / 180, R(0x477D1A8)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.Raw, c.expected.Raw) << c.name;
    EXPECT_EQ(F64::Sign(F64::Neg1), -1);
    EXPECT_EQ(F64::Sign(F64::Zero), 0);
    EXPECT_EQ(F64::Sign(R(1)), 1);
}

TEST(F64Constants, BindingRaws) {
    EXPECT_EQ(F64::Neg1.Raw, static_cast<int64_t>(0xFFFFFFFF00000000u));
    EXPECT_EQ(F64::Pi.Raw, 0x3243F6A89);
    // Pi2 is not Pi doubled: twice this raw would be 0x6487ED512, one unit more. Deriving one
    // constant from the other would change results that must match bit for bit.
    EXPECT_EQ(F64::Pi2.Raw, 0x6487ED511);
    EXPECT_EQ(F64::PiHalf.Raw, 0x1921FB544);
    EXPECT_EQ(F64::E.Raw, 0x2B7E15163);
    EXPECT_EQ(F64::LN2.Raw, 0x171547652);  // log2(e)
    EXPECT_EQ(F64::MinValue.Raw, INT64_MIN);
    EXPECT_EQ(F64::MaxValue.Raw, INT64_MAX);
    EXPECT_EQ(F64().Raw, 0);
}

TEST(F64Identity, EqualityComparisonAndHash) {
    const std::any sameF64 = F64::One;
    const std::any otherF64 = F64::Two;
    const std::any intOne = 1;
    EXPECT_TRUE(F64::One.Equals(F64::One));
    EXPECT_TRUE(F64::One.Equals(&sameF64));
    EXPECT_FALSE(F64::One.Equals(&otherF64));
    // The any holds an int, so the answer is false although the number is the same; the type has
    // to match before the value counts.
    EXPECT_FALSE(F64::One.Equals(&intOne));
    EXPECT_FALSE(F64::One.Equals(nullptr));

    EXPECT_EQ(F64::One.CompareTo(F64::Two), -1);
    EXPECT_EQ(F64::Two.CompareTo(F64::One), 1);
    EXPECT_EQ(F64::Neg1.CompareTo(F64::Neg1), 0);
    // Null sorts before every value, so comparing with it gives 1 instead of throwing.
    EXPECT_EQ(F64::One.CompareTo(nullptr), 1);
    EXPECT_EQ(F64::One.CompareTo(&otherF64), -1);
    try {
        // A foreign type throws here, whereas Equals just answers false. FAIL is reached if no
        // exception comes, and the message text is part of what is checked.
        F64::One.CompareTo(&intOne);
        FAIL() << "expected ArgumentException";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "F64 can only be compared against another F64.");
    }

    // The hash is the low 32 bits xor the high 32 bits. For minus one these are 0 and 0xFFFFFFFF,
    // which gives -1.
    EXPECT_EQ(R(0x123456789ABCDEF0).GetHashCode(), static_cast<int32_t>(0x9ABCDEF0u ^ 0x12345678u));
    EXPECT_EQ(F64::Neg1.GetHashCode(), -1);
    EXPECT_EQ(F64::Zero.GetHashCode(), 0);
}

}  // namespace
