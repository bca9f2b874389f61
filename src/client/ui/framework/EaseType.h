#pragma once
// The ease a list's scroll calls take: the tweening library's eases shifted by one, so that 0
// can mean "not set" (callers replace it, or the tween keeps the library's default).

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/tween/Ease.h"

namespace Platform {
class TweenHandle;
}

namespace Client {

enum class EaseType : int32_t { Unset = 0, Linear = 1 };

// The library's ease, or none for Unset.
bool ToEase(EaseType type, Platform::Ease& ease);
EaseType FromEase(Platform::Ease ease);
// Sets the ease on the tween; Unset leaves the tween's own.
void ApplyEase(Platform::TweenHandle& tween, EaseType type);

std::span<const std::pair<std::string_view, EaseType>> SerializedEnumNames(EaseType);

}  // namespace Client
