/*
 * Pins a node to a point in another node's space, and lets the battle model read and write engine
 * transforms in fixed point. Both adapters look their node up on every call and convert at that
 * boundary, keeping no copy of position or rotation, so engine-side moves show at the next read.
 */
#include "client/util/SceneTransforms.h"

#include "base/Exceptions.h"
#include "client/util/F64Convert.h"

namespace Client {

const Platform::SerializedMembers<PositionOverrider>& PositionOverrider::Serialized() {
    using M = Platform::SerializedMembers<PositionOverrider>;
    // These strings are the member names used for serialised data, so renaming a C++ field must
    // leave them alone. The third has no leading underscore.
    static const M members{M::Member<&PositionOverrider::parent_>("_parent"),
                           M::Member<&PositionOverrider::localPosition_>("_localPosition"),
                           M::Member<&PositionOverrider::isKeepY_>("isKeepY")};
    return members;
}

void PositionOverrider::Update() {
    const auto* parent = parent_.Get();
    if (parent == nullptr) {
        return;
    }
    // With an unrotated, unscaled parent at (10, 5, 0) and a local position of (1, 2, 0), this
    // gives (11, 7, 0). Keeping y turns it into (11, 2, 0).
    auto world = parent->GetTransform().TransformPoint(localPosition_);
    if (isKeepY_) {
        world.y = localPosition_.y;
    }
    Node()->GetTransform().SetPosition(world);
}

Platform::Transform& TransformTransform::Get() const {
    auto* node = transform_.Get();
    if (node == nullptr) {
        // A missing node fails loudly here, unlike in PositionOverrider, because the getters have
        // no position or rotation to return without one.
        throw Ember::InvalidOperationException("The transform's node has been destroyed.");
    }
    return node->GetTransform();
}

FixMath::F64Vec3 TransformTransform::Position() const { return F64Convert::ToFixed(Get().Position()); }
void TransformTransform::SetPosition(FixMath::F64Vec3 value) { Get().SetPosition(F64Convert::ToEngine(value)); }
FixMath::F64Quat TransformTransform::Rotation() const { return F64Convert::ToFixed(Get().Rotation()); }
void TransformTransform::SetRotation(FixMath::F64Quat value) { Get().SetRotation(F64Convert::ToEngine(value)); }

Platform::Transform& EngineTransform::Get() const {
    auto* node = Node();
    if (node == nullptr) {
        throw Ember::InvalidOperationException("The engine transform has been destroyed.");
    }
    return node->GetTransform();
}

FixMath::F64Vec3 EngineTransform::Position() const { return F64Convert::ToFixed(Get().Position()); }
void EngineTransform::SetPosition(FixMath::F64Vec3 value) { Get().SetPosition(F64Convert::ToEngine(value)); }
FixMath::F64Quat EngineTransform::Rotation() const { return F64Convert::ToFixed(Get().Rotation()); }
void EngineTransform::SetRotation(FixMath::F64Quat value) { Get().SetRotation(F64Convert::ToEngine(value)); }

}  // namespace Client
