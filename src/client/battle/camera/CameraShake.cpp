/*
 * Moves one node of the rig with a position tween and can bring it back to rest. Both methods do
 * nothing once the node is gone.
 */
#include "client/battle/camera/CameraShake.h"

#include "platform/tween/Tween.h"

namespace Client {

CameraShake::~CameraShake() = default;

const Platform::SerializedMembers<CameraShake>& CameraShake::Serialized() {
    using M = Platform::SerializedMembers<CameraShake>;
    static const M members{M::Member<&CameraShake::cameraTransform_>("_cameraTransform")};
    return members;
}

void CameraShake::Shake(float durationSec, Platform::Vector3 strength,
                        std::shared_ptr<const Platform::AnimationCurve> ease) {
    auto* node = cameraTransform_.Get();
    if (node == nullptr)
        return;
    // Ends the earlier shake first, so two tweens do not move the same node.
    Platform::Tween::Kill(*node);
    auto tween =
        Platform::Tween::ShakePosition(node->GetTransform(), durationSec, strength, 10, 90.0f, false, true);
    // Without a curve the tween keeps its own easing.
    if (ease)
        tween.SetEase(std::move(ease));
}

void CameraShake::Reset() {
    auto* node = cameraTransform_.Get();
    if (node == nullptr)
        return;
    // Killed before the writes below, since a live shake would move the node off zero again.
    Platform::Tween::Kill(*node);
    node->GetTransform().SetLocalPosition(Platform::Vector3::Zero());
    node->GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
}

}  // namespace Client
