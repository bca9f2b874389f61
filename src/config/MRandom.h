#pragma once
// A seedable subtractive generator (modulus 2^31 - 1) for client-side helpers; samples are
// doubles. Not for use from several threads at once.

#include <cstdint>
#include <memory>
#include <vector>

namespace Config {

class MRandom {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;
    static constexpr int32_t MZ = 0;

    // Seeded with the millisecond tick count.
    MRandom();
    explicit MRandom(int32_t seed);
    virtual ~MRandom() = default;

    // Re-seeds in place; the sequence starts again. x and -x give the same sequence.
    void SetSeed(int32_t seed);

    // The next word, 0 to MBIG - 1.
    virtual int32_t Next();
    // From minValue up to but not including maxValue (minValue itself when they are equal).
    virtual int32_t Next(int32_t minValue, int32_t maxValue);
    // Sample() * maxValue, truncated toward zero.
    virtual int32_t Next(int32_t maxValue);
    virtual double NextDouble();
    // Each byte, first to last, takes the low 8 bits of one word.
    virtual void NextBytes(std::vector<uint8_t>* buffer);

protected:
    // The next word / MBIG, in [0, 1).
    virtual double Sample();

private:
    int32_t InternalSample();
    double GetSampleForLargeRange();

    int32_t inext = 0;
    int32_t inextp = 0;
    int32_t SeedArray[56] = {};  // element 0 is never used
};

// A seed and the generator made from it on first use.
class RandomContainer {
public:
    RandomContainer() = default;

    int32_t CurrentSeed() const { return currentSeed_; }
    void SetCurrentSeed(int32_t seed) { currentSeed_ = seed; }

    // Made from CurrentSeed on the first read; a later seed change does not re-seed it.
    MRandom& Random();

private:
    int32_t currentSeed_ = 0;
    std::unique_ptr<MRandom> random_;
};

}  // namespace Config
