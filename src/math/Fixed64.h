#pragma once
// Integer-only math over raw Q32.32 values: the product, the exact division and the
// library functions behind F64. Everything here is pure integer arithmetic with a fixed
// rounding, so the device and the server get the same bits. Wrapping arithmetic runs in
// uint64_t and is cast back; signed overflow never happens.
//
// The polynomials work in Q30 (1.0 = 1 << 30) and their result is shifted left by two
// into Q32.32. Coefficients come from Fixed64Tables.h (tools/fixmath/fit_coefficients.py).

#include <atomic>
#include <bit>
#include <cstdint>
#include <type_traits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <emmintrin.h>
#endif

#include "math/Fixed64Tables.h"

namespace FixMath {

// Receives the name of a library function and its (first) raw argument when that argument
// lies outside the function's domain. The function then returns its fixed fallback.
// It must not throw: the battle's worker threads call it.
using InvalidArgumentHandler = void (*)(const char* function, int64_t argument) noexcept;

namespace Fixed64 {

inline void IgnoreInvalidArgument(const char*, int64_t) noexcept {}

namespace Detail {
inline std::atomic<InvalidArgumentHandler> invalidArgumentHandler{&IgnoreInvalidArgument};
}  // namespace Detail

// Installs a process-wide handler (null restores the one that does nothing); returns the old one.
inline InvalidArgumentHandler SetInvalidArgumentHandler(InvalidArgumentHandler handler) noexcept {
    return Detail::invalidArgumentHandler.exchange(handler ? handler : &IgnoreInvalidArgument);
}

inline void ReportInvalidArgument(const char* function, int64_t argument) noexcept {
    Detail::invalidArgumentHandler.load(std::memory_order_acquire)(function, argument);
}

inline constexpr int64_t MinRaw = INT64_MIN;
inline constexpr int64_t MaxRaw = INT64_MAX;
inline constexpr int64_t OneRaw = int64_t{1} << 32;
inline constexpr int64_t PiHalfRaw = 0x1921FB544;
inline constexpr int64_t PiRaw = 0x3243F6A89;
inline constexpr int64_t Sqrt2Raw = 0x16A09E664;
inline constexpr int64_t SqrtHalfRaw = 0xB504F334;
inline constexpr uint32_t TurnsPerRadian = 0x28BE60DC;  // 1 / (2 pi) as a 32-bit fraction

constexpr int64_t Wrap(uint64_t v) noexcept { return static_cast<int64_t>(v); }
constexpr uint64_t Magnitude(int64_t v) noexcept {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}
constexpr int64_t Negate(int64_t v) noexcept { return Wrap(0 - static_cast<uint64_t>(v)); }
constexpr int64_t FromIntRaw(int32_t v) noexcept {
    return Wrap(static_cast<uint64_t>(static_cast<int64_t>(v)) << 32);
}

// Floor of the exact product / 2^32, modulo 2^64, in 32-bit digits on every target.
constexpr int64_t MulPortable(int64_t a, int64_t b) noexcept {
    const uint64_t ai = static_cast<uint64_t>(a >> 32);
    const uint64_t bi = static_cast<uint64_t>(b >> 32);
    const uint64_t af = static_cast<uint32_t>(a);
    const uint64_t bf = static_cast<uint32_t>(b);
    return Wrap(ai * static_cast<uint64_t>(b) + bi * af + ((af * bf) >> 32));
}

// The same bits from one 64-by-64 multiply into 128 bits where the compiler has them:
// the arithmetic shift floors, and the low 64 bits are the result modulo 2^64. The two
// halves are joined by two shifts and an or, which is what a double shift of the pair
// computes, but several times cheaper on some processors.
constexpr int64_t Mul(int64_t a, int64_t b) noexcept {
#if defined(__SIZEOF_INT128__)
    __extension__ using Int128 = __int128;
    const Int128 product = static_cast<Int128>(a) * b;
    const auto low = static_cast<uint64_t>(product);
    const auto high = static_cast<uint64_t>(product >> 64);
    return Wrap((low >> 32) | (high << 32));
#else
    return MulPortable(a, b);
#endif
}

// floor((high * 2^64 + low) / divisor) for high < divisor: two base-2^32 digits, each
// estimated from the normalised divisor's top digit and corrected downward.
constexpr uint64_t DivideWidePortable(uint64_t high, uint64_t low, uint64_t divisor) noexcept {
    constexpr uint64_t base = uint64_t{1} << 32;
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const uint64_t dHigh = divisor >> 32;
    const uint64_t dLow = divisor & 0xFFFFFFFF;
    const uint64_t n32 = (high << shift) | (shift ? low >> (64 - shift) : 0);
    const uint64_t n10 = low << shift;
    const uint64_t n1 = n10 >> 32;
    const uint64_t n0 = n10 & 0xFFFFFFFF;

    uint64_t q1 = n32 / dHigh;
    uint64_t rem = n32 - q1 * dHigh;
    while (q1 >= base || q1 * dLow > ((rem << 32) | n1)) {
        --q1;
        rem += dHigh;
        if (rem >= base) break;
    }
    const uint64_t n21 = (n32 << 32) + n1 - q1 * divisor;
    uint64_t q0 = n21 / dHigh;
    rem = n21 - q0 * dHigh;
    while (q0 >= base || q0 * dLow > ((rem << 32) | n0)) {
        --q0;
        rem += dHigh;
        if (rem >= base) break;
    }
    return (q1 << 32) + q0;
}

// Whether DivideWide runs on the processor's own 128-by-64 divide.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
inline constexpr bool HasHardwareWideDivide = true;
#else
inline constexpr bool HasHardwareWideDivide = false;
#endif

// The same quotient on the processor's 128-by-64 divide where there is one (high < divisor,
// so it never faults); the portable digits elsewhere and in constant evaluation. The divide
// faults outside that guard, so the statement is volatile: the optimiser may neither hoist it
// above the callers' checks nor run it on a path that skipped it.
inline uint64_t DivideWideHardware(uint64_t high, uint64_t low, uint64_t divisor) noexcept {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    uint64_t quotient;
    uint64_t remainder;
    __asm__ __volatile__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(divisor) : "cc");
    return quotient;
#else
    return DivideWidePortable(high, low, divisor);
#endif
}

constexpr uint64_t DivideWide(uint64_t high, uint64_t low, uint64_t divisor) noexcept {
    if (std::is_constant_evaluated()) return DivideWidePortable(high, low, divisor);
    return DivideWideHardware(high, low, divisor);
}

// a / b truncated toward zero; a quotient that does not fit (b = 0 included) is MaxRaw
// whatever the signs, and one of 2^63 or more wraps.
template <uint64_t (*Divide)(uint64_t, uint64_t, uint64_t) noexcept>
constexpr int64_t DivPreciseBy(int64_t a, int64_t b) noexcept {
    const uint64_t ua = Magnitude(a);
    const uint64_t ub = Magnitude(b);
    if (ub <= (ua >> 32)) return MaxRaw;
    const uint64_t q = Divide(ua >> 32, ua << 32, ub);
    return (a < 0) != (b < 0) ? Wrap(0 - q) : Wrap(q);
}
constexpr int64_t DivPrecise(int64_t a, int64_t b) noexcept { return DivPreciseBy<DivideWide>(a, b); }
// The portable digits on every target, to check the hardware path against.
constexpr int64_t DivPrecisePortable(int64_t a, int64_t b) noexcept { return DivPreciseBy<DivideWidePortable>(a, b); }

// Truncating 64-bit division; a zero divisor gives 0 and -1 negates (the hardware faults on
// MinRaw / -1).
constexpr int64_t DivInt(int64_t a, int64_t divisor) noexcept {
    if (divisor == 0) return 0;
    if (divisor == -1) return Negate(a);
    return a / divisor;
}

namespace Detail {

constexpr int32_t MulQ30(int32_t a, int32_t b) noexcept {
    return static_cast<int32_t>((static_cast<int64_t>(a) * b) >> 30);
}

template <size_t N>
constexpr int32_t Horner(const int32_t (&c)[N], int32_t x) noexcept {
    int32_t acc = c[N - 1];
    for (size_t k = N - 1; k-- > 0;) acc = c[k] + MulQ30(acc, x);
    return acc;
}

// Horner's rule in 64 bits with no wrap to 32 after each step. Only for the reciprocal
// polynomials: over their whole domain no partial sum leaves the 32-bit range (checked for
// every argument), so the bits are Horner's, and the sign extension of each step is saved.
template <size_t N>
constexpr int64_t HornerWide(const int32_t (&c)[N], int64_t x) noexcept {
    int64_t acc = c[N - 1];
    for (size_t k = N - 1; k-- > 0;) acc = c[k] + ((acc * x) >> 30);
    return acc;
}

// 2^Bits equal segments of t in [0, 1) (Q30); one row per segment in its local offset.
template <int Bits, size_t Rows, size_t N>
constexpr int32_t Segmented(const int32_t (&table)[Rows][N], int32_t t) noexcept {
    constexpr int shift = 30 - Bits;
    return Horner(table[t >> shift], t & ((int32_t{1} << shift) - 1));
}
template <int Bits, size_t Rows, size_t N>
constexpr int64_t SegmentedWide(const int32_t (&table)[Rows][N], int32_t t) noexcept {
    constexpr int shift = 30 - Bits;
    return HornerWide(table[t >> shift], t & ((int32_t{1} << shift) - 1));
}

// u > 0 as (1 + t) * 2^exponent, t in [0, 1) in Q30.
struct Normalized {
    int32_t t;
    int exponent;
};

// Leading zeros of u > 0. x86's bit scan leaves its destination unchanged for a zero input,
// so it waits on whatever last wrote that register: in a loop of library calls that is the
// previous call's result, which chains every call to the one before. Clearing the register
// first ends the chain.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Whether the processor counts leading zeros in one step (LZCNT). The program is built for
// every x86-64, where the bit scan is several micro-operations; both give the same count.
inline bool ProbeLeadingZeroCount() noexcept {
    unsigned a = 0x80000000u, b, c, d;
    __asm__("cpuid" : "+a"(a), "=b"(b), "=c"(c), "=d"(d));
    if (a < 0x80000001u) return false;
    a = 0x80000001u;
    c = 0;
    __asm__("cpuid" : "+a"(a), "=b"(b), "+c"(c), "=d"(d));
    return (c & (1u << 5)) != 0;
}
// Read before its dynamic initialisation (another static initialiser), it is false, and the
// bit scan gives the same answer.
inline const bool HasLeadingZeroCount = ProbeLeadingZeroCount();

// Whether the vector unit multiplies signed 32-bit lanes into 64 bits (PMULDQ, SSE4.1), which
// the fast reciprocal paths run their polynomial steps on.
inline bool ProbeSignedVectorMultiply() noexcept {
    unsigned a = 1, b, c = 0, d;
    __asm__("cpuid" : "+a"(a), "=b"(b), "+c"(c), "=d"(d));
    return (c & (1u << 19)) != 0;
}
// Both instructions the fast paths need, in one flag so a call tests one byte; false before
// its dynamic initialisation, which sends every call to the general code.
inline const bool HasFastPathInstructions = ProbeLeadingZeroCount() && ProbeSignedVectorMultiply();
#endif

inline int LeadingZerosHardware(uint64_t u) noexcept {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    uint64_t count;
    if (HasLeadingZeroCount) [[likely]] {
        __asm__("xorl %k0, %k0\n\tlzcntq %1, %0" : "=&r"(count) : "rm"(u) : "cc");
        return static_cast<int>(count);
    }
    __asm__("xorl %k0, %k0\n\tbsrq %1, %0" : "=&r"(count) : "rm"(u) : "cc");
    return 63 - static_cast<int>(count);
#else
    return std::countl_zero(u);
#endif
}

// Whether LeadingZerosFast and the vector steps may run: the fast reciprocal paths test it
// once with their range check and fall back to the general code (the bit scan) otherwise.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
inline bool FastLeadingZeros() noexcept { return HasFastPathInstructions; }
#else
constexpr bool FastLeadingZeros() noexcept { return true; }
#endif

// Leading zeros of u > 0 where FastLeadingZeros() holds; 64-bit so it indexes without a
// sign extension.
inline uint64_t LeadingZerosFast(uint64_t u) noexcept {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    uint64_t count;
    __asm__("xorl %k0, %k0\n\tlzcntq %1, %0" : "=&r"(count) : "rm"(u) : "cc");
    return count;
#else
    return static_cast<uint64_t>(std::countl_zero(u));
#endif
}

constexpr int LeadingZeros(uint64_t u) noexcept {
    if (std::is_constant_evaluated()) return std::countl_zero(u);
    return LeadingZerosHardware(u);
}

// The leading one goes to bit 63 and the top 31 bits are kept: the same bits as shifting
// right (truncating) or left by the distance to bit 30, with no branch on random magnitudes.
constexpr Normalized Normalize(uint64_t u) noexcept {
    const int zeros = LeadingZeros(u);
    const uint64_t m = (u << zeros) >> 33;
    return {static_cast<int32_t>(m - (uint64_t{1} << 30)), 31 - zeros};
}

// Left by s, or right by -s rounding halves up.
constexpr int64_t Scale(int64_t r, int s) noexcept {
    if (s >= 0) return s >= 64 ? 0 : Wrap(static_cast<uint64_t>(r) << s);
    if (s < -62) return 0;
    return (r + (int64_t{1} << (-s - 1))) >> -s;
}

// Scale for -63 < s < 64 without a branch: the shift one way is zero when the other is not,
// and a zero right shift adds no half.
constexpr int64_t ScaleInRange(int64_t r, int s) noexcept {
    const int left = s > 0 ? s : 0;
    const int right = s < 0 ? -s : 0;
    const int64_t shifted = Wrap(static_cast<uint64_t>(r) << left);
    return (shifted + ((int64_t{1} << right) >> 1)) >> right;
}

constexpr int64_t FromQ30(int64_t p) noexcept { return p << 2; }

template <typename Poly>
constexpr int64_t SqrtWith(int64_t x, const char* name, Poly poly) noexcept {
    if (x <= 0) {
        if (x < 0) ReportInvalidArgument(name, x);
        return 0;
    }
    auto [t, e] = Normalize(static_cast<uint64_t>(x));
    int64_t r = FromQ30(poly(t));
    if (e & 1) {
        r = Mul(r, Sqrt2Raw);
        --e;
    }
    return Scale(r, e / 2);
}

template <typename Poly>
constexpr int64_t RcpWith(int64_t x, const char* name, Poly poly) noexcept {
    if (x == 0 || x == MinRaw) {
        ReportInvalidArgument(name, x);
        return 0;
    }
    // The magnitude is below 2^63, so -e lies in [-30, 32].
    const uint64_t u = Magnitude(x);
    const int zeros = LeadingZeros(u);
    const int32_t t = static_cast<int32_t>(((u << zeros) >> 33) - (uint64_t{1} << 30));
    const int64_t p = poly(t);
    int64_t r;
    if (zeros <= 60) [[likely]] {
        // ScaleInRange(FromQ30(p), zeros - 31) in three steps: p * 2^32 halved (zeros < 60)
        // or doubled, then rounded: floor((floor(y / 2^k) + 1) / 2) = floor((y + 2^k) / 2^(k + 1)),
        // and a left scale of p * 2^32 keeps the low zero bits that make the half vanish.
        r = ((Wrap(static_cast<uint64_t>(p) << 32) >> (60 - zeros)) + 1) >> 1;
    } else {
        r = ScaleInRange(FromQ30(p), zeros - 31);
    }
    return x < 0 ? Negate(r) : r;
}

template <typename Poly>
constexpr int64_t RSqrtWith(int64_t x, const char* name, Poly poly) noexcept {
    if (x <= 0) {
        ReportInvalidArgument(name, x);
        return 0;
    }
    // An odd exponent takes one factor of sqrt(1/2); both sides are computed and one is
    // picked, so random magnitudes cost no mispredicted branch. -(e / 2) lies in [-15, 16].
    const auto [t, e] = Normalize(static_cast<uint64_t>(x));
    const int64_t r = FromQ30(poly(t));
    const int odd = e & 1;
    const int64_t halved = Mul(r, SqrtHalfRaw);
    return ScaleInRange(odd ? halved : r, -((e - odd) / 2));
}

// The fast paths below give the bits of RcpWith and RSqrtWith for the arguments callers pass
// (lengths): a positive argument, normalised by the leading-zero count. Every other argument
// takes the general code on a cold call. They keep the polynomial's truncations and fold the
// constant term, the final scaling and its rounding into one add, one mask and one shift, so
// a call is a short dependency chain of few instructions.

// A segment table as columns of 64-bit coefficients, the constant term already in Q60, so
// each step reads its coefficient from the row index alone.
template <size_t Rows, size_t N>
struct Columns {
    int64_t c[N][Rows];
};
template <size_t Rows, size_t N>
constexpr Columns<Rows, N> ToColumns(const int32_t (&table)[Rows][N]) noexcept {
    Columns<Rows, N> columns{};
    for (size_t row = 0; row < Rows; ++row) {
        columns.c[0][row] = int64_t{table[row][0]} << 30;
        for (size_t k = 1; k < N; ++k) columns.c[k][row] = table[row][k];
    }
    return columns;
}
inline constexpr auto RcpColumns = ToColumns(Fixed64Tables::RcpTable);
inline constexpr auto RSqrtColumns = ToColumns(Fixed64Tables::RSqrtTable);

// Horner's rule up to its last product: p = (product + constant) >> 30.
struct HornerTail {
    int64_t product;
    int64_t constant;
};

// f is the magnitude shifted past its leading one, so t is its top 30 bits with no mask.
template <size_t N>
constexpr HornerTail PolyTailOfFraction(const int32_t (&c)[N], uint64_t f) noexcept {
    static_assert(N >= 3);
    const int64_t t = static_cast<int64_t>(f >> 34);
    int64_t acc = c[N - 1];
    for (size_t k = N - 2; k > 0; --k) acc = c[k] + ((acc * t) >> 30);
    return {acc * t, int64_t{c[0]} << 30};
}
// The same for w, the magnitude with its leading one at bit 63.
template <size_t N>
constexpr HornerTail PolyTail(const int32_t (&c)[N], uint64_t w) noexcept {
    return PolyTailOfFraction(c, w << 1);
}
template <int Bits, size_t Rows, size_t N>
constexpr HornerTail SegmentedTail(const Columns<Rows, N>& columns, uint64_t w) noexcept {
    static_assert(Rows == size_t{1} << Bits);
    const size_t row = static_cast<size_t>(w >> (63 - Bits)) - Rows;
    const int64_t t = static_cast<int64_t>((w >> 33) & ((uint64_t{1} << (30 - Bits)) - 1));
    int64_t acc = columns.c[N - 1][row];
    for (size_t k = N - 2; k > 0; --k) acc = columns.c[k][row] + ((acc * t) >> 30);
    return {acc * t, columns.c[0][row]};
}

// PolyTail and SegmentedTail on the vector unit where there is one. The scalar steps keep the
// one multiply pipe and the shift pipes beside it busy, so a stream of calls waits on those
// pipes; the vector unit has its own. PMULDQ multiplies the low 32 bits of each lane as
// signed, which hold every partial sum exactly (none leaves the 32-bit range), and the logical
// shift leaves the same low 32 bits as the arithmetic one. PMULDQ is SSE4.1, so it is written
// out and runs only behind FastLeadingZeros().
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
inline __m128i MulSigned32(__m128i a, __m128i b) noexcept {
    __asm__("pmuldq %1, %0" : "+x"(a) : "x"(b));
    return a;
}

template <size_t N>
inline HornerTail PolyTailOfFractionOnVectors(const int32_t (&c)[N], uint64_t f) noexcept {
    static_assert(N >= 3);
    const __m128i t = _mm_cvtsi64_si128(static_cast<int64_t>(f >> 34));
    const auto step = [&t](__m128i acc, int32_t coefficient) {
        return _mm_add_epi64(_mm_srli_epi64(MulSigned32(acc, t), 30), _mm_set1_epi64x(coefficient));
    };
    __m128i acc = step(_mm_set1_epi64x(c[N - 1]), c[N - 2]);
    for (size_t k = N - 3; k > 0; --k) acc = step(acc, c[k]);
    return {_mm_cvtsi128_si64(MulSigned32(acc, t)), int64_t{c[0]} << 30};
}

template <int Bits, size_t Rows, size_t N>
inline HornerTail SegmentedTailOnVectors(const Columns<Rows, N>& columns, uint64_t w) noexcept {
    static_assert(Rows == size_t{1} << Bits);
    const size_t row = static_cast<size_t>(w >> (63 - Bits)) - Rows;
    const __m128i t = _mm_cvtsi64_si128(static_cast<int64_t>((w >> 33) & ((uint64_t{1} << (30 - Bits)) - 1)));
    const auto column = [row, &columns](size_t k) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&columns.c[k][row]));
    };
    __m128i acc = column(N - 1);
    for (size_t k = N - 2; k > 0; --k) {
        acc = _mm_add_epi64(_mm_srli_epi64(MulSigned32(acc, t), 30), column(k));
    }
    return {_mm_cvtsi128_si64(MulSigned32(acc, t)), columns.c[0][row]};
}
#else
template <size_t N>
constexpr HornerTail PolyTailOfFractionOnVectors(const int32_t (&c)[N], uint64_t f) noexcept {
    return PolyTailOfFraction(c, f);
}
template <int Bits, size_t Rows, size_t N>
constexpr HornerTail SegmentedTailOnVectors(const Columns<Rows, N>& columns, uint64_t w) noexcept {
    return SegmentedTail<Bits>(columns, w);
}
#endif

