#include "client/startup/DependenciesSettings.h"

#include <functional>
#include <memory>

#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"

namespace Client::Entry {

void RegisterAssetTypes() {
    RegisterSettingsAssetTypes();
    RegisterShopAssetTypes();
}

void RegisterCameraSettings(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator.Register<ICameraSettings>(std::function<std::shared_ptr<ICameraSettings>()>(&CameraSettings::Create));
}

}  // namespace Client::Entry
