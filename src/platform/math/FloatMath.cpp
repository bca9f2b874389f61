/*
 * Scalar helpers for clamping, wrapping, rounding, comparing and easing floats, mostly built on
 * Clamp and Repeat; no call keeps state here, as SmoothDamp's velocity lives with the caller.
 */
#include "platform/math/FloatMath.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float FloatMath::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

int32_t FloatMath::Clamp(int32_t value, int32_t min, int32_t max) {
    return value < min ? min : (value > max ? max : value);
}

float FloatMath::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Ends in falling order work too: a 10, b 0, value 2.5 gives
    // -7.5 / -10 = 0.75.
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float FloatMath::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

float FloatMath::Repeat(float t, float length) {
    // floor, unlike truncation, wraps negative t upwards: -30 with length 360 gives -30 + 360 =
    // 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float FloatMath::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // The longer way round becomes the shorter one: from 10 to 350, Repeat gives 340, so the
    // result is -20.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float FloatMath::Round(float value) { return std::nearbyint(value); }  // the default mode rounds halves to even

int32_t FloatMath::RoundToInt(float value) { return static_cast<int32_t>(Round(value)); }

bool FloatMath::Approximately(float a, float b) {
    // The relative tolerance shrinks to nothing near zero, so the Epsilon term keeps two zeros
    // equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float FloatMath::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The spring's exact decay e^-x, approximated by a cubic that is accurate for the small
    // steps of a frame.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    // The speed limit: chase a point at most maxSpeed * smoothTime away.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // From here target is the speed-limited point; goal keeps the real one for the overshoot test.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the goal.
    if ((goal - current > 0.0f) == (output > goal)) {
        // Velocity is cleared with the snap, or the next call would carry on past the goal.
        output = goal;
        currentVelocity = 0.0f;
    }
    return output;
}

}  // namespace Platform
