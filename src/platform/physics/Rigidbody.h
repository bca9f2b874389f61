#pragma once
// A body that moves its node by its own velocity: impulses change the velocity, angular
// impulses the spin, gravity pulls it down; stepped once a frame on game time.

#include <vector>

#include "base/TypeName.h"
#include "platform/math/Vector3.h"
#include "platform/render/FrameStepped.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// One AddForce call, as the body records it.
struct RigidbodyForce {
    Vector3 Force;
    ForceMode Mode = ForceMode::Force;

    bool operator==(const RigidbodyForce&) const = default;
};

class Rigidbody final : public FrameStepped {
public:
    static constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};

    ~Rigidbody() override;

    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
    // Degrees a second about each axis of the world.
    Vector3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 velocity) { angularVelocity_ = velocity; }
    float Mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // A kinematic body is moved by others only.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }

    // Force and Acceleration act over the next step; the others at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Every AddForce call so far, in call order.
    const std::vector<RigidbodyForce>& ForcesAdded() const { return forcesAdded_; }

    static const SerializedMembers<Rigidbody>& Serialized();

protected:
    void Step(const FrameClock& clock) override;

private:
    static Vector3 VelocityChange(Vector3 amount, ForceMode mode, float mass, float dt);

    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 pendingForce_;
    Vector3 pendingTorque_;
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    std::vector<RigidbodyForce> forcesAdded_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Rigidbody, "Platform.Rigidbody")
