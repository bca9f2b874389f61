#pragma once

#include <cstdint>

namespace Meta::Progression {

// The track a reward line belongs to; written as numbers.
enum class RewardLineSource : int32_t {
    Roulette = 0,
    Missions = 1,
    BrambleSiege = 2,
    Race = 3,
};

}  // namespace Meta::Progression
