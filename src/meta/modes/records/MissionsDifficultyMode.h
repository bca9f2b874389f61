#pragma once

#include <cstdint>

namespace Meta::Modes {

// The head-hunt mission difficulties; written as numbers. Members come with the feature that defines them.
enum class MissionsDifficultyMode : int32_t {};

}  // namespace Meta::Modes
