#pragma once
// Keeps a second camera on only in the lobby state.

#include <memory>

#include "base/TypeName.h"
#include "client/core/events/EventGameStateChanged.h"
#include "platform/Component.h"
#include "platform/camera/Camera.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class CameraGameState final : public Platform::Component {
public:
    ~CameraGameState() override;

    std::weak_ptr<Platform::Camera> camera_;
    static const Platform::SerializedMembers<CameraGameState>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(EventGameStateChanged& event);
    bool subscribed_ = false;
};

// The older drag: the view moves with one finger in proportion to the camera's height, and
// the rig stays inside a fixed box.
class CameraMovement final : public Platform::Component {
public:
    CameraMovement();
    ~CameraMovement() override;

    bool IsBlocked() const { return isBlocked_; }
    void SetIsBlocked(bool blocked) { isBlocked_ = blocked; }

    Platform::NodeHandle cameraTransform_;
    std::weak_ptr<Platform::Camera> camera_;
    Platform::Vector3 positionMin_{-11.85f, 0.0f, -40.0f};
    Platform::Vector3 positionMax_{35.0f, 35.0f, 0.0f};
    static const Platform::SerializedMembers<CameraMovement>& Serialized();

protected:
    void Update() override;

private:
    bool isBlocked_ = false;
    bool isMovementAllowed_ = false;
    Platform::Vector2 touchStart_;
    int32_t fingerId_ = -1;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CameraGameState, "Client.CameraGameState")
EMBER_TYPE_NAME(Client::CameraMovement, "Client.CameraMovement")
