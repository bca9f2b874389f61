#pragma once

#include <cstdint>

namespace Meta::Progression {

// The ways troops are acquired; written as numbers. Members come with the feature that defines them.
enum class TroopsAcquireSource : int32_t {};

}  // namespace Meta::Progression
