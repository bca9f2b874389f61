#pragma once
// The small vector helpers of the crowd avoidance. Every product rounds down and every
// quotient truncates (F64 rules), so each helper fixes its own order of operations.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "math/F64.h"
#include "math/F64Vec2.h"
#include "math/Fixed64.h"
#include "math/Fixed64Tables.h"

namespace Battle::RVOMath {

using FixMath::F64;
using FixMath::F64Vec2;

// 0.00001 truncated to 32 fraction bits.
inline constexpr F64 RVO_EPSILON = F64::FromRaw(42949);

namespace Detail {

// Fixed64::Mul's bits from the one-operand multiply into rdx:rax. GCC keeps a 128-bit
// product in a register pair badly under pressure and moves its halves through the stack,
// which in the avoidance's long functions puts a store and a load on most products' chain.
inline int64_t MulPair(int64_t a, int64_t b) noexcept {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    uint64_t low;
    uint64_t high;
    __asm__("imulq %3" : "=a"(low), "=d"(high) : "%a"(a), "rm"(b) : "cc");
    return static_cast<int64_t>((low >> 32) | (high << 32));
#else
    return FixMath::Fixed64::Mul(a, b);
#endif
}

}  // namespace Detail

// F64's product (a * b), the same bits.
constexpr F64 mul(F64 a, F64 b) noexcept {
    if (std::is_constant_evaluated()) return a * b;
    return F64::FromRaw(Detail::MulPair(a.Raw, b.Raw));
}
// F64Vec2's products: the dot product and the vector scaled (v * s).
constexpr F64 dot(F64Vec2 a, F64Vec2 b) noexcept { return mul(a.X(), b.X()) + mul(a.Y(), b.Y()); }
constexpr F64Vec2 scaled(F64Vec2 v, F64 s) noexcept { return F64Vec2(mul(v.X(), s), mul(v.Y(), s)); }

constexpr F64 sqr(F64 a) noexcept { return mul(a, a); }

// a / b with the same bits as F64's division, the signs taken without a branch: the
// avoidance divides vectors of every direction, whose signs no predictor guesses.
inline F64 quotient(F64 a, F64 b) noexcept {
    const auto signA = static_cast<uint64_t>(a.Raw >> 63);
    const auto signB = static_cast<uint64_t>(b.Raw >> 63);
    const uint64_t ua = (static_cast<uint64_t>(a.Raw) ^ signA) - signA;
    const uint64_t ub = (static_cast<uint64_t>(b.Raw) ^ signB) - signB;
    if (ub <= (ua >> 32)) [[unlikely]]
        return F64::MaxValue;
    const uint64_t q = FixMath::Fixed64::DivideWideHardware(ua >> 32, ua << 32, ub);
    const uint64_t negative = signA ^ signB;
    return F64::FromRaw(static_cast<int64_t>((q ^ negative) - negative));
}

namespace Detail {

// The square root's segments as 64-bit rows at the index v >> 60 of the argument shifted to
// bit 63 (8 to 15), so a row is found with one shift.
struct SqrtRows {
    int64_t c[16][4];
};
inline constexpr SqrtRows SqrtRowsByTop = [] {
    SqrtRows rows{};
    for (int row = 0; row < 8; ++row)
        for (int k = 0; k < 4; ++k) rows.c[row + 8][k] = FixMath::Fixed64Tables::SqrtTable[row][k];
    return rows;
}();

// For x > 0 with z leading zeros, e = 31 - z and s = (e - (e & 1)) / 2: the root is
// ScaleInRange(m, s) with m = floor(p * factor / 2^30), factor 2^32 for an even e (m = 4p)
// and Sqrt2Raw for an odd one. Both sides of the scale are one add, one mask and one shift:
// floor((floor(a / 2^30) + 2^(-s-1)) / 2^(-s)) = floor((a + 2^(29-s)) / 2^(30-s)) for s < 0,
// and m * 2^s is a with its low 30 bits cleared, shifted right by 30 - s, for s >= 0.
struct SqrtScaling {
    uint64_t factor[64];
    uint64_t half[64];
    uint8_t right[64];
};
inline constexpr SqrtScaling SqrtScales = [] {
    SqrtScaling scales{};
    for (int z = 0; z < 64; ++z) {
        const int e = 31 - z;
        const int odd = e & 1;
        const int s = (e - odd) / 2;
        scales.factor[z] = odd ? static_cast<uint64_t>(FixMath::Fixed64::Sqrt2Raw) : uint64_t{1} << 32;
        scales.half[z] = s < 0 ? uint64_t{1} << (29 - s) : 0;
        scales.right[z] = static_cast<uint8_t>(30 - s);
    }
    return scales;
}();

}  // namespace Detail

// F64::Sqrt's bits on a shorter path. The polynomial runs in 64 bits, which gives the
// 32-bit wrapping evaluation's result for every mantissa (all 2^30 were compared); the
// exponent's factor and scale come from tables by the leading-zero count, so nothing
// branches on the argument and the chain after the polynomial is four steps.
inline F64 sqrtOf(F64 x) noexcept {
    if (x.Raw <= 0) [[unlikely]]
        return F64::Sqrt(x);
    namespace D = FixMath::Fixed64::Detail;
    // Normalize's t is bits 33 to 62 of the argument shifted to bit 63: its segment is bits
    // 60 to 62, its offset in the segment bits 33 to 59.
    const auto u = static_cast<uint64_t>(x.Raw);
    const int zeros = D::LeadingZeros(u);
    const uint64_t v = u << zeros;
    const auto offset = static_cast<int64_t>((v >> 33) & ((uint64_t{1} << 27) - 1));
    // sqrt(1 + t) in [1, 1.42) at 30 fraction bits, p below 2^31; p * factor below 2^64.
    const int64_t(&c)[4] = Detail::SqrtRowsByTop.c[v >> 60];
    int64_t p = c[3];
    for (int k = 2; k >= 0; --k) p = c[k] + ((p * offset) >> 30);
    const auto z = static_cast<size_t>(zeros);
    const uint64_t n = static_cast<uint64_t>(p) * Detail::SqrtScales.factor[z] + Detail::SqrtScales.half[z];
    return F64::FromRaw(static_cast<int64_t>((n & ~((uint64_t{1} << 30) - 1)) >> Detail::SqrtScales.right[z]));
}

inline F64 sqrt(F64 a) noexcept { return sqrtOf(a); }
inline F64 abs(F64Vec2 v) noexcept { return sqrtOf(dot(v, v)); }
constexpr F64 det(F64Vec2 a, F64Vec2 b) noexcept { return mul(a.X(), b.Y()) - mul(a.Y(), b.X()); }
constexpr F64 absSq(F64Vec2 v) noexcept { return dot(v, v); }
constexpr F64 fabs(F64 a) noexcept { return F64::Abs(a); }

// Positive when c lies left of the directed line a -> b.
constexpr F64 leftOf(F64Vec2 a, F64Vec2 b, F64Vec2 c) noexcept { return det(a - c, b - a); }

// Divides by the length; F64Vec2::Normalized multiplies by the reciprocal square root
// instead, which gives other bits.
inline F64Vec2 normalize(F64Vec2 v) noexcept { return v / abs(v); }
// F64Vec2::Normalized and F64Vec2::CosBetween, the same bits through this file's product.
inline F64Vec2 normalized(F64Vec2 v) noexcept { return scaled(v, F64::RSqrt(absSq(v))); }
inline F64 cosBetween(F64Vec2 a, F64Vec2 b) noexcept {
    return dot(a, b) / mul(F64::SqrtFastest(absSq(a)), F64::SqrtFastest(absSq(b)));
}

// Squared distance from c to the segment a-b.
constexpr F64 distSqPointLineSegment(F64Vec2 a, F64Vec2 b, F64Vec2 c) noexcept {
    const F64 r = ((c - a) * (b - a)) / absSq(b - a);
    if (r < F64::Zero) return absSq(c - a);
    if (r > F64::One) return absSq(c - b);
    return absSq(c - (a + r * (b - a)));
}

// Exactly a / b < r, the quotient being F64's exact division; without the division where
// the operands allow (a >= 0, b > 0, r > 0), by comparing 128-bit products.
inline bool quotientLess(F64 a, F64 b, F64 r) noexcept {
#if defined(__SIZEOF_INT128__)
    if (a.Raw >= 0 && b.Raw > 0 && r.Raw > 0) {
        __extension__ using UInt128 = unsigned __int128;
        const auto ua = static_cast<uint64_t>(a.Raw);
        const auto ub = static_cast<uint64_t>(b.Raw);
        // A quotient that does not fit is MaxValue, never below r.
        if (ub <= (ua >> 32)) return false;
        const UInt128 scaled = static_cast<UInt128>(ua) << 32;
        // floor(scaled / ub) < r, or the quotient reaches 2^63 and wraps negative.
        return scaled < static_cast<UInt128>(r.Raw) * ub || scaled >= (static_cast<UInt128>(ub) << 63);
    }
#endif
    return a / b < r;
}

// Whether segment p1-p2 and segment q1-q2 cross; u is the crossing's parameter along q.
// Parallel segments never cross.
constexpr bool intersect(F64Vec2 p1, F64Vec2 p2, F64Vec2 q1, F64Vec2 q2, F64& u) noexcept {
    const F64Vec2 r = p2 - p1;
    const F64Vec2 s = q2 - q1;
    const F64Vec2 w = q1 - p1;
    const F64 d = det(r, s);
    u = F64::Zero;
    if (d == F64::Zero) return false;
    const F64 tp = det(w, s) / d;
    u = det(w, r) / d;
    return tp >= F64::Zero && tp <= F64::One && u >= F64::Zero && u <= F64::One;
}

}  // namespace Battle::RVOMath
