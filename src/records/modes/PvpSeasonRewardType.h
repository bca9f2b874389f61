#pragma once

#include <cstdint>

namespace Meta::Modes {

// The arena season reward kinds; written as numbers.
enum class PvpSeasonRewardType : int32_t {
    League = 0,
    Points = 1,
};

}  // namespace Meta::Modes
