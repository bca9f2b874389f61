/*
 * Implements the two drag components. The delta handler rescales each step to the screen and
 * stores it for polling before raising it. The plane handler casts the previous and current
 * pointer positions through the camera and raises the difference of the two hits. It needs
 * Initialize to have built the plane before a drag gives meaningful moves.
 */
#include "client/ui/framework/UIDragHandlers.h"

#include <cmath>

#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "platform/render/Screen.h"

namespace Client {

using Platform::Vector2;
using Platform::Vector3;

UIDragHandlerDelta::UIDragHandlerDelta() = default;
UIDragHandlerDelta::~UIDragHandlerDelta() = default;

void UIDragHandlerDelta::OnPointerDown(Platform::PointerEventData&) {
    isDragging_ = false;
}

void UIDragHandlerDelta::OnBeginDrag(Platform::PointerEventData& data) {
    isDragging_ = true;
    BeginDrag.Raise(data.Position);
}

void UIDragHandlerDelta::OnDrag(Platform::PointerEventData& data) {
    inputValue_ = data.Position;
    pointerEventData_ = data;
    // Each axis is scaled by screen size over reference size: a delta of 10 on a 960 wide screen
    // with a reference of 1920 and sensitivity 1 becomes 5.
    const Vector2 scaled{
        data.Delta.x * static_cast<float>(Platform::Screen::Width()) / referenceResolution_.x * sensitivity1_,
        data.Delta.y * static_cast<float>(Platform::Screen::Height()) / referenceResolution_.y *
            sensitivity1_};
    // The previous value is derived, not remembered, so that the two values differ by exactly the
    // scaled step: position 300 with a step of 5 gives 295.
    inputValuePrev_ = inputValue_ - scaled;
    Drag.Raise(data.Position, scaled);
}

void UIDragHandlerDelta::OnEndDrag(Platform::PointerEventData&) {
    // Zeroing both values makes their difference zero, so pollers see no movement after the drag.
    inputValue_ = {};
    inputValuePrev_ = {};
}

const Platform::SerializedMembers<UIDragHandlerDelta>& UIDragHandlerDelta::Serialized() {
    using M = Platform::SerializedMembers<UIDragHandlerDelta>;
    static const M members{M::Member<&UIDragHandlerDelta::sensitivity1_>("_sensitivity1"),
                           M::Member<&UIDragHandlerDelta::referenceResolution_>("_referenceResolution")};
    return members;
}

UIDragHandlerPlane::UIDragHandlerPlane() = default;
UIDragHandlerPlane::~UIDragHandlerPlane() = default;

void UIDragHandlerPlane::SetRootPlaneTransform(Platform::SceneNode* root) {
    rootPlaneTransform_ = root != nullptr ? root->Handle() : Platform::NodeHandle();
}

void UIDragHandlerPlane::Initialize() {
    // A normal too short to normalize becomes zero; Hit then treats every ray as parallel and no
    // move is raised.
    const Vector3 normal = normal_.Magnitude() < 0.00001f ? Vector3::Zero() : normal_.Normalized();
    const auto* root = rootPlaneTransform_.Get();
    const Vector3 point = root != nullptr ? root->GetTransform().Position() : Vector3::Zero();
    // Solves normal . p + distance = 0 for the root's position: normal (0, 1, 0) through a point
    // at height 2 gives a distance of -2.
    plane_ = {normal, -Vector3::Dot(normal, point)};
}

std::optional<Vector3> UIDragHandlerPlane::Hit(Vector2 screenPoint) const {
    const auto camera = camera_.lock();
    if (!camera)
        return std::nullopt;
    const auto ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    const float along = Vector3::Dot(ray.Direction, plane_.Normal);
    if (std::abs(along) < 1e-6f)
        return std::nullopt;  // parallel to the plane
    // With that plane, a ray from height 10 pointing straight down has along = -1, so the distance
    // is -(10 - 2) / -1 = 8 and the hit lies at height 2.
    const float distance = -(Vector3::Dot(ray.Origin, plane_.Normal) + plane_.Distance) / along;
    // Rejects planes behind the ray's origin; written as a negation so that NaN is rejected too.
    if (!(distance > 0.0f))
        return std::nullopt;
    return ray.GetPoint(distance);
}

void UIDragHandlerPlane::OnBeginDrag(Platform::PointerEventData& data) {
    isPointerLost_ = false;
    previousPosition_ = data.Position;
    DragStarted.Raise(data.Position);
}

void UIDragHandlerPlane::OnDrag(Platform::PointerEventData& data) {
    if (isPointerLost_)
        return;
    // The old screen position is cast again with the present camera, so a camera that moved
    // between events adds nothing to the move.
    const auto from = Hit(previousPosition_);
    const auto to = Hit(data.Position);
    if (from && to) {
        const Vector3 move = *to - *from;
        Drag.Raise({move.x, move.y});
    }
    // Advanced even when a ray missed, so the next move starts from this position and not from the
    // last hit.
    previousPosition_ = data.Position;
}

void UIDragHandlerPlane::OnEndDrag(Platform::PointerEventData& data) {
    DragEnded.Raise(data.Position);
}
void UIDragHandlerPlane::OnPointerExit(Platform::PointerEventData&) {
    isPointerLost_ = true;
}
void UIDragHandlerPlane::OnPointerEnter(Platform::PointerEventData&) {
    isPointerLost_ = false;
}

const Platform::SerializedMembers<UIDragHandlerPlane>& UIDragHandlerPlane::Serialized() {
    using M = Platform::SerializedMembers<UIDragHandlerPlane>;
    static const M members{M::Member<&UIDragHandlerPlane::rootPlaneTransform_>("_rootPlaneTransform"),
                           M::Member<&UIDragHandlerPlane::normal_>("_normal"),
                           M::Member<&UIDragHandlerPlane::camera_>("_camera")};
    return members;
}

}  // namespace Client
