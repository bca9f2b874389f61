#pragma once

namespace Platform {

// The engine's colour: red, green, blue and opacity, each 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Platform
