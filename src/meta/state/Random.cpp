/*
 * Turns a seed into a table of 55 numbers and draws from it by subtracting one entry from another
 * and storing the result back. SetSeed resets both positions along with the table, so equal seeds
 * give equal sequences.
 */
#include "meta/state/Random.h"

namespace Meta::Managers::Random {

namespace {

// Wrapping 32-bit arithmetic, as the generator is defined.
constexpr int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void Random::SetSeed(int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow.
    const int32_t s = seed == INT32_MIN ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = Sub(MSEED, s);
    SeedArray[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // As 21 and 55 share no factor, the slots 21, 42, 8 and so on cover 1 to 54 once each.
        const int32_t ii = (21 * i) % 55;
        SeedArray[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) {
            mk = Add(mk, MBIG);
        }
        mj = SeedArray[ii];
    }
    for (int32_t k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            int32_t v = Sub(SeedArray[i], SeedArray[1 + (i + 30) % 55]);
            if (v < 0) {
                v = Add(v, MBIG);
            }
            SeedArray[i] = v;
        }
    }
    inext = 0;
    inextp = 21;
}

int32_t Random::Next() {
    if (++inext >= 56) {
        inext = 1;
    }
    if (++inextp >= 56) {
        inextp = 1;
    }
    int32_t r = Sub(SeedArray[inext], SeedArray[inextp]);
    // Keeps the result below MBIG, as callers are promised.
    if (r == MBIG) {
        r = MBIG - 1;
    } else if (r < 0) {
        r = Add(r, MBIG);
    }
    SeedArray[inext] = r;
    return r;
}

}  // namespace Meta::Managers::Random
