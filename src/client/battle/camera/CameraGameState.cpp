/*
 * Holds two separate camera components. The first is driven by events: it listens on the service
 * bus and switches its camera with each game state change it hears. The second polls touch input
 * each frame, turns the finger's travel into a move of the rig, then clamps the rig into its box.
 * They share no state.
 */
#include "client/battle/camera/CameraGameState.h"

#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "platform/input/Input.h"
#include "platform/math/FloatMath.h"
#include "platform/render/Screen.h"

namespace Client {

CameraGameState::~CameraGameState() {
    // Covers destruction without OnDestroy: the bus was handed this object's address, so a
    // subscription must not outlive it. The flag keeps the two paths from unsubscribing twice.
    if (subscribed_)
        ServiceBus::Instance().Unsubscribe<EventGameStateChanged>(this, &CameraGameState::OnGameStateChanged);
}

const Platform::SerializedMembers<CameraGameState>& CameraGameState::Serialized() {
    using M = Platform::SerializedMembers<CameraGameState>;
    static const M members{M::Member<&CameraGameState::camera_>("_camera")};
    return members;
}

void CameraGameState::OnCreate() {
    ServiceBus::Instance().Subscribe<EventGameStateChanged>(this, &CameraGameState::OnGameStateChanged);
    subscribed_ = true;
}

void CameraGameState::OnDestroy() {
    if (!subscribed_)
        return;
    ServiceBus::Instance().Unsubscribe<EventGameStateChanged>(this, &CameraGameState::OnGameStateChanged);
    subscribed_ = false;
}

void CameraGameState::OnGameStateChanged(EventGameStateChanged& event) {
    // The camera is held weakly, so an event that arrives after it is gone does nothing.
    if (auto camera = camera_.lock())
        camera->SetEnabled(event.CurrentGameState() == GameState::Menu);
}

CameraMovement::CameraMovement() : Platform::Component(Platform::ComponentUpdates::Update) {}
CameraMovement::~CameraMovement() = default;

const Platform::SerializedMembers<CameraMovement>& CameraMovement::Serialized() {
    using M = Platform::SerializedMembers<CameraMovement>;
    static const M members{
        M::Member<&CameraMovement::cameraTransform_>("_cameraTransform"),
        M::Member<&CameraMovement::camera_>("_camera"),
        M::Member<&CameraMovement::positionMin_>("_positionMin"),
        M::Member<&CameraMovement::positionMax_>("_positionMax"),
    };
    return members;
}

void CameraMovement::Update() {
    if (CurrentCameraScreen() != ScreenIdentifier::Game || isBlocked_)
        return;
    auto* rig = cameraTransform_.Get();
    auto camera = camera_.lock();
    if (rig == nullptr || !camera)
        return;
    auto input = Platform::Input::Current();
    if (input->TouchCount() != 1 || ServiceLocator::Instance().GetInstance<ZoomService>()->IsZooming()) {
        // Forgetting the finger here makes the next single touch start afresh, so the view does
        // not jump by the distance covered during a pinch or a zoom.
        fingerId_ = -1;
        return;
    }
    const auto touch = input->GetTouch(0);
    // A changed finger id counts as a new touch even without a Began phase, as when one of two
    // fingers is lifted.
    if (touch.Phase == Platform::TouchPhase::Began || touch.FingerId != fingerId_) {
        fingerId_ = touch.FingerId;
        touchStart_ = touch.Position;
        isMovementAllowed_ = !IsTouchOnSelectedElement(touch.Position);
    }
    auto& transform = rig->GetTransform();
    if (isMovementAllowed_ && touch.FingerId == fingerId_) {
        const float height = camera->Node()->GetTransform().Position().y;
        const float width = static_cast<float>(Platform::Screen::Width());
        const auto& cameraTransform = camera->Node()->GetTransform();
        auto forward = cameraTransform.Forward();
        // Flattening forward keeps a vertical swipe from changing the rig's height.
        forward.y = 0.0f;
        forward = forward.Normalized();
        const auto s = touchStart_;
        const auto e = touch.Position;
        // Both axes divide by the screen width, so a pixel is worth the same either way. At height
        // 10 on a screen 1000 wide, a finger moving 100 pixels left shifts the rig 2 * 10 * 100 /
        // 1000 = 2 units along the camera's right.
        const auto move = cameraTransform.Right() * (2.0f * height * (s.x - e.x) / width) +
                          forward * (2.0f * height * (s.y - e.y) / width);
        if (move.SqrMagnitude() >= 1e-10f)
            transform.SetPosition(transform.Position() + move);
        // Restarting from the current point makes each frame's move an increment, not the whole
        // drag again.
        touchStart_ = e;
    }
    auto position = transform.Position();
    position.x = Platform::FloatMath::Clamp(position.x, positionMin_.x, positionMax_.x);
    position.y = Platform::FloatMath::Clamp(position.y, positionMin_.y, positionMax_.y);
    position.z = Platform::FloatMath::Clamp(position.z, positionMin_.z, positionMax_.z);
    transform.SetPosition(position);
}

}  // namespace Client
