#include "client/startup/DependenciesSettings.h"

#include <functional>
#include <memory>

#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/startup/EntryPoint2.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "platform/resources/ResourceTypes.h"

namespace Client::Entry {

void RegisterAssetTypes() {
    RegisterSettingsAssetTypes();
    RegisterShopAssetTypes();
    // The lobby scene's own components.
    Platform::ResourceTypes::Register<CoreCanvas>();
    Platform::ResourceTypes::Register<Startup::EntryPoint2>();
}

void RegisterCameraSettings(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator.Register<ICameraSettings>(std::function<std::shared_ptr<ICameraSettings>()>(&CameraSettings::Create));
}

}  // namespace Client::Entry
