#pragma once

#include <cstdint>

namespace Meta::Progression {

// The where a roulette spin was asked from; written as numbers. Members come with the feature that defines them.
enum class SpinCallSource : int32_t {};

}  // namespace Meta::Progression
