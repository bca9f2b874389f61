#pragma once

#include <cstdint>

namespace Meta::Modes {

// The head-hunt mission difficulties; written as numbers.
enum class MissionsDifficultyMode : int32_t {
    Normal = 0,
    Hard = 1,
};

}  // namespace Meta::Modes
