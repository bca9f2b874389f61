#pragma once

#include <cstdint>

namespace Meta::Modes {

// The arena season reward kinds; written as numbers. Members come with the feature that defines them.
enum class PvpSeasonRewardType : int32_t {};

}  // namespace Meta::Modes
