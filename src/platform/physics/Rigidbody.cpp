/*
 * Integrates a body's velocity and spin into its node's transform, once per step. Continuous
 * forces and torques collect in pending sums that Step spends and clears, while impulses and
 * direct velocity changes enter the velocities at once. Both routes convert their amount through
 * VelocityChange.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/time/FrameClock.h"

namespace Platform {

Rigidbody::~Rigidbody() = default;

Vector3 Rigidbody::VelocityChange(Vector3 amount, ForceMode mode, float mass, float dt) {
    // A mass of zero or below counts as 1, which avoids a division by zero.
    const float safeMass = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: return amount * (dt / safeMass);
        case ForceMode::Acceleration: return amount * dt;
        case ForceMode::Impulse: return amount * (1.0f / safeMass);
        case ForceMode::VelocityChange: return amount;
    }
    return {};
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    forcesAdded_.push_back({force, mode});
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        // With dt given as 1 the sum holds an acceleration: force 10 on mass 2 adds 5, and a step
        // of 0.02 s makes that 0.1 of velocity. Mass counts as it is now, so a later SetMass
        // leaves pending amounts alone.
        pendingForce_ = pendingForce_ + VelocityChange(force, mode, mass_, 1.0f);
    } else {
        velocity_ = velocity_ + VelocityChange(force, mode, mass_, 0.0f);
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        pendingTorque_ = pendingTorque_ + VelocityChange(torque, mode, mass_, 1.0f);
    } else {
        angularVelocity_ = angularVelocity_ + VelocityChange(torque, mode, mass_, 0.0f);
    }
}

void Rigidbody::Step(const FrameClock& clock) {
    const auto dt = static_cast<float>(clock.DeltaTime());
    if (isKinematic_ || Node() == nullptr || dt <= 0.0f) {
        // Pending amounts are dropped here so that they cannot build up and act all at once later;
        // the velocities are kept.
        pendingForce_ = {};
        pendingTorque_ = {};
        return;
    }
    velocity_ = velocity_ + pendingForce_ * dt;
    angularVelocity_ = angularVelocity_ + pendingTorque_ * dt;
    pendingForce_ = {};
    pendingTorque_ = {};
    if (useGravity_) {
        velocity_ = velocity_ + Gravity * dt;
    }
    Transform& transform = Node()->GetTransform();
    // Uses the velocity just updated, so a force already moves the node in the step that spends
    // it.
    transform.SetPosition(transform.Position() + velocity_ * dt);
    const float degrees = angularVelocity_.Magnitude() * dt;
    // Without spin there is no axis to normalize, so the rotation is left untouched.
    if (degrees > 0.0f) {
        transform.SetRotation(Quaternion::AngleAxis(degrees, angularVelocity_.Normalized()) * transform.Rotation());
    }
}

const SerializedMembers<Rigidbody>& Rigidbody::Serialized() {
    using M = SerializedMembers<Rigidbody>;
    static const M members{M::Member<&Rigidbody::mass_>("mass"), M::Member<&Rigidbody::useGravity_>("useGravity"),
                           M::Member<&Rigidbody::isKinematic_>("isKinematic")};
    return members;
}

}  // namespace Platform
