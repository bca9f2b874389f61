#include "platform/EngineRandom.h"

#include "platform/Engine.h"

namespace Platform {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::InitState(int32_t seed) {
    uint64_t state = static_cast<uint32_t>(seed);
    const uint64_t a = SplitMix64(state);
    const uint64_t b = SplitMix64(state);
    x_ = static_cast<uint32_t>(a);
    y_ = static_cast<uint32_t>(a >> 32);
    z_ = static_cast<uint32_t>(b);
    w_ = static_cast<uint32_t>(b >> 32);
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
    if (min == max) {
        return min;
    }
    // Width and offset in unsigned arithmetic: the span of two int32 values may not fit one.
    const bool ascending = min < max;
    const uint64_t span = ascending ? static_cast<uint64_t>(static_cast<int64_t>(max) - min)
                                    : static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    const uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    const int64_t value = ascending ? static_cast<int64_t>(min) + static_cast<int64_t>(offset)
                                    : static_cast<int64_t>(min) - static_cast<int64_t>(offset);
    return static_cast<int32_t>(value);
}

float RandomGenerator::Value() {
    // 24 bits over 2^24 - 1: exact in a float, with 0 and 1 both reachable.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float RandomGenerator::Range(float min, float max) {
    // Weighted ends rather than min + (max - min) * t, so 0 and 1 give the bounds exactly.
    const float t = Value();
    return min * (1.0f - t) + max * t;
}

void EngineRandom::InitState(int32_t seed) { Engine::Current()->Random().InitState(seed); }
int32_t EngineRandom::Range(int32_t min, int32_t max) { return Engine::Current()->Random().Range(min, max); }
float EngineRandom::Range(float min, float max) { return Engine::Current()->Random().Range(min, max); }
float EngineRandom::Value() { return Engine::Current()->Random().Value(); }

}  // namespace Platform
