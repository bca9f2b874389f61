#pragma once

#include <cstdint>

namespace Meta::Progression {

// The modes with reminders; written as numbers. Members come with the feature that defines them.
enum class ReminderModeType : int32_t {};

}  // namespace Meta::Progression
