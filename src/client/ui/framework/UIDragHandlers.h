/*
 * Declares two independent drag components. One keeps the last step for polling and also raises
 * it; the other turns each step into a move on a plane and reports it through events. That plane
 * is a snapshot taken by Initialize, which runs on every enable, so a root or normal set later
 * counts only after another Initialize, whereas a new camera is used from the next cast on.
 */
#pragma once
// Drags on a UI surface turned into resolution-scaled deltas (polled or raised), and drags
// turned into moves on a 3D plane seen through a camera.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"

namespace Platform {
class Camera;
class SceneNode;
}  // namespace Platform

namespace Client {

// A poller reads the step as InputValue minus InputValuePrev; the first is the raw pointer
// position, and the second is that position less the scaled delta.
class UIDragHandlerDelta : public Platform::Component,
                           public Platform::IDragHandler,
                           public Platform::IBeginDragHandler,
                           public Platform::IEndDragHandler,
                           public Platform::IPointerDownHandler {
public:
    using BeginDragDelegate = UIEvent<Platform::Vector2>;
    using DragDelegate = UIEvent<Platform::Vector2, Platform::Vector2>;
    // Declared beside the others; nothing raises one.
    using EndDragDelegate = UIEvent<Platform::Vector2>;

    UIDragHandlerDelta();
    ~UIDragHandlerDelta() override;

    void SetSensitivity(float sensitivity) { sensitivity1_ = sensitivity; }
    void SetReferenceResolution(Platform::Vector2 resolution) { referenceResolution_ = resolution; }

    Platform::Vector2 InputValue() const { return inputValue_; }
    Platform::Vector2 InputValuePrev() const { return inputValuePrev_; }
    // Empty until the first drag step, and afterwards the data of the latest one, even once the
    // drag has ended.
    const std::optional<Platform::PointerEventData>& PointerEventData() const { return pointerEventData_; }
    bool IsDragging() const { return isDragging_; }
    // Compares the squared length, so steps shorter than 0.00001 count as standing still.
    bool IsDontMoving() const { return (inputValue_ - inputValuePrev_).SqrMagnitude() < 1e-10f; }
    // The consumer took the step.
    void Reset() { inputValue_ = {}; }

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

    BeginDragDelegate BeginDrag;
    // Carries the raw pointer position first, then the scaled delta.
    DragDelegate Drag;

    static const Platform::SerializedMembers<UIDragHandlerDelta>& Serialized();

private:
    float sensitivity1_ = 1.0f;
    // Both components are divisors in OnDrag, so neither may be zero.
    Platform::Vector2 referenceResolution_{1920.0f, 1080.0f};
    Platform::Vector2 inputValue_;
    Platform::Vector2 inputValuePrev_;
    std::optional<Platform::PointerEventData> pointerEventData_;
    bool isDragging_ = false;
};

// A plane by its unit normal and distance: points p with normal . p + distance = 0.
struct DragPlane {
    Platform::Vector3 Normal;
    float Distance = 0.0f;
};

// Leaving the surface suspends the moves of a drag without ending it; entering again or beginning
// a new drag resumes them.
class UIDragHandlerPlane : public Platform::Component,
                           public Platform::IDragHandler,
                           public Platform::IBeginDragHandler,
                           public Platform::IEndDragHandler,
                           public Platform::IPointerExitHandler,
                           public Platform::IPointerEnterHandler {
public:
    UIDragHandlerPlane();
    ~UIDragHandlerPlane() override;

    void SetRootPlaneTransform(Platform::SceneNode* root);
    void SetNormal(Platform::Vector3 normal) { normal_ = normal; }
    void SetCamera(const std::shared_ptr<Platform::Camera>& camera) { camera_ = camera; }
    // Reads the root's position at the time of the call, so a root that moves later does not take
    // the plane along until this runs again.
    void Initialize();

    const DragPlane& Plane() const { return plane_; }
    Platform::Vector2 PreviousPosition() const { return previousPosition_; }
    bool IsPointerLost() const { return isPointerLost_; }

    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;
    void OnPointerExit(Platform::PointerEventData& data) override;
    void OnPointerEnter(Platform::PointerEventData& data) override;

    UIEvent<Platform::Vector2> DragStarted;
    // Raised only if both the previous and the current pointer position hit the plane.
    UIEvent<Platform::Vector2> Drag;
    // Raised at the end of a drag even if the pointer was lost, so listeners can pair it with
    // DragStarted.
    UIEvent<Platform::Vector2> DragEnded;

    static const Platform::SerializedMembers<UIDragHandlerPlane>& Serialized();

protected:
    void OnEnable() override { Initialize(); }

private:
    std::optional<Platform::Vector3> Hit(Platform::Vector2 screenPoint) const;

    // With no live root the plane passes through the world origin.
    Platform::NodeHandle rootPlaneTransform_;
    // Need not be of unit length, since Initialize normalizes a copy and leaves this value as it
    // was set.
    Platform::Vector3 normal_{0.0f, 1.0f, 0.0f};
    std::weak_ptr<Platform::Camera> camera_;
    DragPlane plane_;
    bool isPointerLost_ = false;
    // A screen position, not a point on the plane; it is cast anew at each step.
    Platform::Vector2 previousPosition_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIDragHandlerDelta, "Client.UIDragHandlerDelta")
EMBER_TYPE_NAME(Client::UIDragHandlerPlane, "Client.UIDragHandlerPlane")
