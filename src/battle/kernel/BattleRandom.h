#pragma once
// The one random source of a battle: a subtractive generator over 32-bit ints whose
// derived values (fractions, ranges, directions) are computed in F64, so the device,
// the server and the regression runner draw bit-identical numbers. Not thread-safe:
// only the stepping thread draws, never a parallel job.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "battle/kernel/Services.h"
#include "math/F64.h"
#include "math/F64Vec2.h"
#include "math/F64Vec3.h"

namespace Battle {

class BattleRandom : public virtual IService {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    BattleRandom() { SetSeed(0); }

    void SetSeed(int32_t seed);

    // 0 .. 2147483646, one draw.
    int32_t Next();

    // min + (Next() rem (max - min)), the difference wrapping; no draw when max == min.
    // Virtual for scripted draws in tests.
    virtual int32_t Range(int32_t min, int32_t max);
    // min + (max - min) * value; no draw when max == min.
    FixMath::F64 Range(FixMath::F64 min, FixMath::F64 max);

    // [0, 1), two draws.
    // Virtual so that tests can script the draws.
    virtual FixMath::F64 value();
    FixMath::F64Vec2 onUnitCircle();
    FixMath::F64Vec2 insideUnitCircle();
    FixMath::F64Vec3 onUnitSphere();
    FixMath::F64Vec3 insideUnitSphere();
    FixMath::F64Vec2 RandomOnUnitCircle();

    // The element at position Range(0, size) of the collection's own order; one draw, or
    // none and a value-initialised T (null for pointers) when the collection is empty.
    template <class Collection>
    auto GetRandomElement(const Collection& collection) {
        using T = std::remove_cvref_t<decltype(*std::begin(collection))>;
        auto count = static_cast<int32_t>(std::size(collection));
        if (count == 0) {
            return T{};
        }
        int32_t n = Range(0, count);
        auto it = std::begin(collection);
        for (int32_t i = 0; i < n; ++i) {
            ++it;
        }
        return T(*it);
    }

    const std::array<int32_t, 56>& SeedArray() const { return seedArray_; }
    int32_t Inext() const { return inext_; }
    int32_t Inextp() const { return inextp_; }

private:
    FixMath::F64 SignedUnit();

    int32_t inext_ = 0;
    int32_t inextp_ = 21;
    std::array<int32_t, 56> seedArray_{};
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleRandom, "Battle.BattleRandom")