template <size_t N>
constexpr HornerTail PolyTailOnVectors(const int32_t (&c)[N], uint64_t w) noexcept {
    return PolyTailOfFractionOnVectors(c, w << 1);
}

// For x >= 16 with z leading zeros (z <= 59) the reciprocal is p * 2^(z - 29), rounded half
// up: ((p * 2^30 + half[z]) & -2^30) >> right[z]. Masking first is exact because every right
// shift that rounds (z <= 28) drops more than the 30 masked bits.
struct RcpScaling {
    int64_t half[60];
    uint8_t right[60];
};
inline constexpr RcpScaling RcpScales = [] {
    RcpScaling s{};
    for (int z = 0; z < 60; ++z) {
        s.half[z] = z >= 1 && z <= 28 ? int64_t{1} << (58 - z) : 0;
        s.right[z] = static_cast<uint8_t>(59 - z);
    }
    return s;
}();
inline constexpr int64_t RcpFastFrom = 16;

// RcpScales with a single polynomial's constant term in Q60 added to each half, so its calls
// add one table entry to the last product.
template <int32_t Constant>
inline constexpr RcpScaling RcpScalesWith = [] {
    RcpScaling s = RcpScales;
    for (int64_t& half : s.half) half += int64_t{Constant} << 30;
    return s;
}();

