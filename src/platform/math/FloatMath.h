#pragma once
// Single-precision helpers of the engine's maths, as client code calls them.

#include <cstdint>

namespace Platform {

class FloatMath {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;

    static float Clamp(float value, float min, float max);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // t clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // current moved towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // The shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Rounded to the nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
    static float Round(float value);
    static int32_t RoundToInt(float value);
    // Equal within a relative tolerance, for values that went through different arithmetic.
    static bool Approximately(float a, float b);

    // Moves current towards target as a critically damped spring that takes about smoothTime
    // seconds, never faster than maxSpeed. currentVelocity is the caller's state between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

}  // namespace Platform
