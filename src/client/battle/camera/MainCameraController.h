#pragma once
// The battle camera: applies the camera settings of a mode or screen, follows the game state
// to its camera target, switches the camera off while a screen or window covers the field,
// and converts between the screen and the world for views and UI.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/core/events/BusEvents.h"
#include "client/config/settings/CameraSettings.h"
#include "client/core/AnalyticsOverlayMetadata.h"
#include "client/core/SceneSingleton.h"
#include "client/core/events/EventGameStateChanged.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Ray.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "records/modes/BattleMode.h"

namespace Battle {
class EventWarManagerWarEnded;
struct BattleResult;
}  // namespace Battle

namespace Client {

class AbstractCameraZoom;
class CameraLerp;
class CameraMovement2;
class CameraShake;
class MainCameraControllerZoomSwitcher;
class UIManager;
class UIOverlayWindowBase;

class MainCameraController final : public SceneSingleton<MainCameraController> {
public:
    static constexpr SceneSingletonResourcePath ResourcePathMarker{"Battle/CameraRig"};

    MainCameraController();
    ~MainCameraController() override;

    // Selects the item of the key and copies its targets into the lerp; an unknown key fails
    // and keeps the selection.
    void SetCameraTargets(const CameraKeyPtr& key);
    void SetCameraLerpTarget(CameraTarget target);
    // The drag bounds of the selected settings for the current battle mode.
    void SetBounds(bool isZoom);
    void SetCameraMoveEnabled(bool enabled);
    // The controller's own permission; the enable rule is applied again.
    void SetCameraEnabled(bool enabled);
    void SetCameraEnabledInternal(bool enabled);
    bool IsCameraOn() const;

    float Fov() const;
    void SetFov(float fov);
    Platform::Ray GetRay(Platform::Vector3 screenPoint) const;
    Platform::Vector3 GetWorldToScreenPoint(Platform::Vector3 worldPoint) const;
    float GetDistanceTo(const Platform::Transform& transform) const;
    void Shake(float durationSec, Platform::Vector3 strength,
               std::shared_ptr<const Platform::AnimationCurve> ease = nullptr);
    // A copy of the camera object at the camera's world position and rotation.
    Platform::SceneNode& Duplicate() const;
    void DisableCameraMovement();
    void DisableCameraMovement(Battle::BattleResult result);

    AbstractCameraZoom* CameraZoom() const;
    CameraMovement2* CameraMovement() const;
    CameraLerp* Lerp() const;
    Platform::SceneNode* AlignTransform() const { return alignTarget_.Get(); }
    Platform::SceneNode* ShakeTransform() const { return shakeTransform_.Get(); }
    std::shared_ptr<CameraSettingsItem> CurrentSettings() const { return currentSettings_.lock(); }
    // The screen shown now, as the screen switches announced it.
    ScreenIdentifier CurrentScreen() const { return currentScreen_; }

    std::weak_ptr<Platform::Camera> mainCamera_;
    std::weak_ptr<CameraLerp> cameraLerp_;
    std::weak_ptr<CameraMovement2> cameraMovement_;
    std::weak_ptr<MainCameraControllerZoomSwitcher> cameraZoom_;
    std::weak_ptr<CameraShake> cameraShake_;
    Platform::NodeHandle alignTarget_;
    Platform::NodeHandle shakeTransform_;
    static const Platform::SerializedMembers<MainCameraController>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    ICameraSettings& Settings();
    void ApplyCameraEnabled();
    void Unsubscribe();
    void OnScreenSwitched(EventScreenSwitched& event);
    void OnGameStateChanged(EventGameStateChanged& event);
    void OnCameraLerp(EventCameraLerp& event);
    void OnWarEnded(Battle::EventWarManagerWarEnded& event);

    std::shared_ptr<ICameraSettings> cameraSettings_;
    std::weak_ptr<CameraSettingsItem> currentSettings_;
    bool isCameraEnabled_ = true;
    ScreenIdentifier currentScreen_ = ScreenIdentifier::Menu;
    bool subscribed_ = false;
    std::weak_ptr<UIManager> ui_;
    std::optional<uint64_t> windowOpened_;
    std::optional<uint64_t> windowClosed_;
};

// The screen the camera rig knows; Menu without a controller.
ScreenIdentifier CurrentCameraScreen();

}  // namespace Client

EMBER_TYPE_NAME(Client::MainCameraController, "Client.MainCameraController")
