#pragma once

#include <cstdint>

namespace Meta::Modes {

// The mail kinds; written as numbers. Members come with the feature that defines them.
enum class MailDataType : int32_t {};

}  // namespace Meta::Modes
