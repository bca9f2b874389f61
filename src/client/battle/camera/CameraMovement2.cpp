/*
 * Turns one-finger touches into rig movement by casting screen points onto the ground plane. Each
 * frame HandleTouches updates the drag state first, then Update advances any slide left by a
 * released finger. Both go through Drag, which moves the rig by way of SetCameraPosition, where
 * the bounds are applied. lastDelta_ links the two stages: the release stores the capped final
 * delta there and the slide replays it with fading strength.
 */
#include "client/battle/camera/CameraMovement2.h"

#include <cmath>

#include "client/battle/camera/MainCameraController.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIManager.h"
#include "platform/input/Input.h"
#include "platform/math/FloatMath.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace Client {

namespace {

constexpr float ZeroVectorSqr = 1e-10f;

// Where the ray meets the ground plane y = 0 in front of its origin.
std::optional<Platform::Vector3> GroundPoint(const Platform::Ray& ray) {
    // A ray almost parallel to the ground would make the division below blow up.
    if (std::fabs(ray.Direction.y) < 1e-6f)
        return std::nullopt;
    // With the origin at height 20 and a direction y of -0.5 the distance is 40. A negative result
    // means the plane lies behind the origin.
    const float distance = -ray.Origin.y / ray.Direction.y;
    if (distance <= 0.0f)
        return std::nullopt;
    return ray.GetPoint(distance);
}

}  // namespace

bool IsTouchOnSelectedElement(Platform::Vector2 point) {
    auto selected = UIManager::Instance()->SelectedElement();
    // A view no longer shown holds no touch: the set-up bar's Start, pressed last and hidden as
    // the war starts, would otherwise keep the camera still through the whole war.
    if (!selected || selected->Node() == nullptr || !selected->Node()->ActiveInHierarchy())
        return false;
    auto rect = Platform::RectTransform::Of(*selected->Node());
    return rect && Platform::RectTransform::RectangleContainsScreenPoint(*rect, point);
}

CameraMovement2::CameraMovement2() : Platform::Component(Platform::ComponentUpdates::Update) {}
CameraMovement2::~CameraMovement2() = default;

const Platform::SerializedMembers<CameraMovement2>& CameraMovement2::Serialized() {
    using M = Platform::SerializedMembers<CameraMovement2>;
    static const M members{
        M::Member<&CameraMovement2::cameraTransform_>("_cameraTransform"),
        M::Member<&CameraMovement2::camera_>("_camera"),
        M::Member<&CameraMovement2::autoDragClampSpeed_>("_autoDragClampSpeed"),
        M::Member<&CameraMovement2::autoDragTimeMax_>("_autoDragTimeMax"),
    };
    return members;
}

ZoomService* CameraMovement2::Zoom() {
    // Looked up on first use and then kept for the life of the component.
    if (!zoomService_)
        zoomService_ = ServiceLocator::Instance().GetInstance<ZoomService>();
    return zoomService_.get();
}

Platform::Vector3 CameraMovement2::CameraPosition() const {
    auto* rig = cameraTransform_.Get();
    return rig != nullptr ? rig->GetTransform().Position() : Platform::Vector3{};
}

void CameraMovement2::SetCameraPosition(Platform::Vector3 position) {
    auto* rig = cameraTransform_.Get();
    if (rig == nullptr)
        return;
    if (currentBounds_) {
        const auto& b = *currentBounds_;
        // The bounds are a flat rectangle seen from above, so its y and height stand for world z.
        // With x = -10 and width = 30 the rig stays between -10 and 20. Without bounds the
        // position is taken as given, height included.
        position.x = Platform::FloatMath::Clamp(position.x, b.x, b.x + b.width);
        position.z = Platform::FloatMath::Clamp(position.z, b.y, b.y + b.height);
        position.y = rig->GetTransform().Position().y;
    }
    rig->GetTransform().SetPosition(position);
}

