#include "platform/Transform.h"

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
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? (parent->Rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    localRotation_ = (parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation).Normalized();
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Matrix4 Transform::LocalToWorldMatrix() const {
    const Matrix4 local = Matrix4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {Unscale(unrotated.x, localScale_.x), Unscale(unrotated.y, localScale_.y),
            Unscale(unrotated.z, localScale_.z)};
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - Position();
    if (forward.SqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

}  // namespace Platform
