#pragma once
// Random directions on a cone around local +z, for particles and thrown objects. Angles are in
// degrees; θ is uniform in angle, so points gather towards the axis.

#include "platform/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Client {

class UnitSphereLib {
public:
    static Platform::Vector3 GetPointOnCap(float spotAngle);
    static Platform::Vector3 GetPointOnCap(float spotAngle, Platform::Quaternion orientation);
    static Platform::Vector3 GetPointOnCap(float spotAngle, const Platform::Transform& relativeTo, float radius);

    static Platform::Vector3 GetPointOnRing(float innerSpotAngle, float outerSpotAngle);
    static Platform::Vector3 GetPointOnRing(float innerSpotAngle, float outerSpotAngle,
                                            Platform::Quaternion orientation);
    static Platform::Vector3 GetPointOnRing(float innerSpotAngle, float outerSpotAngle,
                                            const Platform::Transform& relativeTo, float radius);

    // Uniform on the unit sphere, and uniform in the unit ball.
    static Platform::Vector3 OnUnitSphere();
    static Platform::Vector3 InsideUnitSphere();
};

}  // namespace Client