void CameraMovement2::Drag(Platform::Vector3 delta) {
    SetCameraPosition(CameraPosition() - delta);
    // Listeners get the delta that was asked for, even when the bounds held the rig back.
    if (delta.SqrMagnitude() >= ZeroVectorSqr)
        OnDrag.Raise(delta);
}

Platform::Vector3 CameraMovement2::GetPlaneDelta(Platform::Vector2 from, Platform::Vector2 to) const {
    auto camera = camera_.lock();
    if (!camera)
        return {};
    // Both rays are cast from the camera's present place, so the difference comes from the finger
    // alone. The rig must not move between the two casts.
    const auto oldPoint = GroundPoint(camera->ScreenPointToRay(Platform::Vector3{from.x, from.y, 0.0f}));
    const auto newPoint = GroundPoint(camera->ScreenPointToRay(Platform::Vector3{to.x, to.y, 0.0f}));
    if (!oldPoint || !newPoint)
        return {};
    return *newPoint - *oldPoint;
}

void CameraMovement2::Update() {
    if (CurrentCameraScreen() != ScreenIdentifier::Game || isBlocked_)
        return;
    HandleTouches();
    if (!autoDrag_)
        return;
    // Despite its name this is the time left, counting down from autoDragTimeMax_, not a point in
    // time.
    autoDragEndTime_ -= Platform::Time::DeltaTime();
    if (autoDragEndTime_ < 0.0f) {
        autoDrag_ = false;
        return;
    }
    // The strength falls in a straight line: with a maximum of 2 seconds and 0.5 left, this frame
    // moves by a quarter of lastDelta_.
    Drag(lastDelta_ * (autoDragEndTime_ / autoDragTimeMax_));
}

void CameraMovement2::HandleTouches() {
    auto input = Platform::Input::Current();
    const int32_t count = input->TouchCount();
    if (count == 0) {
        isDragging_ = false;
        return;
    }
    if (count > 1)
        return;
    // A single touch stops the slide at once, even one that lands on a selected UI element and
    // starts no drag.
    autoDrag_ = false;
    const auto touch = input->GetTouch(0);
    if (touch.Phase == Platform::TouchPhase::Began && !IsTouchOnSelectedElement(touch.Position)) {
        isDragging_ = true;
        oldPosition_ = touch.Position;
        isDragThresholdDone_ = false;
        lastDelta_ = {};
    }
    if (!isDragging_ || Zoom()->IsZooming())
        return;
    switch (touch.Phase) {
        case Platform::TouchPhase::Moved:
        case Platform::TouchPhase::Stationary: {
            if (!isDragThresholdDone_) {
                // The limit is squared: 7 pixels of travel give 49 and are still ignored, 8 give
                // 64 and begin the drag. Moving oldPosition_ up to the finger here keeps the view
                // from jumping by the distance already covered.
                if ((touch.Position - oldPosition_).SqrMagnitude() > DragThresholdSqr) {
                    oldPosition_ = touch.Position;
                    isDragThresholdDone_ = true;
                }
                return;
            }
            const auto delta = GetPlaneDelta(oldPosition_, touch.Position);
            lastDelta_ = delta;
            oldPosition_ = touch.Position;
            Drag(delta);
            return;
        }
        case Platform::TouchPhase::Ended:
        case Platform::TouchPhase::Canceled: {
            auto delta = GetPlaneDelta(oldPosition_, touch.Position);
            // Caps the length in world units but keeps the direction: with a cap of 1, a final
            // delta 3 units long becomes 1 unit the same way.
            if (delta.Magnitude() > autoDragClampSpeed_)
                delta = delta.Normalized() * autoDragClampSpeed_;
            lastDelta_ = delta;
            autoDrag_ = true;
            autoDragEndTime_ = autoDragTimeMax_;
            isDragging_ = false;
            return;
        }
        case Platform::TouchPhase::Began:
            return;
    }
}

}  // namespace Client
