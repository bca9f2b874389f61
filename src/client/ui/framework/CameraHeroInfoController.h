#pragma once
// Places the hero window's camera for a hero, at once or over the settings' time. Lives with
// its owner; stops its camera's tweens when it goes.

#include <memory>

#include "platform/math/Vector3.h"

namespace Model::Configs {
class HeroConfig;
}
namespace Platform {
class Camera;
}

namespace Client {

class CameraHeroInfoSettings;
struct CameraTransformInfo;
class SetCanvasBoundsIOS;

class CameraHeroInfoController {
public:
    // Safe zone and settings may be absent.
    CameraHeroInfoController(std::weak_ptr<Platform::Camera> camera, std::weak_ptr<SetCanvasBoundsIOS> safeZone,
                             std::shared_ptr<const CameraHeroInfoSettings> settings);
    ~CameraHeroInfoController();
    CameraHeroInfoController(const CameraHeroInfoController&) = delete;
    CameraHeroInfoController& operator=(const CameraHeroInfoController&) = delete;

    void Instant(const Model::Configs::HeroConfig* hero);
    void Lerp(const Model::Configs::HeroConfig* hero);

    Platform::Vector3 DefaultCameraPosition() const { return defaultCameraPosition_; }
    Platform::Vector3 DefaultCameraRotation() const { return defaultCameraRotation_; }
    float DefaultCameraFov() const { return defaultCameraFov_; }

    // Degrees the safe area's cut-off top adds to the X angle, per unit of screen height.
    static constexpr float SafeZoneTilt = -40.0f;

private:
    struct Placement {
        Platform::Vector3 Position;
        Platform::Vector3 Rotation;
        float Fov = 0.0f;
    };
    Placement PlacementFor(const Model::Configs::HeroConfig& hero) const;

    std::weak_ptr<Platform::Camera> camera_;
    std::weak_ptr<SetCanvasBoundsIOS> safeZone_;
    std::shared_ptr<const CameraHeroInfoSettings> cameraHeroInfoSettings_;
    Platform::Vector3 defaultCameraPosition_;
    Platform::Vector3 defaultCameraRotation_;
    float defaultCameraFov_ = 60.0f;
};

}  // namespace Client
