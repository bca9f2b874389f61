#include "modes/bramble_siege/model/UniformRandom.h"

namespace BrambleSiege::Gameplay::Data {

IUniformRandom::~IUniformRandom() = default;

SeededUniformRandom::SeededUniformRandom(int32_t seed) : generator_(seed) {}

SeededUniformRandom::~SeededUniformRandom() = default;

float SeededUniformRandom::Next() {
    // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(generator_.NextUInt() >> 8) * (1.0f / 16777216.0f);
}

void SeededUniformRandom::Seed(int32_t seed) {
    generator_.InitState(seed);
}

SeededUniformRandom& SharedUniformRandom() {
    static SeededUniformRandom shared;
    return shared;
}

}  // namespace BrambleSiege::Gameplay::Data
