#pragma once
// The pinch zoom behaviours of the battle camera: a continuous slide along the view down to a
// lowest height, and a two-step zoom between a near and a far position.

#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Client {

class MainCameraController;

// Listens to the pinches of the zoom service while enabled.
class AbstractCameraZoom : public Platform::Component {
public:
    ~AbstractCameraZoom() override;

    virtual void ResetZoom() = 0;
    virtual bool IsBlocked() const { return isBlocked_; }
    virtual void SetIsBlocked(bool blocked) { isBlocked_ = blocked; }
    virtual float CurrentZoom() const = 0;
    virtual void ZoomToValue(float value) = 0;
    // The pinch of this frame from the zoom service; 0 without a pinch.
    virtual void OnZoom(float zoomDelta) = 0;

protected:
    explicit AbstractCameraZoom(Platform::ComponentUpdates updates = Platform::ComponentUpdates::None)
        : Platform::Component(updates) {}
    void OnEnable() override;
    void OnDisable() override;
    // On the battle screen, a war running, not blocked.
    bool CanZoom() const;

private:
    bool isBlocked_ = false;
    Platform::HookHandle onZoom_;
};

class CameraZoom final : public AbstractCameraZoom {
public:
    CameraZoom();
    ~CameraZoom() override;

    void ResetZoom() override;
    float CurrentZoom() const override { return currentZoom_; }
    void ZoomToValue(float value) override;
    // Zooms to the current value plus the speed times the delta.
    void Zoom(float zoomDelta);
    void OnZoom(float zoomDelta) override { zoomInput_ = zoomDelta; }

    Platform::NodeHandle camera_;
    float zoomSpeed_ = 0.2f;
    float zoomOutMax_ = 26.0f;
    float minZoomY_ = 13.0f;
    static const Platform::SerializedMembers<CameraZoom>& Serialized();

protected:
    void Update() override;

private:
    float currentZoom_ = 0.0f;
    float zoomInput_ = 0.0f;
};

class CameraZoomDiscrete final : public AbstractCameraZoom {
public:
    CameraZoomDiscrete();
    ~CameraZoomDiscrete() override;

    // The far side at once; a running animation keeps running.
    void ResetZoom() override;
    float CurrentZoom() const override { return isForward_ ? 1.0f : 0.0f; }
    void ZoomToValue(float value) override { Animate(value > 0.0f, true); }
    // Switches the drag bounds of the controller to the zoomed or the normal rectangle.
    void SetBounds(bool isForward);
    bool IsAnimating() const { return tween_.IsActive(); }
    void OnZoom(float zoomDelta) override;

    Platform::NodeHandle camera_;
    float zoomValue_ = 26.0f;
    float zoomTime_ = 1.0f;
    float threshold_ = 0.5f;
    Platform::Ease easeType_ = Platform::Ease::OutQuad;
    static const Platform::SerializedMembers<CameraZoomDiscrete>& Serialized();

protected:
    void OnCreate() override;

private:
    void Animate(bool isForward, bool instant);
    void Place(float t) const;

    Platform::TweenHandle tween_;
    bool isForward_ = false;
    MainCameraController* controller_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AbstractCameraZoom, "Client.AbstractCameraZoom")
EMBER_TYPE_NAME(Client::CameraZoom, "Client.CameraZoom")
EMBER_TYPE_NAME(Client::CameraZoomDiscrete, "Client.CameraZoomDiscrete")
