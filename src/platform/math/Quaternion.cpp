/*
 * Creates rotations from an axis, Euler angles or a direction, measures and blends them, and turns
 * them back into Euler angles. The formulas expect unit quaternions, so the blends along a
 * straight line and LookRotation normalise their results. A quaternion and its negation are the
 * same rotation, which is why Angle, Slerp and Lerp look at the sign of the dot product. Euler and
 * EulerAngles must keep the same axis order, or a round trip would change the rotation.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/FloatMath.h"

namespace Platform {
namespace {

// Into [0, 360).
float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative angle plus 360 rounds to exactly 360, which lies outside the range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    // Quaternions hold half the angle: 90 degrees about Up gives y and w both about 0.7071.
    const float half = angle * FloatMath::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The rightmost factor acts first, which gives the order z, x, y.
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    // Up crossed with Forward gives Right, so the operand order fixes the handedness.
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::Zero()) {
        // up along forward: any right angle to it will do, chosen the same way every time.
        r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), f).Normalized();
    }
    const Vector3 u = Vector3::Cross(f, r);
    // The matrix with columns r, u, f, turned into a quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // The branches pick a component that is large enough to divide by. A half turn about y has
    // trace -1 and m11 = 1, so the third branch gets s = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot product above 1, where acos returns NaN.
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(dot) * FloatMath::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = FloatMath::Clamp01(t);
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        // Negating b keeps its rotation but makes the blend take the shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    if (dot > 0.9995f) {
        // Nearly the same rotation: a normalised straight line is exact enough.
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(dot);
    // Not close to zero, because the branch above has taken the small angles.
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = FloatMath::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                      a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t}
        .Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // From the rotation matrix of y * x * z.
    const float m02 = 2.0f * (x * z + w * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m12 = 2.0f * (y * z - w * x);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    // Rounding can carry the sine slightly outside the domain of asin.
    const float sx = FloatMath::Clamp(-m12, -1.0f, 1.0f);
    const float ax = std::asin(sx);
    float ay = 0.0f;
    float az = 0.0f;
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: the turn about z folds into the one about y.
        const float m00 = 1.0f - 2.0f * (y * y + z * z);
        const float m20 = 2.0f * (x * z - w * y);
        // Here m02 and m22 are close to zero and give atan2 no usable direction, so y comes from
        // the first column and z stays 0.
        ay = std::atan2(-m20, m00);
    }
    return {Wrap360(ax * FloatMath::Rad2Deg), Wrap360(ay * FloatMath::Rad2Deg), Wrap360(az * FloatMath::Rad2Deg)};
}

}  // namespace Platform
