/*
 * Moves a camera to the placement configured for a hero. The constructor records the camera's
 * starting placement, PlacementFor picks the settings' values or that start and adds the safe
 * area's tilt, and Instant or Lerp applies the result. The camera is held weakly, so both do
 * nothing once it is gone, as they do for a null hero.
 */
#include "client/ui/framework/CameraHeroInfoController.h"

#include "client/config/settings/CameraHeroInfoSettings.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "config/battle/HeroConfig.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "platform/math/FloatMath.h"
#include "platform/tween/Tween.h"

namespace Client {
namespace {

// Wraps each angle into one turn, so -30 becomes 330 and 370 becomes 10.
Platform::Vector3 Normalized360(Platform::Vector3 angles) {
    return {Platform::FloatMath::Repeat(angles.x, 360.0f), Platform::FloatMath::Repeat(angles.y, 360.0f),
            Platform::FloatMath::Repeat(angles.z, 360.0f)};
}

}  // namespace

CameraHeroInfoController::CameraHeroInfoController(std::weak_ptr<Platform::Camera> camera,
                                                   std::weak_ptr<SetCanvasBoundsIOS> safeZone,
                                                   std::shared_ptr<const CameraHeroInfoSettings> settings)
    : camera_(std::move(camera)), safeZone_(std::move(safeZone)), cameraHeroInfoSettings_(std::move(settings)) {
    // Without a camera or its node the defaults keep their initial values, with a field of view of
    // 60.
    if (auto cam = camera_.lock(); cam && cam->Node() != nullptr) {
        auto& transform = cam->Node()->GetTransform();
        defaultCameraPosition_ = transform.LocalPosition();
        defaultCameraRotation_ = Normalized360(transform.EulerAngles());
        defaultCameraFov_ = cam->FieldOfView();
    }
}

CameraHeroInfoController::~CameraHeroInfoController() {
    if (auto cam = camera_.lock(); cam && cam->Node() != nullptr) Platform::Tween::Kill(*cam->Node());
}

CameraHeroInfoController::Placement CameraHeroInfoController::PlacementFor(const Model::Configs::HeroConfig& hero) const {
    Placement placement{defaultCameraPosition_, defaultCameraRotation_, defaultCameraFov_};
    if (cameraHeroInfoSettings_) {
        const auto& info = cameraHeroInfoSettings_->Get(hero.Key());
        placement = {info.Position, info.Rotation, info.Fov};
    }
    if (auto safeZone = safeZone_.lock()) {
        const auto rect = safeZone->GetNewRect();
        // The rect is in fractions of the screen. If its top edge is at 0.95, the tilt is 0.05 *
        // -40 = -2 degrees; a top edge at 1 adds nothing.
        placement.Rotation.x += (1.0f - (rect.y + rect.height)) * SafeZoneTilt;
    }
    return placement;
}

void CameraHeroInfoController::Instant(const Model::Configs::HeroConfig* hero) {
    auto cam = camera_.lock();
    if (hero == nullptr || !cam || cam->Node() == nullptr) return;
    const auto placement = PlacementFor(*hero);
    auto& transform = cam->Node()->GetTransform();
    transform.SetLocalPosition(placement.Position);
    transform.SetLocalEulerAngles(placement.Rotation);
    cam->SetFieldOfView(placement.Fov);
}

void CameraHeroInfoController::Lerp(const Model::Configs::HeroConfig* hero) {
    auto cam = camera_.lock();
    if (hero == nullptr || !cam || cam->Node() == nullptr) return;
    const auto placement = PlacementFor(*hero);
    auto& node = *cam->Node();
    // Ends an earlier move first, or two tweens would drive the same node towards different
    // heroes.
    Platform::Tween::Kill(node);
    const float time = cameraHeroInfoSettings_ ? cameraHeroInfoSettings_->LerpTimeSec : 0.5f;
    Platform::Tween::LocalMove(node.GetTransform(), placement.Position, time);
    Platform::Tween::Rotate(node.GetTransform(), placement.Rotation, time);
    // The callbacks hold the camera weakly, so a running tween does not keep it alive.
    std::weak_ptr<Platform::Camera> weak = cam;
    Platform::Tween::To(
        [weak] {
            auto c = weak.lock();
            return c ? c->FieldOfView() : 0.0f;
        },
        [weak](float fov) {
            if (auto c = weak.lock()) c->SetFieldOfView(fov);
        },
        placement.Fov, time)
        .SetLink(node);
}

}  // namespace Client
