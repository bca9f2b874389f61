#pragma once
// The composition root's rows over the settings assets, kept in their own unit: the settings
// headers and the network readers cannot share one.

#include "services/IServiceLocator.h"

namespace Client::Entry {

// The asset types of the settings, the shop and the lobby scene; once per process.
void RegisterAssetTypes();
// ICameraSettings: an instance of the template "Configuration/CameraSettings".
void RegisterCameraSettings(Meta::Core::ServiceLocation::IServiceLocator& locator);
// The location manager with its component types, and the battle's view of the location skins.
void RegisterLocationManager(Meta::Core::ServiceLocation::IServiceLocator& locator);
// The battle's shared data documents: the settings asset that holds them as text assets.
void RegisterBattleConfigManager(Meta::Core::ServiceLocation::IServiceLocator& locator);

}  // namespace Client::Entry
