/*
 * Generates a repeatable pseudo-random sequence by subtracting words of a seeded table. SetSeed
 * fills the table and InternalSample advances it; every draw goes through InternalSample, so the
 * mix and order of calls decide the later results. RandomContainer holds one such generator.
 */
#include "config/MRandom.h"

#include <chrono>
#include <limits>

#include "base/Exceptions.h"

namespace Config {

namespace {

// Word arithmetic wraps, as the scheme requires; signed overflow would be undefined.
int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t TickCount() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

}  // namespace

MRandom::MRandom() : MRandom(TickCount()) {}

MRandom::MRandom(int32_t seed) { SetSeed(seed); }

void MRandom::SetSeed(int32_t seed) {
    for (auto& word : SeedArray) word = 0;
    // Negating the smallest int32_t would overflow, so it gets MBIG; otherwise a seed and its
    // negative give the same sequence.
    int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = Sub(MSEED, magnitude);
    SeedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1, 2, 3 gives 21, 42, 8 and each slot from 1 to 54 is
        // filled once. Slot 0 stays unused.
        int ii = (21 * i) % 55;
        SeedArray[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, MBIG);
        mj = SeedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            SeedArray[i] = Sub(SeedArray[i], SeedArray[1 + (i + 30) % 55]);
            if (SeedArray[i] < 0) SeedArray[i] = Add(SeedArray[i], MBIG);
        }
    }
    inext = 0;
    inextp = 21;
}

int32_t MRandom::InternalSample() {
    if (++inext >= 56) inext = 1;
    if (++inextp >= 56) inextp = 1;
    int32_t word = Sub(SeedArray[inext], SeedArray[inextp]);
    // Keeps the result below MBIG, and so Sample below 1.
    if (word == MBIG) word--;
    if (word < 0) word = Add(word, MBIG);
    SeedArray[inext] = word;
    return word;
}

double MRandom::Sample() { return InternalSample() * (1.0 / MBIG); }

double MRandom::GetSampleForLargeRange() {
    int32_t word = InternalSample();
    // A second draw picks the sign, so each call advances the sequence by two words.
    if (InternalSample() % 2 == 0) word = -word;
    double d = word;
    d += (MBIG - 1);
    d /= 2.0 * MBIG - 1;
    return d;
}

int32_t MRandom::Next() { return InternalSample(); }

int32_t MRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) {
        throw Ember::ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
    }
    int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= std::numeric_limits<int32_t>::max()) {
        // With bounds -5 and 5 the range is 10; a sample of 0.37 scales to 3 and returns -2. Equal
        // bounds return minValue, yet still use a draw.
        return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    }
    // The offset can exceed int32_t, so minValue is added in 64 bits before narrowing.
    return static_cast<int32_t>(static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) +
                                minValue);
}

int32_t MRandom::Next(int32_t maxValue) {
    if (maxValue < 0) {
        throw Ember::ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than zero.");
    }
    return static_cast<int32_t>(Sample() * maxValue);
}

double MRandom::NextDouble() { return Sample(); }

void MRandom::NextBytes(std::vector<uint8_t>* buffer) {
    if (buffer == nullptr) throw Ember::ArgumentNullException("buffer");
    for (auto& byte : *buffer) byte = static_cast<uint8_t>(InternalSample() & 0xFF);
}

MRandom& RandomContainer::Random() {
    // Built on first use from the seed held then; later calls continue its sequence while random_
    // stays set.
    if (!random_) random_ = std::make_unique<MRandom>(currentSeed_);
    return *random_;
}

}  // namespace Config
