/*
 * Converts placements between a node's local values and the world by recursing through its
 * parents; the transform itself caches no world value. Reads combine the parent's world result
 * with the local value, while setters undo the parents' part and store only the local one.
 * WorldPlacer arrives at the same local values, but first has SameParents compare the chain of
 * parents with its copy, and drops its remembered results when a level or the chain's length
 * differs.
 */
#include "platform/Transform.h"

#include <cstring>

#include "platform/SceneNode.h"

namespace Platform {
namespace {

// Division by a scale component; a zero component maps to zero instead of infinity.
float Unscale(float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; }

}  // namespace

Transform* Transform::Parent() const {
    SceneNode* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(local_.position) : local_.position;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    local_.position = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? (parent->Rotation() * local_.rotation).Normalized() : local_.rotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // The inverse goes on the left because Rotation multiplies parent by local: under a parent
    // turned 90 degrees about y, a world turn of 120 degrees about y is stored as 30.
    local_.rotation = (parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation).Normalized();
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), local_.scale) : local_.scale;
}

Matrix4 Transform::LocalToWorldMatrix() const {
    const Matrix4 local = Matrix4::TRS(local_.position, local_.rotation, local_.scale);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotation, then position: at x 10 with scale 2 and no rotation, local x 3 becomes
    // 16 in the parent.
    const Vector3 inParent = local_.position + local_.rotation * Vector3::Scale(local_.scale, point);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Transform* parent = Parent();
    // The outermost parent is undone first, then each level in the reverse order of
    // TransformPoint: 16 goes back to (16 - 10) / 2 = 3. An axis with scale 0 comes back as 0,
    // whatever the point was.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    const Vector3 unrotated = Quaternion::Inverse(local_.rotation) * (inParent - local_.position);
    return {Unscale(unrotated.x, local_.scale.x), Unscale(unrotated.y, local_.scale.y),
            Unscale(unrotated.z, local_.scale.z)};
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - Position();
    // A squared length: closer than about 1e-6 units there is no usable direction, and the
    // rotation stays as it is.
    if (forward.SqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

bool WorldPlacer::SameParents(const Transform& transform) {
    static_assert(sizeof(Transform::Local) == 10 * sizeof(float), "placements are compared as bytes");
    bool same = depth_ >= 0;
    int depth = 0;
    for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent(), ++depth) {
        // Four parents fit. A fifth ends the comparison, and the -1 makes the next call copy every
        // level again instead of relying on a partly overwritten copy.
        if (depth == MaxDepth) {
            depth_ = -1;
            return false;
        }
        // Bytes, not floats: -0 against +0 or a NaN must count as a change.
        if (!same || std::memcmp(&parents_[depth], &parent->local_, sizeof(Transform::Local)) != 0) {
            parents_[depth] = parent->local_;
            same = false;
        }
    }
    // The length counts too: when a chain of three loses its top, the two levels left still match
    // byte for byte, yet the world placement has changed.
    same = same && depth == depth_;
    depth_ = depth;
    return same;
}

inline void WorldPlacer::Place(Transform& transform, Vector3 position, const Quaternion* rotation) {
    static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Quaternion) == 4 * sizeof(float));
    const Transform* parent = transform.Parent();
    if (!SameParents(transform)) {
        positions_.Clear();
        rotations_.Clear();
        // Taken even when this call sets no rotation: a later one may, under unchanged parents,
        // and then uses this value without refreshing it.
        parentRotation_ = parent ? parent->Rotation() : Quaternion::Identity();
    }
    // A chain too deep to compare (depth_ < 0) is never remembered.
    if (const Vector3* local = positions_.Find(position)) {
        transform.local_.position = *local;
    } else {
        // What SetPosition computes.
        transform.local_.position = parent ? parent->InverseTransformPoint(position) : position;
        if (depth_ >= 0) {
            positions_.Add(position, transform.local_.position);
        }
    }
    if (rotation == nullptr) {
        return;
    }
    if (const Quaternion* local = rotations_.Find(*rotation)) {
        transform.local_.rotation = *local;
    } else {
        // What SetRotation computes.
        transform.local_.rotation =
            (parent ? Quaternion::Inverse(parentRotation_) * *rotation : *rotation).Normalized();
        if (depth_ >= 0) {
            rotations_.Add(*rotation, transform.local_.rotation);
        }
    }
}

void WorldPlacer::SetPosition(Transform& transform, Vector3 position) { Place(transform, position, nullptr); }

void WorldPlacer::SetPositionAndRotation(Transform& transform, Vector3 position, Quaternion rotation) {
    Place(transform, position, &rotation);
}

}  // namespace Platform
