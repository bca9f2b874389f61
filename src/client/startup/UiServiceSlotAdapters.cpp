#include "client/startup/UiServiceSlotAdapters.h"

#include "base/Exceptions.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "platform/SceneNode.h"

namespace Client::Startup {

BundleSpritesFromService::~BundleSpritesFromService() = default;

std::shared_ptr<const Platform::Sprite> BundleSpritesFromService::LoadSprite(
    const Model::Configs::ResourceBundleSpriteConfig* config) {
    // The slot answers a missing row with nothing, where the service refuses it.
    if (config == nullptr) return nullptr;
    return ServiceLocator::Instance().GetInstance<BundlesSpriteService>()->LoadSprite(config);
}

MainCameraFromController::~MainCameraFromController() = default;

namespace {

MainCameraController& Controller() {
    auto* controller = MainCameraController::Instance();
    if (controller == nullptr) throw Ember::InvalidOperationException("No main camera controller");
    return *controller;
}

}  // namespace

Platform::Vector3 MainCameraFromController::AlignForward() const {
    const auto* align = Controller().AlignTransform();
    if (align == nullptr) throw Ember::InvalidOperationException("The main camera controller has no align target");
    return align->GetTransform().Forward();
}

Platform::Vector2 MainCameraFromController::WorldToScreenPoint(Platform::Vector3 position) const {
    const Platform::Vector3 screen = Controller().GetWorldToScreenPoint(position);
    return {screen.x, screen.y};
}

BattleCameraRayFromController::~BattleCameraRayFromController() = default;

std::optional<Platform::Ray> BattleCameraRayFromController::GetRay(Platform::Vector3 screenPoint) const {
    // Asking for the instance would load the rig; a card dragged before it exists gets no ray.
    if (!MainCameraController::HasInstance()) return std::nullopt;
    return MainCameraController::Instance()->GetRay(screenPoint);
}

void InstallUiServiceSlots() {
    IBundleSprites::Install(std::make_shared<BundleSpritesFromService>());
    IMainCameraSource::Install(std::make_shared<MainCameraFromController>());
    BattleCameraRay::Install(std::make_shared<BattleCameraRayFromController>());
}

}  // namespace Client::Startup
