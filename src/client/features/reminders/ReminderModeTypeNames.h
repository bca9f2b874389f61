#pragma once
// The mode types as scene files spell them.

#include <span>
#include <string_view>
#include <utility>

#include "records/progression/ReminderModeType.h"

namespace Meta::Progression {

std::span<const std::pair<std::string_view, ReminderModeType>> SerializedEnumNames(ReminderModeType);

}  // namespace Meta::Progression