// For x > 0 with z leading zeros: the odd exponents' factor sqrt(1/2) applies to p, the even
// ones' 2^30 leaves p * 2^30; then the rounding half, the mask and the shift as for Rcp.
struct RSqrtScaling {
    int64_t factor[64];
    int64_t half[64];
    uint8_t right[64];
};
inline constexpr RSqrtScaling RSqrtScales = [] {
    RSqrtScaling s{};
    for (int z = 0; z < 64; ++z) {
        const int e = 31 - z;
        const int odd = e & 1;
        const int k = (e - odd) / 2;
        s.factor[z] = odd ? SqrtHalfRaw : int64_t{1} << 30;
        const int roundFrom = odd ? 1 : 3;
        s.half[z] = k >= roundFrom ? int64_t{1} << (k + (odd ? 29 : 27)) : 0;
        s.right[z] = static_cast<uint8_t>(k + (odd ? 30 : 28));
    }
    return s;
}();

// u shifted past its z leading zeros and its leading one, so no mask clears that one: u is
// below 2^63, so doubling loses nothing and runs beside the count.
inline uint64_t Fraction(uint64_t u, uint64_t z) noexcept { return (u << 1) << z; }

// The same address, hidden from the optimiser, so a caller's loop keeps it in a register
// instead of working it out again on every call.
template <typename T>
inline const T* HeldAddress(const T* p) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    __asm__("" : "+r"(p));
#endif
    return p;
}

