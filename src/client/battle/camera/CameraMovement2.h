#pragma once
// Lets the player drag the battle view over the ground plane with one finger, with a short
// slide after a fling, inside the bounds of the current camera settings.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class ZoomService;

class CameraMovement2 final : public Platform::Component {
public:
    // Squared screen pixels a finger must travel before the view follows it.
    static constexpr float DragThresholdSqr = 50.0f;

    CameraMovement2();
    ~CameraMovement2() override;

    void SetBounds(std::optional<Platform::Rect> bounds) { currentBounds_ = bounds; }
    std::optional<Platform::Rect> Bounds() const { return currentBounds_; }
    // Places the rig, clamped into the bounds at its current height.
    void SetCameraPosition(Platform::Vector3 position);
    // Moves the rig against the delta (the ground follows the finger); a non-zero delta is
    // raised through OnDrag.
    void Drag(Platform::Vector3 delta);
    // The world delta between the ground points under two screen points; zero when either
    // ray misses the ground in front of the camera.
    Platform::Vector3 GetPlaneDelta(Platform::Vector2 from, Platform::Vector2 to) const;

    bool IsBlocked() const { return isBlocked_; }
    void SetIsBlocked(bool blocked) { isBlocked_ = blocked; }
    Platform::Vector3 CameraPosition() const;
    bool IsDragging() const { return isDragging_; }
    bool IsAutoDrag() const { return autoDrag_; }

    UIEvent<Platform::Vector3> OnDrag;

    Platform::NodeHandle cameraTransform_;
    std::weak_ptr<Platform::Camera> camera_;
    float autoDragClampSpeed_ = 1.0f;
    float autoDragTimeMax_ = 2.0f;
    static const Platform::SerializedMembers<CameraMovement2>& Serialized();

protected:
    void Update() override;

private:
    void HandleTouches();
    ZoomService* Zoom();

    std::optional<Platform::Rect> currentBounds_;
    bool isBlocked_ = false;
    bool isDragging_ = false;
    bool isDragThresholdDone_ = false;
    Platform::Vector2 oldPosition_;
    Platform::Vector3 lastDelta_;
    bool autoDrag_ = false;
    float autoDragEndTime_ = 0.0f;
    std::shared_ptr<ZoomService> zoomService_;
};

// Whether a touch that begins at the point is taken by the selected UI element: one is
// selected, shown and holds the point.
bool IsTouchOnSelectedElement(Platform::Vector2 point);

}  // namespace Client

EMBER_TYPE_NAME(Client::CameraMovement2, "Client.CameraMovement2")
