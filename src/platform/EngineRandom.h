#pragma once
// The engine's random source: the only chance that frame logic sees (presentation only; the
// battle has its own generator).
//
// The generator is xorshift128 over four 32-bit words x, y, z, w: each step takes
// t = x ^ (x << 11), shifts the words down (x = y, y = z, z = w) and sets
// w = w ^ (w >> 19) ^ t ^ (t >> 8), which it returns. Seeding: the 32-bit seed, taken as unsigned, feeds a
// splitmix64 sequence whose first two outputs give the four words (low half first); splitmix
// never gives all zeros for two outputs in a row, so the state is never the stuck one.
// A committed golden sequence (tests/platform) pins the whole of it.

#include <cstdint>

namespace Platform {

class RandomGenerator {
public:
    explicit RandomGenerator(int32_t seed = 0) { InitState(seed); }

    void InitState(int32_t seed);
    // The next 32 raw bits.
    uint32_t NextUInt();
    // min <= result < max; min when they are equal. With max below min the roles swap,
    // max < result <= min.
    int32_t Range(int32_t min, int32_t max);
    // min <= result <= max, both reachable.
    float Range(float min, float max);
    // 0 <= result <= 1, both reachable.
    float Value();

private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

// The current engine's generator (Engine::Current()), seeded from the settings that were
// current when that engine was made.
class EngineRandom {
public:
    static void InitState(int32_t seed);
    static int32_t Range(int32_t min, int32_t max);
    static float Range(float min, float max);
    static float Value();
};

}  // namespace Platform
