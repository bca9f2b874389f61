/*
 * Fills a 55-slot table from a seed and draws by subtracting one slot from another. Every
 * fraction, range and direction comes from those draws, so the number and order of calls decide
 * all later results.
 */
#include "battle/kernel/BattleRandom.h"

namespace Battle {

using FixMath::F64;
using FixMath::F64Vec2;
using FixMath::F64Vec3;

namespace {

// 32-bit wrap-around without signed overflow.
int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void BattleRandom::SetSeed(int32_t seed) {
    // Seeds 5 and -5 give the same sequence; INT32_MIN has no positive counterpart, so it uses
    // MBIG.
    int32_t subtraction = seed == INT32_MIN ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = Sub(MSEED, subtraction);
    auto& s = seedArray_;
    s[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        // Slot 0 stays unused.
        int32_t ii = (21 * i) % 55;
        s[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) {
            mk = Add(mk, MBIG);
        }
        mj = s[ii];
    }
    for (int32_t k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            s[i] = Sub(s[i], s[1 + (i + 30) % 55]);
            if (s[i] < 0) {
                s[i] = Add(s[i], MBIG);
            }
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int32_t BattleRandom::Next() {
    int32_t a = inext_ + 1;
    if (a >= 56) {
        a = 1;
    }
    int32_t b = inextp_ + 1;
    if (b >= 56) {
        b = 1;
    }
    int32_t r = Sub(seedArray_[a], seedArray_[b]);
    // Keeps the result below MBIG. A difference of -1 becomes 2147483646 below.
    if (r == MBIG) {
        r = MBIG - 1;
    }
    if (r < 0) {
        r = Add(r, MBIG);
    }
    seedArray_[a] = r;
    inext_ = a;
    inextp_ = b;
    return r;
}

int32_t BattleRandom::Range(int32_t min, int32_t max) {
    int32_t d = Sub(max, min);
    // Also avoids a division by zero.
    if (d == 0) {
        return max;
    }
    // Next() is never negative, so the remainder is not either; INT32_MIN as divisor is safe.
    return Add(min, Next() % d);
}

F64 BattleRandom::Range(F64 min, F64 max) {
    if (min == max) {
        return min;
    }
    return min + (max - min) * value();
}

F64 BattleRandom::value() {
    // Drawn in separate statements because C++ doesn't fix the order of operands within one
    // expression; the first draw forms the high half.
    int64_t a = Next();
    int64_t b = Next();
    return F64::Clamp01(F64::FromRaw((a << 32) + b) / F64::MaxValue);
}

F64 BattleRandom::SignedUnit() { return value() * F64::Two + F64::Neg1; }

F64Vec2 BattleRandom::onUnitCircle() {
    // Named locals fix the draw order, which constructor arguments would not.
    F64 x = SignedUnit();
    F64 y = SignedUnit();
    return F64Vec2::Normalize(F64Vec2(x, y));
}

F64Vec2 BattleRandom::insideUnitCircle() {
    F64Vec2 v = onUnitCircle();
    F64 s = value();
    return v * s;
}

F64Vec3 BattleRandom::onUnitSphere() {
    F64 x = SignedUnit();
    F64 y = SignedUnit();
    F64 z = SignedUnit();
    return F64Vec3::Normalize(F64Vec3(x, y, z));
}

F64Vec3 BattleRandom::insideUnitSphere() {
    F64Vec3 v = onUnitSphere();
    F64 s = value();
    return v * s;
}

F64Vec2 BattleRandom::RandomOnUnitCircle() {
    // Takes one value() where onUnitCircle takes two, so swapping them shifts later draws.
    F64 angle = Range(F64::Zero, F64::Pi * F64::Two);
    return F64Vec2(F64::Cos(angle), F64::Sin(angle));
}

}  // namespace Battle