template <int64_t (*General)(int64_t) noexcept>
[[gnu::cold, gnu::noinline]] inline int64_t ColdCall(int64_t x) noexcept {
    return General(x);
}

template <int64_t (*General)(int64_t) noexcept, const RcpScaling& Scales = RcpScales, typename Tail>
inline int64_t RcpFastPath(int64_t x, Tail tail) noexcept {
    if (x < RcpFastFrom || !FastLeadingZeros()) [[unlikely]] return ColdCall<General>(x);
    const uint64_t u = static_cast<uint64_t>(x);
    const uint64_t z = LeadingZerosFast(u);
    const HornerTail h = tail(u, z);
    const int64_t n = h.product + (h.constant + Scales.half[z]);
    return (n & -(int64_t{1} << 30)) >> Scales.right[z];
}
// The same for a single polynomial, its constant term taken from the table.
template <int64_t (*General)(int64_t) noexcept, const auto& Poly>
inline int64_t RcpPolyFastPath(int64_t x) noexcept {
    return RcpFastPath<General, RcpScalesWith<Poly[0]>>(x, [](uint64_t u, uint64_t z) {
        return HornerTail{PolyTailOfFractionOnVectors(Poly, Fraction(u, z)).product, 0};
    });
}

template <int64_t (*General)(int64_t) noexcept, const RSqrtScaling& Scales = RSqrtScales,
          bool HoldScales = false, typename Tail>
