#pragma once

#include <cstdint>

namespace Meta::Progression {

// The quest groups; written as numbers. Members come with the feature that defines them.
enum class QuestGroupType : int32_t {};

}  // namespace Meta::Progression
