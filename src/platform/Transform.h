#pragma once

#include <array>

#include "platform/math/Matrix4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/RecentResults.h"
#include "platform/math/Vector3.h"

namespace Platform {

class SceneNode;
class WorldPlacer;

// A node's placement: local position, rotation and scale relative to the parent node, and
// the world placement through the parents. Single precision. Reparenting goes through the
// engine (IEngine::SetParent).
class Transform {
public:
    explicit Transform(SceneNode& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneNode& Node() const { return owner_; }
    // The parent node's transform; null at a root.
    Transform* Parent() const;

    Vector3 LocalPosition() const { return local_.position; }
    void SetLocalPosition(Vector3 position) { local_.position = position; }
    Quaternion LocalRotation() const { return local_.rotation; }
    void SetLocalRotation(Quaternion rotation) { local_.rotation = rotation.Normalized(); }
    Vector3 LocalEulerAngles() const { return local_.rotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { local_.rotation = Quaternion::Euler(angles); }
    Vector3 LocalScale() const { return local_.scale; }
    void SetLocalScale(Vector3 scale) { local_.scale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    // The world scale as the product of the local scales (exact without skew).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // A local point into the world, through scale, rotation and position of every level.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // A direction: rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(Rotation()) * direction;
    }

    // Turns so that forward points at the world position, up as near worldUp as it can be.
    // Looking at its own position changes nothing.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());

private:
    friend class WorldPlacer;

    // One block, so that a placement can be compared as bytes.
    struct Local {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
    };

    SceneNode& owner_;
    Local local_;
};

// Sets one node's world placement frame after frame with exactly the results of SetPosition and
// SetRotation, reusing what it derived from the parents while their local placements are bit
// for bit the ones it saw last time, and the results for the last few placements asked for. The
// parents are compared on every call, so local setters, reparenting and destroyed nodes all
// count; a chain deeper than it keeps is computed in full.
class WorldPlacer {
public:
    void SetPosition(Transform& transform, Vector3 position);
    void SetPositionAndRotation(Transform& transform, Vector3 position, Quaternion rotation);

private:
    static constexpr int MaxDepth = 4;
    static constexpr int Remembered = 8;

    // Whether the parents are the ones seen last time; takes them in when they are not.
    bool SameParents(const Transform& transform);
    void Place(Transform& transform, Vector3 position, const Quaternion* rotation);

    std::array<Transform::Local, MaxDepth> parents_{};
    // -1: nothing to compare with.
    int depth_ = -1;
    Quaternion parentRotation_;
    // World to local, under the parents above.
    RecentResults<Vector3, Vector3, Remembered> positions_;
    RecentResults<Quaternion, Quaternion, Remembered> rotations_;
};

}  // namespace Platform