inline int64_t RSqrtFastPath(int64_t x, Tail tail) noexcept {
    if (x <= 0 || !FastLeadingZeros()) [[unlikely]] return ColdCall<General>(x);
    const uint64_t u = static_cast<uint64_t>(x);
    const uint64_t z = LeadingZerosFast(u);
    const HornerTail h = tail(u, z);
    const RSqrtScaling* s = HoldScales ? HeldAddress(&Scales) : &Scales;
    const int64_t v = ((h.product + h.constant) >> 30) * s->factor[z] + s->half[z];
    return (v & -(int64_t{1} << 30)) >> s->right[z];
}
// RSqrtScales with a single polynomial's constant term c folded into each half: the constant
// has no bits below 2^30, so ((product + c * 2^30) >> 30) * factor = (product >> 30) * factor
// + c * factor exactly, and a call saves the add on its chain.
template <int32_t Constant>
inline constexpr RSqrtScaling RSqrtScalesWith = [] {
    RSqrtScaling s = RSqrtScales;
    for (int z = 0; z < 64; ++z) s.half[z] += int64_t{Constant} * s.factor[z];
    return s;
}();
template <int64_t (*General)(int64_t) noexcept, const auto& Poly>
inline int64_t RSqrtPolyFastPath(int64_t x) noexcept {
    return RSqrtFastPath<General, RSqrtScalesWith<Poly[0]>, true>(x, [](uint64_t u, uint64_t z) {
        return HornerTail{PolyTailOfFractionOnVectors(Poly, Fraction(u, z)).product, 0};
    });
}

