#pragma once
// The battle service client's doors to the 3D location and the camera rig, answered by the
// location manager of the locator and the main camera controller of the scene.

#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "client/battle/service/BattleServiceHooks.h"

namespace Client::Startup {

class LocationSwitchFromManager final : public IBattleLocationSwitch,
                                        public Meta::Core::ServiceLocation::IServiceLocation {
public:
    ~LocationSwitchFromManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void SwitchLocation(Meta::Modes::BattleMode mode, const std::function<void()>& onLocationChanged) override;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

class CameraTargetsFromController final : public IBattleCameraTargets {
public:
    ~CameraTargetsFromController() override;
    void SetCameraTargets(const std::shared_ptr<const CameraSettingsKey>& key) override;
};

}  // namespace Client::Startup

EMBER_TYPE_NAME(Client::Startup::LocationSwitchFromManager, "Client.Startup.LocationSwitchFromManager")
EMBER_TYPE_NAME(Client::Startup::CameraTargetsFromController, "Client.Startup.CameraTargetsFromController")
