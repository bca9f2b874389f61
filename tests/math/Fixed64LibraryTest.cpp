/*
 * Checks F64's roots, reciprocals, trigonometry, logarithms and powers in two ways: by error
 * bounds against double precision, and as exact raw integers against pinned values, a golden text
 * table, hashes and the general code paths. The accuracy tests build grids of doubles and pass
 * function and reference as pointers to a shared sweep. The bit tests draw their arguments from
 * fixed lists and fixed seeds, so two runs see the same raws. Reports of invalid arguments are
 * counted through a global handler that one fixture installs and removes; the other tests run
 * without it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "math/F64.h"
#include "support/Golden.h"

using FixMath::F64;

namespace {

// R takes the stored integer, D a number. One is raw 2^32, so R(0x100000004) is 1 + 4/2^32, about
// 1 + 9.3e-10. D lands on the raw grid, so references below are taken at D(x).Double() and not at
// x.
F64 R(int64_t raw) { return F64::FromRaw(raw); }
F64 D(double v) { return F64::FromDouble(v); }

// The handler is a bare function pointer without a context argument, so its count has to live at
// namespace scope. It ignores both arguments: a test learns how many reports came, not what they
// said.
int reports = 0;
void CountReport(const char*, int64_t) noexcept { ++reports; }

// Installs a counting handler for one test and restores the one that does nothing.
class CountingHandler : public ::testing::Test {
protected:
    void SetUp() override {
        reports = 0;
        FixMath::Fixed64::SetInvalidArgumentHandler(&CountReport);
    }
    // The handler outlives the fixture object; left installed, it would go on counting calls made
    // by later tests.
    void TearDown() override { FixMath::Fixed64::SetInvalidArgumentHandler(nullptr); }
};

// Several rows return Zero as a proper result and others as a fallback, so the value alone can't
// tell them apart. The report count does: Sqrt(0) expects 0 reports, Sqrt(-1) expects 1, and both
// return Zero.
TEST_F(CountingHandler, FallbacksReportOnceAndReturnTheirValue) {
    struct Case {
        const char* name;
        // Held as a callable so that it runs inside the loop, after the count is reset. A value
        // computed while the table is built would report before any row is checked.
        std::function<F64()> call;
        F64 expected;
        int reports;
    } cases[] = {
        {"Sqrt(-1)", [] { return F64::Sqrt(F64::Neg1); }, F64::Zero, 1},
        {"SqrtFast(-1)", [] { return F64::SqrtFast(F64::Neg1); }, F64::Zero, 1},
        {"SqrtFastest(-1)", [] { return F64::SqrtFastest(F64::Neg1); }, F64::Zero, 1},
        {"Sqrt(0)", [] { return F64::Sqrt(F64::Zero); }, F64::Zero, 0},
        {"Rcp(0)", [] { return F64::Rcp(F64::Zero); }, F64::Zero, 1},
        {"Rcp(MinValue)", [] { return F64::Rcp(F64::MinValue); }, F64::Zero, 1},
        {"RcpFast(0)", [] { return F64::RcpFast(F64::Zero); }, F64::Zero, 1},
        {"RcpFastest(MinValue)", [] { return F64::RcpFastest(F64::MinValue); }, F64::Zero, 1},
        {"RSqrt(0)", [] { return F64::RSqrt(F64::Zero); }, F64::Zero, 1},
        {"RSqrtFast(-1)", [] { return F64::RSqrtFast(F64::Neg1); }, F64::Zero, 1},
        {"RSqrtFastest(0)", [] { return F64::RSqrtFastest(F64::Zero); }, F64::Zero, 1},
        {"Acos(2)", [] { return F64::Acos(F64::Two); }, F64::Zero, 1},
        {"Acos(-2)", [] { return F64::Acos(F64(-2)); }, F64::Zero, 1},
        {"Atan2(0, 0)", [] { return F64::Atan2(F64::Zero, F64::Zero); }, F64::Zero, 1},
        {"Atan2(1, 0)", [] { return F64::Atan2(F64::One, F64::Zero); }, F64::PiHalf, 0},
        {"Atan2(-1, 0)", [] { return F64::Atan2(F64::Neg1, F64::Zero); }, -F64::PiHalf, 0},
        {"Sin(0)", [] { return F64::Sin(F64::Zero); }, F64::Zero, 0},
        {"SinFastest(0)", [] { return F64::SinFastest(F64::Zero); }, F64::Zero, 0},
        {"Log2(0)", [] { return F64::Log2(F64::Zero); }, F64::Zero, 1},
        {"Pow(-1, 2)", [] { return F64::Pow(F64::Neg1, F64::Two); }, F64::Zero, 1},
        {"Pow(0, 2)", [] { return F64::Pow(F64::Zero, F64::Two); }, F64::Zero, 0},
        {"Pow(0, 0)", [] { return F64::Pow(F64::Zero, F64::Zero); }, F64::One, 0},
    };
    for (const auto& c : cases) {
        // Plain reports is the live counter; c.reports is what the row expects.
        reports = 0;
        EXPECT_EQ(c.call().Raw, c.expected.Raw) << c.name;
        EXPECT_EQ(reports, c.reports) << c.name;
    }
}

// Compares raws without tolerance, so inexact results are pinned as they come: Cos(0) is 4 raw
// units above One. Exp2(40) exceeds the largest value, just under 2^31, and must give MaxValue;
// Exp2(-80) lies below the smallest step, 2^-32, and must give Zero. The wrapping row needs
// MaxValue + PiHalf to overflow in the same way on both sides.
TEST(Fixed64Library, PinnedRaws) {
    struct Case {
        const char* name;
        F64 got, expected;
    } cases[] = {
        {"SqrtFastest(4)", F64::SqrtFastest(F64(4)), F64::Two},
        {"Sqrt(4)", F64::Sqrt(F64(4)), F64::Two},
        {"Sqrt(1)", F64::Sqrt(F64::One), F64::One},
        {"Rcp(1)", F64::Rcp(F64::One), F64::One},
        {"RSqrt(4)", F64::RSqrt(F64(4)), F64::Half},
        {"CosFastest(0)", F64::CosFastest(F64::Zero), F64::One},
        {"Cos(0)", F64::Cos(F64::Zero), R(0x100000004)},
        {"Sin(PiHalf)", F64::Sin(F64::PiHalf), R(0x100000004)},
        {"Cos wraps the addition", F64::Cos(F64::MaxValue), F64::Sin(F64::MaxValue + F64::PiHalf)},
        {"Atan2(0, -1)", F64::Atan2(F64::Zero, F64::Neg1), F64::Pi},
        {"Atan2(0, 1)", F64::Atan2(F64::Zero, F64::One), F64::Zero},
        {"Exp2(3)", F64::Exp2(F64(3)), F64(8)},
        {"Exp2(-1)", F64::Exp2(F64::Neg1), F64::Half},
        {"Exp2 saturates", F64::Exp2(F64(40)), F64::MaxValue},
        {"Exp2 underflows", F64::Exp2(F64(-80)), F64::Zero},
        {"Log2(8)", F64::Log2(F64(8)), F64(3)},
        {"Log2(0.5)", F64::Log2(F64::Half), F64::Neg1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.Raw, c.expected.Raw) << c.name;
    // Whole turns wrap in the reduction.
    EXPECT_NEAR(F64::Sin(F64::Pi2 * 1000).Double(), 0.0, 1e-5);
}

// Worst error over a sweep against double precision; relative unless noted.
double Sweep(const std::vector<double>& xs, F64 (*f)(F64), double (*ref)(double), bool relative) {
    double worst = 0;
    for (double x : xs) {
        // The reference sees the converted input, so the rounding of x to the raw grid isn't
        // charged to f.
        const F64 in = D(x);
        const double want = ref(in.Double());
        const double err = std::abs(f(in).Double() - want);
        // The relative form divides by the reference, which therefore must not be zero. Sine and
        // cosine cross zero on their grid and are measured absolutely.
        worst = std::max(worst, relative ? err / std::abs(want) : err);
    }
    return worst;
}

// Spaces points by a constant ratio, both ends included. lo and hi must be nonzero with the same
// sign and count at least 2, since count - 1 is a divisor. From 1 to 2e9 in 20000 points,
// neighbours differ by a factor of about 1.00107.
std::vector<double> LogGrid(double lo, double hi, int count) {
    std::vector<double> xs;
    for (int i = 0; i < count; ++i) xs.push_back(lo * std::pow(hi / lo, i / double(count - 1)));
    return xs;
}

// Both ends are included and count must be at least 2. From -8 to 8 in 40001 points the step is
// 0.0004, and i = 20000 lands on 0.
std::vector<double> LinearGrid(double lo, double hi, int count) {
    std::vector<double> xs;
    for (int i = 0; i < count; ++i) xs.push_back(lo + (hi - lo) * i / double(count - 1));
    return xs;
}

// The std functions are overloaded; these give each reference one plain signature that fits the
// double (*)(double) column.
double Recip(double x) { return 1 / x; }
double RecipSqrt(double x) { return 1 / std::sqrt(x); }
double Sqrt(double x) { return std::sqrt(x); }
double Sine(double x) { return std::sin(x); }
double Cosine(double x) { return std::cos(x); }

TEST(Fixed64Library, ErrorBounds) {
    // The top, 2e9, stays below 2^31 = 2147483648, where the integer part ends.
    const auto aboveOne = LogGrid(1, 2e9, 20000);
    // On this range a reciprocal stays within 1/1024 to 1024 too. At 1024 the result is raw 2^22,
    // where one raw unit is a relative 2.4e-7, the same size as the bound for Rcp.
    const auto magnitudes = LogGrid(1.0 / 1024, 1024, 20000);
    // Eight is more than a full turn of about 6.28, so both signs go through the angle reduction.
    const auto angles = LinearGrid(-8, 8, 40001);
    struct Case {
        const char* name;
        // A reference to one of the grids above, which rows share without copying.
        const std::vector<double>& xs;
        F64 (*f)(F64);
        double (*ref)(double);
        bool relative;
        double bound;
    } cases[] = {
        {"Sqrt", aboveOne, F64::Sqrt, Sqrt, true, 8.3e-8},
        {"SqrtFast", aboveOne, F64::SqrtFast, Sqrt, true, 1.1e-5},
        {"SqrtFastest", aboveOne, F64::SqrtFastest, Sqrt, true, 9.6e-5},
        {"Rcp", magnitudes, F64::Rcp, Recip, true, 2.4e-7},
        {"RcpFastest", magnitudes, F64::RcpFastest, Recip, true, 3.9e-4},
        {"RSqrt", magnitudes, F64::RSqrt, RecipSqrt, true, 4.5e-8},
        {"RSqrtFastest", magnitudes, F64::RSqrtFastest, RecipSqrt, true, 6.7e-4},
        {"Sin", angles, F64::Sin, Sine, false, 1.6e-8},
        {"Cos", angles, F64::Cos, Cosine, false, 1.6e-8},
        {"SinFastest", angles, F64::SinFastest, Sine, false, 1.7e-4},
        {"CosFastest", angles, F64::CosFastest, Cosine, false, 1.7e-4},
    };
    for (const auto& c : cases) EXPECT_LE(Sweep(c.xs, c.f, c.ref, c.relative), c.bound) << c.name;

    // The fast classes sit between the other two.
    const double sqrtFast = Sweep(aboveOne, F64::SqrtFast, Sqrt, true);
    EXPECT_LT(sqrtFast, Sweep(aboveOne, F64::SqrtFastest, Sqrt, true));
    // RcpFast and RSqrtFast have no row in the table, so within this test the comparisons with
    // their neighbours are what limits their error. They are strict: a fast version that becomes
    // as exact as the full one fails as well.
    const double rcpFast = Sweep(magnitudes, F64::RcpFast, Recip, true);
    EXPECT_GT(rcpFast, Sweep(magnitudes, F64::Rcp, Recip, true));
    EXPECT_LT(rcpFast, Sweep(magnitudes, F64::RcpFastest, Recip, true));
    const double rsqrtFast = Sweep(magnitudes, F64::RSqrtFast, RecipSqrt, true);
    EXPECT_GT(rsqrtFast, Sweep(magnitudes, F64::RSqrt, RecipSqrt, true));
    EXPECT_LT(rsqrtFast, Sweep(magnitudes, F64::RSqrtFastest, RecipSqrt, true));
}

TEST(Fixed64Library, Atan2AcosAndPowAgainstReference) {
    double worst = 0;
    for (int i = 0; i < 720; ++i) {
        // Half-degree steps around the whole circle. The offset keeps the angles off the axes and
        // off the jump between Pi and -Pi, where a tiny difference in y would count as an error of
        // a whole turn.
        const double a = i * M_PI / 360 + 0.001;
        for (double radius : {1e-3, 0.7, 5.0, 3000.0}) {
            // At radius 1e-3 one raw unit in y turns the angle by up to 2^-32 / 1e-3, about
            // 2.3e-7. That is more than the bound of 3.1e-8, so the reference must use the
            // converted coordinates.
            const F64 y = D(radius * std::sin(a)), x = D(radius * std::cos(a));
            const double want = std::atan2(y.Double(), x.Double());
            worst = std::max(worst, std::abs(F64::Atan2(y, x).Double() - want));
        }
    }
    EXPECT_LE(worst, 3.1e-8);

    double acos = 0;
    for (double x : LinearGrid(-1, 1, 4001)) acos = std::max(acos, std::abs(F64::Acos(D(x)).Double() - std::acos(D(x).Double())));
    EXPECT_LE(acos, 1e-4);  // the square root's resolution near the ends limits it

    double pow = 0;
    // Bases stay positive, since a negative one makes Pow report and return Zero.
    for (double b : LinearGrid(0.05, 4, 200))
        for (double e : {-3.0, -0.5, 0.5, 2.2, 5.0}) {
            // The smallest result, 0.05^5, is about 3.1e-7 or 1342 raw units, so a single unit is
            // already a relative 7.5e-4. With 1e-2 added to the divisor, that unit counts as about
            // 2.3e-8 and fits the bound.
            const double want = std::pow(D(b).Double(), D(e).Double());
            // Relative where the result is large enough for its raw resolution.
            pow = std::max(pow, std::abs(F64::Pow(D(b), D(e)).Double() - want) / (want + 1e-2));
        }
    EXPECT_LE(pow, 1e-7);
}

// Every library function over a fixed grid of raw inputs, as text. A coefficient change shows
// here; regenerate with EMBER_UPDATE_GOLDEN=1 and say why in the commit.
std::string LibraryTable() {
    // The order of inputs and of functions is the order of lines in the golden text, so inserting
    // or moving an entry changes the table even when no result does.
    std::vector<int64_t> inputs = {0, 1, -1, 3, 0x7FFF, 0x80000000, 0xFFFFFFFF, INT64_MAX, INT64_MIN};
    // The multipliers are raws between 1 and 2. They are below 2^33, so the largest shift, 30,
    // keeps them below 2^63 and the negation is always possible.
    for (int e = -20; e <= 30; e += 2)
        for (int64_t m : {0x100000000LL, 0x16A09E667LL, 0x1C71C71C7LL}) {
            const int64_t raw = e >= 0 ? m << e : m >> -e;
            inputs.push_back(raw);
            inputs.push_back(-raw);
        }
    // Even steps of about 0.261 from -10.4 to 10.4. Integer division truncates toward zero, so the
    // list is symmetric; i = 0 repeats the zero from above, which only repeats a line.
    for (int i = -40; i <= 40; ++i) inputs.push_back(static_cast<int64_t>(i) * 0x1D3C6A7E5LL / 7);
    const std::pair<const char*, F64 (*)(F64)> unary[] = {
        {"Sqrt", F64::Sqrt},   {"SqrtFast", F64::SqrtFast},   {"SqrtFastest", F64::SqrtFastest},
        {"Rcp", F64::Rcp},     {"RcpFast", F64::RcpFast},     {"RcpFastest", F64::RcpFastest},
        {"RSqrt", F64::RSqrt}, {"RSqrtFast", F64::RSqrtFast}, {"RSqrtFastest", F64::RSqrtFastest},
        {"Sin", F64::Sin},     {"SinFastest", F64::SinFastest}, {"Cos", F64::Cos},
        {"CosFastest", F64::CosFastest}, {"Acos", F64::Acos}, {"Exp2", F64::Exp2}, {"Log2", F64::Log2},
    };
    std::ostringstream out;
    for (const auto& [name, f] : unary)
        for (int64_t x : inputs) out << fmt::format("{} {} {}\n", name, x, f(R(x)).Raw);
    // Takes neighbours as a pair and skips every third input: 246 inputs give 82 pairs. INT64_MIN
    // sits at index 8, a skipped place, so Abs never receives it. Dividing x by 1000 keeps the
    // exponents of Pow small.
    for (size_t i = 0; i + 1 < inputs.size(); i += 3) {
        const F64 y = R(inputs[i]), x = R(inputs[i + 1]);
        out << fmt::format("Atan2 {} {} {}\n", y.Raw, x.Raw, F64::Atan2(y, x).Raw);
        out << fmt::format("Pow {} {} {}\n", F64::Abs(y).Raw, (x / 1000).Raw, F64::Pow(F64::Abs(y), x / 1000).Raw);
    }
    return out.str();
}

TEST(Fixed64Library, MatchesGoldenTable) {
    const std::string path = std::string(EMBER_SOURCE_DIR) + "/tests/math/data/Fixed64Library.golden";
    TestSupport::ExpectMatchesGolden(path, LibraryTable());
}

// Every magnitude from 2^0 to 2^62, 512 mantissas each and both signs, hashed per function:
// a faster evaluation must keep every raw bit these functions returned before.
TEST(Fixed64Library, ReciprocalsAndRootsKeepTheirBitsAtEveryMagnitude) {
    const auto sweep = [](int64_t (*f)(int64_t)) {
        // Each result is mixed in by xor and a multiplication by an odd number, both reversible
        // modulo 2^64. One changed result therefore always changes the final hash, and the order
        // of calls matters.
        uint64_t hash = 1469598103934665603ull;
        // Restarts for each function, so all see the same 63 * 512 * 2 = 64512 arguments. The seed
        // must not be zero, because the xorshift below would stay at zero.
        uint64_t s = 0x9E3779B97F4A7C15ull;
        for (int top = 0; top < 63; ++top) {
            for (int i = 0; i < 512; ++i) {
                s ^= s << 13, s ^= s >> 7, s ^= s << 17;
                // Sets bit top and fills the bits below it at random: top = 3 gives 8 to 15, top =
                // 0 gives 1 each time. Since top ends at 62, the value and its negation fit in
                // int64_t.
                const uint64_t magnitude = (uint64_t{1} << top) | (s & ((uint64_t{1} << top) - 1));
                for (const int64_t x : {static_cast<int64_t>(magnitude), -static_cast<int64_t>(magnitude)}) {
                    hash = (hash ^ static_cast<uint64_t>(f(x))) * 1099511628211ull;
                }
            }
        }
        return hash;
    };
    namespace L = FixMath::Fixed64;
    const struct {
        const char* name;
        int64_t (*f)(int64_t);
        uint64_t hash;
    } cases[] = {
        {"Rcp", [](int64_t x) { return L::Rcp(x); }, 0x69d8dd81954a7273},
        {"RcpFast", [](int64_t x) { return L::RcpFast(x); }, 0x1ddeef3ea808bf2b},
        {"RcpFastest", [](int64_t x) { return L::RcpFastest(x); }, 0x319db540b9175007},
        {"RSqrt", [](int64_t x) { return L::RSqrt(x); }, 0xb26cb27540a1a4f9},
        {"RSqrtFast", [](int64_t x) { return L::RSqrtFast(x); }, 0x0935e411e50f0f97},
        {"RSqrtFastest", [](int64_t x) { return L::RSqrtFastest(x); }, 0x791516009e4f4d13},
        {"Sqrt", [](int64_t x) { return L::Sqrt(x); }, 0xeab81ee1cc5e4742},
    };
    for (const auto& c : cases) {
        // A mismatch names the function but not the argument; the comparison with the general code
        // below prints arguments.
        EXPECT_EQ(sweep(c.f), c.hash) << c.name;
    }
}

// The fast paths (positive arguments on the leading-zero count) against the general code they
// stand in for, at every magnitude's edges, around zero, on random raws and in constant
// evaluation, which always takes the general code.
TEST(Fixed64Library, ReciprocalFastPathsGiveTheGeneralCodesBits) {
    namespace L = FixMath::Fixed64;
    namespace G = FixMath::Fixed64::Detail;
    std::vector<int64_t> args;
    for (int top = 0; top < 63; ++top) {
        const uint64_t bit = uint64_t{1} << top;
        // For top = 4 these are 16, 15, 17, 31 and 24: the edges of the magnitude, their
        // neighbours and its middle. Small tops repeat values, which does no harm.
        for (const uint64_t u : {bit, bit - 1, bit + 1, bit | (bit - 1), bit | (bit >> 1)}) {
            args.push_back(static_cast<int64_t>(u));
            args.push_back(-static_cast<int64_t>(u));
        }
    }
    for (int64_t x = -4096; x <= 4096; ++x) args.push_back(x);
    uint64_t s = 0xD1B54A32D192ED03ull;
    for (int i = 0; i < (1 << 16); ++i) {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        // The top six bits give a shift of 0 to 63, which is always a valid count, and so spread
        // the magnitudes. Counts from 32 up occur only with the sign bit set, so the short values
        // here are nearly all negative; the loop above covers the small positive ones.
        args.push_back(static_cast<int64_t>(s) >> (s >> 58));
    }
    args.push_back(L::MinRaw);
    args.push_back(L::MaxRaw);
    const struct {
        const char* name;
        int64_t (*fast)(int64_t);
        int64_t (*general)(int64_t);
    } cases[] = {
        {"Rcp", [](int64_t x) { return L::Rcp(x); }, G::RcpGeneral},
        {"RcpFast", [](int64_t x) { return L::RcpFast(x); }, G::RcpFastGeneral},
        {"RcpFastest", [](int64_t x) { return L::RcpFastest(x); }, G::RcpFastestGeneral},
        {"RSqrt", [](int64_t x) { return L::RSqrt(x); }, G::RSqrtGeneral},
        {"RSqrtFast", [](int64_t x) { return L::RSqrtFast(x); }, G::RSqrtFastGeneral},
        {"RSqrtFastest", [](int64_t x) { return L::RSqrtFastest(x); }, G::RSqrtFastestGeneral},
    };
    for (const auto& c : cases) {
        size_t mismatches = 0;
        for (const int64_t x : args) {
            // The increment runs on each mismatch, but only the first three are printed, so a
            // broken function doesn't flood the log and the total stays right.
            if (c.fast(x) != c.general(x) && ++mismatches <= 3) {
                ADD_FAILURE() << c.name << "(" << x << "): " << c.fast(x) << " against " << c.general(x);
            }
        }
        EXPECT_EQ(mismatches, 0u) << c.name;
    }

    // A constexpr array forces evaluation by the compiler. The order of calls here and in atRun
    // must follow cases, which supplies the names in the messages.
    constexpr int64_t x = 0x2A3B4C5D6E7;
    constexpr int64_t atCompileTime[] = {L::Rcp(x), L::RcpFast(x), L::RcpFastest(x),
                                         L::RSqrt(x), L::RSqrtFast(x), L::RSqrtFastest(x)};
    // The volatile read hides the value from the optimiser, so the calls on y can't be folded into
    // constants and the run-time path is taken.
    volatile int64_t atRunTime = x;
    const int64_t y = atRunTime;
    const int64_t atRun[] = {L::Rcp(y), L::RcpFast(y), L::RcpFastest(y), L::RSqrt(y), L::RSqrtFast(y), L::RSqrtFastest(y)};
    for (size_t i = 0; i < std::size(atRun); ++i) EXPECT_EQ(atCompileTime[i], atRun[i]) << cases[i].name;
}

// The polynomial steps the fast paths run on the vector unit against the scalar steps, for
// normalised magnitudes whose top 31 bits step by `stride`, plus both ends of every table
// segment, with noise in the bits below them. The product and the constant are compared
// before any scaling, so every exponent gets the same bits.
void ExpectVectorTailsMatchScalarTails(uint64_t stride) {
    namespace D = FixMath::Fixed64::Detail;
    namespace T = FixMath::Fixed64Tables;
    using Tail = D::HornerTail (*)(uint64_t);
    const struct {
        const char* name;
        Tail vector;
        Tail scalar;
        // Base-two logarithm of the number of table segments: 3 means 8 segments and 4 means 16,
        // matching the template arguments. 0 means one polynomial over the whole range.
        int segmentBits;
    } cases[] = {
        {"Rcp", [](uint64_t w) { return D::SegmentedTailOnVectors<3>(D::RcpColumns, w); },
         [](uint64_t w) { return D::SegmentedTail<3>(D::RcpColumns, w); }, 3},
        {"RcpFast", [](uint64_t w) { return D::PolyTailOnVectors(T::RcpFastPoly, w); },
         [](uint64_t w) { return D::PolyTail(T::RcpFastPoly, w); }, 0},
        {"RcpFastest", [](uint64_t w) { return D::PolyTailOnVectors(T::RcpFastestPoly, w); },
         [](uint64_t w) { return D::PolyTail(T::RcpFastestPoly, w); }, 0},
        {"RSqrt", [](uint64_t w) { return D::SegmentedTailOnVectors<4>(D::RSqrtColumns, w); },
         [](uint64_t w) { return D::SegmentedTail<4>(D::RSqrtColumns, w); }, 4},
        {"RSqrtFast", [](uint64_t w) { return D::PolyTailOnVectors(T::RSqrtFastPoly, w); },
         [](uint64_t w) { return D::PolyTail(T::RSqrtFastPoly, w); }, 0},
        {"RSqrtFastest", [](uint64_t w) { return D::PolyTailOnVectors(T::RSqrtFastestPoly, w); },
         [](uint64_t w) { return D::PolyTail(T::RSqrtFastestPoly, w); }, 0},
    };
    constexpr uint64_t first = uint64_t{1} << 30;
    constexpr uint64_t end = uint64_t{1} << 31;
    for (const auto& c : cases) {
        std::vector<uint64_t> tops;
        // With 3 segment bits this is 2^30 >> 3 = 2^27, so the loop visits 8 starts and takes the
        // first two and last two tops of each, where a wrong segment index would show.
        const uint64_t segment = first >> c.segmentBits;
        for (uint64_t start = first; start < end; start += segment) {
            for (const uint64_t top : {start, start + 1, start + segment - 2, start + segment - 1}) {
                tops.push_back(top);
            }
        }
        // The stride must not be zero, or the loop never ends.
        for (uint64_t top = first; top < end; top += stride) tops.push_back(top);
        size_t mismatches = 0;
        for (const uint64_t top : tops) {
            // The top 31 bits go to bits 33 to 63, and since top is at least 2^30, bit 63 is set.
            // The shifted product has at most 33 bits, so the noise never touches them; it depends
            // on top alone and repeats from run to run.
            const uint64_t w = (top << 33) | ((top * 0x9E3779B97F4A7C15ull) >> 31);
            const D::HornerTail v = c.vector(w);
            const D::HornerTail s = c.scalar(w);
            if ((v.product != s.product || v.constant != s.constant) && ++mismatches <= 3) {
                ADD_FAILURE() << c.name << " at top " << top << ": " << v.product << " + " << v.constant
                              << " against " << s.product << " + " << s.constant;
            }
        }
        EXPECT_EQ(mismatches, 0u) << c.name;
    }
}

// Stride 4093 takes about 262 thousand of the 2^30 tops. Being odd, it also varies their lowest
// bits.
TEST(Fixed64Library, VectorStepsGiveTheScalarStepsBits) { ExpectVectorTailsMatchScalarTails(4093); }

// Whichever count instruction this processor takes, it counts as the standard library does,
// at the edges of every magnitude.
TEST(Fixed64Library, TheHardwareLeadingZeroCountIsTheStandardOne) {
    namespace D = FixMath::Fixed64::Detail;
    // For top = 3 the inputs are 8, 15, 9 and 12, each with 60 leading zeros. Bit top is always
    // set, so zero is not among the inputs.
    for (int top = 0; top < 64; ++top) {
        const uint64_t bit = uint64_t{1} << top;
        for (const uint64_t u : {bit, bit | (bit - 1), bit | 1, bit | (bit >> 1)}) {
            EXPECT_EQ(D::LeadingZerosHardware(u), std::countl_zero(u)) << std::hex << u;
        }
    }
}

}  // namespace