constexpr int64_t RcpGeneral(int64_t x) noexcept;
// Rcp's bits on the scalar steps, for callers whose next steps wait on the result: the vector
// steps' two register transfers lengthen the chain of one call by about six cycles.
inline int64_t RcpOnScalarSteps(int64_t x) noexcept {
    return RcpFastPath<RcpGeneral>(
        x, [](uint64_t u, uint64_t z) { return SegmentedTail<3>(RcpColumns, u << z); });
}
constexpr int64_t RcpGeneral(int64_t x) noexcept {
    return RcpWith(x, "Rcp", [](int32_t t) { return SegmentedWide<3>(Fixed64Tables::RcpTable, t); });
}
constexpr int64_t RcpFastGeneral(int64_t x) noexcept {
    return RcpWith(x, "RcpFast", [](int32_t t) { return HornerWide(Fixed64Tables::RcpFastPoly, t); });
}
constexpr int64_t RcpFastestGeneral(int64_t x) noexcept {
    return RcpWith(x, "RcpFastest", [](int32_t t) { return HornerWide(Fixed64Tables::RcpFastestPoly, t); });
}
constexpr int64_t RSqrtGeneral(int64_t x) noexcept {
    return RSqrtWith(x, "RSqrt", [](int32_t t) { return SegmentedWide<4>(Fixed64Tables::RSqrtTable, t); });
}
constexpr int64_t RSqrtFastGeneral(int64_t x) noexcept {
    return RSqrtWith(x, "RSqrtFast", [](int32_t t) { return HornerWide(Fixed64Tables::RSqrtFastPoly, t); });
}
constexpr int64_t RSqrtFastestGeneral(int64_t x) noexcept {
    return RSqrtWith(x, "RSqrtFastest", [](int32_t t) { return HornerWide(Fixed64Tables::RSqrtFastestPoly, t); });
}

