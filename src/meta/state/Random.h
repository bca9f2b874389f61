#pragma once
// The subtractive generator behind every chance in the meta rules, modulus 2^31 - 1. Its
// every step is fixed bit for bit, so the device and the game server draw the same numbers.

#include <array>
#include <cstdint>

namespace Meta::Managers::Random {

class Random {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    // Seeded with a fixed value rather than a tick counter: the only user reseeds before
    // every draw, so the first seed never shows, and meta code stays off the wall clock.
    Random() : Random(0) {}
    explicit Random(int32_t seed) { SetSeed(seed); }

    // Rebuilds the whole table from seed; x and -x give the same table.
    void SetSeed(int32_t seed);
    // 0 to MBIG - 1.
    int32_t Next();

private:
    int32_t inext = 0;
    int32_t inextp = 0;
    std::array<int32_t, 56> SeedArray{};  // element 0 is never used
};

}  // namespace Meta::Managers::Random
