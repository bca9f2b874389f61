/*
 * Passes location switches to the location manager in the locator and camera targets to the
 * scene's main camera controller. Both targets are looked up on each call, so neither is held
 * here.
 */
#include "client/startup/BattleServiceDoors.h"

#include "client/battle/camera/MainCameraController.h"
#include "client/battle/locations/LocationManager.h"

namespace Client::Startup {

LocationSwitchFromManager::~LocationSwitchFromManager() = default;

void LocationSwitchFromManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

// Initialize must have run first, as the locator pointer is null until then. The mode and the
// callback go on unchanged.
void LocationSwitchFromManager::SwitchLocation(Meta::Modes::BattleMode mode,
                                               const std::function<void()>& onLocationChanged) {
    locator_->GetInstance<LocationManager>()->SwitchLocation(mode, onLocationChanged);
}

CameraTargetsFromController::~CameraTargetsFromController() = default;

void CameraTargetsFromController::SetCameraTargets(const std::shared_ptr<const CameraSettingsKey>& key) {
    // No rig in the scene: the camera stays as it is.
    if (auto* controller = MainCameraController::Instance()) {
        controller->SetCameraTargets(key);
    }
}

}  // namespace Client::Startup