// One turn is 2^32; the fold maps every angle onto a quarter wave in [-1, 1] (Q30).
template <size_t N>
constexpr int64_t SinWith(int64_t x, const int32_t (&poly)[N]) noexcept {
    uint32_t z = static_cast<uint32_t>((static_cast<uint64_t>(x) * TurnsPerRadian) >> 32);
    if ((z ^ (z << 1)) & 0x80000000u) z = 0x80000000u - z;
    const int32_t s = static_cast<int32_t>(z);
    return FromQ30(MulQ30(Horner(poly, MulQ30(s, s)), s));
}

}  // namespace Detail

constexpr int64_t Sqrt(int64_t x) noexcept {
    return Detail::SqrtWith(x, "Sqrt", [](int32_t t) { return Detail::Segmented<3>(Fixed64Tables::SqrtTable, t); });
}
constexpr int64_t SqrtFast(int64_t x) noexcept {
    return Detail::SqrtWith(x, "SqrtFast", [](int32_t t) { return Detail::Horner(Fixed64Tables::SqrtFastPoly, t); });
}
constexpr int64_t SqrtFastest(int64_t x) noexcept {
    return Detail::SqrtWith(x, "SqrtFastest",
                            [](int32_t t) { return Detail::Horner(Fixed64Tables::SqrtFastestPoly, t); });
}

constexpr int64_t Rcp(int64_t x) noexcept {
    if (std::is_constant_evaluated()) return Detail::RcpGeneral(x);
    return Detail::RcpFastPath<Detail::RcpGeneral>(x, [](uint64_t u, uint64_t z) {
        return Detail::SegmentedTailOnVectors<3>(Detail::RcpColumns, u << z);
    });
}
constexpr int64_t RcpFast(int64_t x) noexcept {
    if (std::is_constant_evaluated()) return Detail::RcpFastGeneral(x);
    return Detail::RcpPolyFastPath<Detail::RcpFastGeneral, Fixed64Tables::RcpFastPoly>(x);
}
constexpr int64_t RcpFastest(int64_t x) noexcept {
    if (std::is_constant_evaluated()) return Detail::RcpFastestGeneral(x);
    return Detail::RcpPolyFastPath<Detail::RcpFastestGeneral, Fixed64Tables::RcpFastestPoly>(x);
}

