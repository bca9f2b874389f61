#pragma once
// The uniform chance the bots draw from. The game shares one source across battles and never
// reseeds it per battle; tests and the programs seed it, or give a battlefield a source of
// their own.

#include <cstdint>
#include <memory>

#include "platform/EngineRandom.h"

namespace BrambleSiege::Gameplay::Data {

class IUniformRandom {
public:
    virtual ~IUniformRandom();
    // 0 <= result < 1.
    virtual float Next() = 0;

protected:
    IUniformRandom() = default;
};

class SeededUniformRandom final : public IUniformRandom {
public:
    explicit SeededUniformRandom(int32_t seed = 0);
    ~SeededUniformRandom() override;
    float Next() override;
    void Seed(int32_t seed);

private:
    Platform::RandomGenerator generator_;
};

// The process-wide source; starts seeded with 0.
SeededUniformRandom& SharedUniformRandom();

}  // namespace BrambleSiege::Gameplay::Data
