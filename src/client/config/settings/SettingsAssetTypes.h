#pragma once

namespace Client {

// Registers every settings asset and settings component type with the resource store, and
// the bundle of the bundled ones; calling it again changes nothing.
void RegisterSettingsAssetTypes();

}  // namespace Client