constexpr int64_t RSqrt(int64_t x) noexcept {
    if (std::is_constant_evaluated()) return Detail::RSqrtGeneral(x);
    return Detail::RSqrtFastPath<Detail::RSqrtGeneral>(x, [](uint64_t u, uint64_t z) {
        return Detail::SegmentedTailOnVectors<4>(Detail::RSqrtColumns, u << z);
    });
}
constexpr int64_t RSqrtFast(int64_t x) noexcept {
    if (std::is_constant_evaluated()) return Detail::RSqrtFastGeneral(x);
    return Detail::RSqrtPolyFastPath<Detail::RSqrtFastGeneral, Fixed64Tables::RSqrtFastPoly>(x);
}
constexpr int64_t RSqrtFastest(int64_t x) noexcept {
    if (std::is_constant_evaluated()) return Detail::RSqrtFastestGeneral(x);
    return Detail::RSqrtPolyFastPath<Detail::RSqrtFastestGeneral, Fixed64Tables::RSqrtFastestPoly>(x);
}

constexpr int64_t Sin(int64_t x) noexcept { return Detail::SinWith(x, Fixed64Tables::SinPoly); }
constexpr int64_t SinFastest(int64_t x) noexcept { return Detail::SinWith(x, Fixed64Tables::SinFastestPoly); }
constexpr int64_t Cos(int64_t x) noexcept { return Sin(Wrap(static_cast<uint64_t>(x) + PiHalfRaw)); }
constexpr int64_t CosFastest(int64_t x) noexcept {
    return SinFastest(Wrap(static_cast<uint64_t>(x) + PiHalfRaw));
}

constexpr int64_t Atan2(int64_t y, int64_t x) noexcept {
    if (x == 0) {
        if (y == 0) {
            ReportInvalidArgument("Atan2", y);
            return 0;
        }
        return y > 0 ? PiHalfRaw : -PiHalfRaw;
    }
    const uint64_t ux = Magnitude(x);
    const uint64_t uy = Magnitude(y);
    const bool yLarger = uy > ux;
    // Both magnitudes scaled by one power of two so the larger lies in [1, 2): the ratio is
    // unchanged and the reciprocal keeps its full precision at any scale.
    uint64_t larger = yLarger ? uy : ux;
    uint64_t smaller = yLarger ? ux : uy;
    const int shift = 31 - std::countl_zero(larger);
    if (shift > 0) {
        larger >>= shift;
        smaller >>= shift;
    } else {
        larger <<= -shift;
        smaller <<= -shift;
    }
    int64_t reciprocal;
    if (std::is_constant_evaluated()) {
        reciprocal = Detail::RcpGeneral(static_cast<int64_t>(larger));
    } else {
        reciprocal = Detail::RcpOnScalarSteps(static_cast<int64_t>(larger));
    }
    int64_t ratio = Mul(static_cast<int64_t>(smaller), reciprocal) >> 2;  // Q30
    if (ratio > (int64_t{1} << 30)) ratio = int64_t{1} << 30;
    int64_t r = Detail::FromQ30(Detail::Segmented<3>(Fixed64Tables::AtanTable, static_cast<int32_t>(ratio)));
    if ((x < 0) != (y < 0)) r = -r;
    if (yLarger) return y > 0 ? PiHalfRaw - r : -PiHalfRaw - r;
    if (x > 0) return r;
    return y >= 0 ? r + PiRaw : r - PiRaw;
}

constexpr int64_t Acos(int64_t x) noexcept {
    if (x < -OneRaw || x > OneRaw) {
        ReportInvalidArgument("Acos", x);
        return 0;
    }
    return Atan2(Sqrt(Mul(OneRaw + x, OneRaw - x)), x);
}

// 2^x; saturates at MaxRaw above the range and reaches 0 below it.
constexpr int64_t Exp2(int64_t x) noexcept {
    const int64_t whole = x >> 32;
    const int32_t fraction = static_cast<int32_t>(static_cast<uint32_t>(x) >> 2);
    const int64_t r = Detail::FromQ30(Detail::Segmented<3>(Fixed64Tables::Exp2Table, fraction));
    if (whole >= 31) return MaxRaw;
    return Detail::Scale(r, static_cast<int>(whole < -64 ? -64 : whole));
}

constexpr int64_t Log2(int64_t x) noexcept {
    if (x <= 0) {
        ReportInvalidArgument("Log2", x);
        return 0;
    }
    const auto [t, e] = Detail::Normalize(static_cast<uint64_t>(x));
    return FromIntRaw(e) + Detail::FromQ30(Detail::Segmented<3>(Fixed64Tables::Log2Table, t));
}

// b^e for b > 0 as 2^(e * log2 b); 0^e is 0 for e > 0 and 1 for e = 0.
constexpr int64_t Pow(int64_t b, int64_t e) noexcept {
    if (b <= 0) {
        if (b == 0 && e >= 0) return e == 0 ? OneRaw : 0;
        ReportInvalidArgument("Pow", b);
        return 0;
    }
    return Exp2(Mul(e, Log2(b)));
}

}  // namespace Fixed64
}  // namespace FixMath
