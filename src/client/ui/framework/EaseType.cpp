/*
 * Converts between the client's ease numbers and the tween library's, which sit one lower, and
 * lists the names used for serialised values. Linear, 1 here, becomes library value 0, and
 * FromEase adds the one back.
 */
#include "client/ui/framework/EaseType.h"

#include <vector>

#include "platform/tween/Tween.h"

namespace Client {

// Zero and negative values return false and leave the output argument untouched, so callers must
// test the result first.
bool ToEase(EaseType type, Platform::Ease& ease) {
    const auto value = static_cast<int32_t>(type);
    if (value <= 0) {
        return false;
    }
    ease = static_cast<Platform::Ease>(value - 1);
    return true;
}

EaseType FromEase(Platform::Ease ease) { return static_cast<EaseType>(static_cast<int32_t>(ease) + 1); }

void ApplyEase(Platform::TweenHandle& tween, EaseType type) {
    Platform::Ease ease{};
    if (ToEase(type, ease)) {
        tween.SetEase(ease);
    }
}

// The table is built on the first call and never changed afterwards, which keeps the returned span
// valid. Shifting through FromEase keeps it in step with the library's own list.
std::span<const std::pair<std::string_view, EaseType>> SerializedEnumNames(EaseType) {
    static const std::vector<std::pair<std::string_view, EaseType>> names = [] {
        std::vector<std::pair<std::string_view, EaseType>> all{{"Unset", EaseType::Unset}};
        for (const auto& [name, ease] : Platform::SerializedEnumNames(Platform::Ease{})) {
            all.emplace_back(name, FromEase(ease));
        }
        return all;
    }();
    return names;
}

}  // namespace Client
