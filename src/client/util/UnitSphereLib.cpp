/*
 * Turns random draws from the engine into points on the unit sphere or inside it. The cap and ring
 * functions all end in PointBetween, a cap being a ring whose inner angle is 0. Their overloads
 * take that local point and either rotate it or scale it and pass it through a transform.
 */
#include "client/util/UnitSphereLib.h"

#include <algorithm>
#include <cmath>

#include "platform/EngineRandom.h"

namespace Client {

namespace {

// Single precision, as the effects were tuned with.
constexpr float TwoPi = 6.2831855f;
constexpr float Deg2Rad = 0.017453292f;

// φ is drawn first, then θ between the two angles.
Platform::Vector3 PointBetween(float innerDegrees, float outerDegrees) {
    const float phi = Platform::EngineRandom::Range(0.0f, TwoPi);
    const float theta = Platform::EngineRandom::Range(innerDegrees * Deg2Rad, outerDegrees * Deg2Rad);
    const float sinTheta = std::sin(theta);
    // θ is measured from +z, so an argument is half the cone's opening: 0 degrees gives (0, 0, 1)
    // and 90 degrees reaches the equator, where z is 0.
    return {std::sin(phi) * sinTheta, std::cos(phi) * sinTheta, std::cos(theta)};
}

}  // namespace

Platform::Vector3 UnitSphereLib::GetPointOnCap(float spotAngle) { return PointBetween(0.0f, spotAngle); }

Platform::Vector3 UnitSphereLib::GetPointOnCap(float spotAngle, Platform::Quaternion orientation) {
    return orientation * GetPointOnCap(spotAngle);
}

Platform::Vector3 UnitSphereLib::GetPointOnCap(float spotAngle, const Platform::Transform& relativeTo, float radius) {
    // The radius is applied before the transform, so it is a length in relativeTo's local space.
    return relativeTo.TransformPoint(GetPointOnCap(spotAngle) * radius);
}

Platform::Vector3 UnitSphereLib::GetPointOnRing(float innerSpotAngle, float outerSpotAngle) {
    return PointBetween(innerSpotAngle, outerSpotAngle);
}

Platform::Vector3 UnitSphereLib::GetPointOnRing(float innerSpotAngle, float outerSpotAngle,
                                                Platform::Quaternion orientation) {
    return orientation * GetPointOnRing(innerSpotAngle, outerSpotAngle);
}

Platform::Vector3 UnitSphereLib::GetPointOnRing(float innerSpotAngle, float outerSpotAngle,
                                                const Platform::Transform& relativeTo, float radius) {
    return relativeTo.TransformPoint(GetPointOnRing(innerSpotAngle, outerSpotAngle) * radius);
}

Platform::Vector3 UnitSphereLib::OnUnitSphere() {
    const float z = Platform::EngineRandom::Range(-1.0f, 1.0f);
    const float phi = Platform::EngineRandom::Range(0.0f, TwoPi);
    // A uniform z with a uniform φ covers the sphere evenly, since slices of equal height have
    // equal area. The max keeps sqrt from a negative argument, which would give NaN.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

Platform::Vector3 UnitSphereLib::InsideUnitSphere() {
    // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius
    // 0.5, and that inner ball holds an eighth of the volume.
    return OnUnitSphere() * std::cbrt(Platform::EngineRandom::Value());
}

}  // namespace Client
