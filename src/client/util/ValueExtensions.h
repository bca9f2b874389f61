#pragma once
// Extensions of platform values: colours, identifier texts, durations and scene transforms.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Transform.h"

namespace Client {

class ColorExtensions {
public:
    static Platform::Color WithR(Platform::Color color, float r) { return (color.r = r, color); }
    static Platform::Color WithG(Platform::Color color, float g) { return (color.g = g, color); }
    static Platform::Color WithB(Platform::Color color, float b) { return (color.b = b, color); }
    static Platform::Color WithA(Platform::Color color, float a) { return (color.a = a, color); }
    // "RRGGBB": each channel times 255 in single precision, rounded half to even, clamped; no alpha.
    static std::string Hex(Platform::Color color);
};

class StringExtensions {
public:
    // A blank before every ASCII capital that follows a small letter or is followed by one.
    static std::string SplitCapitals(std::string_view source);
    // A blank before every upper-case letter (Unicode) but a first one.
    static std::string Nicify(std::string_view input);
};

class TimeSpanExtensions {
public:
    // Seconds, minutes, hours, days; each with the duration's sign.
    template <class Rep, class Period>
    static std::array<int32_t, 4> GetParts(std::chrono::duration<Rep, Period> timeSpan) {
        const auto r = GetPartsReverse(timeSpan);
        return {r[3], r[2], r[1], r[0]};
    }
    // Days, hours, minutes, seconds.
    template <class Rep, class Period>
    static std::array<int32_t, 4> GetPartsReverse(std::chrono::duration<Rep, Period> timeSpan) {
        const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(timeSpan).count();
        return {static_cast<int32_t>(seconds / 86400), static_cast<int32_t>(seconds / 3600 % 24),
                static_cast<int32_t>(seconds / 60 % 60), static_cast<int32_t>(seconds % 60)};
    }
};

class TransformExtensions {
public:
    // The first descendant, depth first, whose node has the name, at most maxDepth levels down;
    // null when none (or for a missing or destroyed go).
    static Platform::Transform* FindChildRecursively(const Platform::Transform* go, std::string_view name,
                                                     int32_t maxDepth = 100);
    // Destroys the node of every child through the current engine; the transform stays.
    static void DestroyChildren(Platform::Transform& transform);
    // Names from the topmost ancestor below stopAt (or the root) down to the transform.
    static std::vector<std::string> GetHierarchyList(const Platform::Transform* transform,
                                                     const Platform::Transform* stopAt = nullptr);
    static std::string GetHierarchy(const Platform::Transform* transform, const Platform::Transform* stopAt = nullptr);
};

}  // namespace Client
