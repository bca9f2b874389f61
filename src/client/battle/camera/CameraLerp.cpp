/*
 * Keeps a map of camera targets, seeded from the serialized defaults, and tweens the rig to one of
 * them on request. Position and rotation run as two parallel tweens of equal length. The bus hears
 * one event when they start and another when the rotation completes.
 */
#include "client/battle/camera/CameraLerp.h"

#include "client/core/events/BusEvents.h"
#include "client/core/ServiceBus.h"
#include "platform/math/FloatMath.h"
#include "platform/tween/Tween.h"

namespace Client {

CameraLerp::~CameraLerp() = default;

const Platform::SerializedMembers<CameraLerp>& CameraLerp::Serialized() {
    using M = Platform::SerializedMembers<CameraLerp>;
    static const M members{
        M::Member<&CameraLerp::cameraTransform_>("_cameraTransform"),
        M::Member<&CameraLerp::defaultTargets_>("_defaultTargets"),
        M::Member<&CameraLerp::lerpTimeDefault_>("_lerpTimeDefault"),
    };
    return members;
}

void CameraLerp::OnCreate() {
    // Copied so that SetTarget can replace an entry without touching the serialized defaults. This
    // runs before Start, which already needs the Main target.
    for (const auto& [target, transform] : *defaultTargets_.Dictionary())
        currentTargets_[target] = transform;
}

void CameraLerp::Start() {
    MoveCameraToTarget(CameraTarget::Main, lerpTimeDefault_);
}

void CameraLerp::SetTarget(CameraTarget target, Platform::NodeHandle transform) {
    currentTargets_[target] = transform;
}

Platform::SceneNode* CameraLerp::GetTarget(CameraTarget target) const {
    auto it = currentTargets_.find(target);
    return it == currentTargets_.end() ? nullptr : it->second.Get();
}

void CameraLerp::MoveCameraToTarget(CameraTarget target, float lerpTime) {
    auto* targetNode = GetTarget(target);
    auto* rig = cameraTransform_.Get();
    if (targetNode == nullptr || rig == nullptr)
        return;
    if (lerpTime < 0.0f)
        lerpTime = lerpTimeDefault_;
    // A move still under way must stop first, or two tweens would pull the same rig towards
    // different targets.
    Platform::Tween::Kill(*rig);
    auto& transform = rig->GetTransform();
    Platform::Tween::Move(transform, targetNode->GetTransform().Position(), lerpTime);
    // The shortest turn on each axis from where the rig stands now.
    const auto from = transform.LocalEulerAngles();
    const auto to = targetNode->GetTransform().LocalEulerAngles();
    // From 350 to 10 degrees DeltaAngle gives 20, so the tween ends at 370 and does not swing back
    // through 340 degrees.
    const Platform::Vector3 end{from.x + Platform::FloatMath::DeltaAngle(from.x, to.x),
                                from.y + Platform::FloatMath::DeltaAngle(from.y, to.y),
                                from.z + Platform::FloatMath::DeltaAngle(from.z, to.z)};
    // The callback captures just the target, so it does not depend on this component still being
    // alive.
    Platform::Tween::LocalRotate(transform, end, lerpTime).OnComplete([target] {
        EventCameraLerp done(false, target);
        ServiceBus::Instance().Publish(done);
    });
    EventCameraLerp started(true, target);
    ServiceBus::Instance().Publish(started);
}

}  // namespace Client
