/*
 * A plain 2D value type whose operators return new vectors, with the compound assignments built on
 * the binary ones so that the arithmetic exists once. Lengths and distances go through Magnitude.
 */
#pragma once

#include <cmath>

namespace Platform {

// A single-precision 2D vector: screen and UI positions, sizes, texture coordinates.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; the limit must then be squared too.
    float SqrMagnitude() const { return x * x + y * y; }
    // Unit length, or zero for a vector too short to turn into one.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). The threshold also keeps a zero vector from
        // being divided by zero.
        return length > 1e-5f ? Vector2(x / length, y / length) : Zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t clamped to [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamped here, which keeps this header free of FloatMath.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Component by component, giving a vector, where Dot sums the same products.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    // Exact comparison of each component with no tolerance; a NaN component makes a vector unequal
    // even to itself.
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

}  // namespace Platform
