#pragma once

namespace Client {

// Registers the camera rig's component types with the template reader (once).
void RegisterCameraTypes();

}  // namespace Client
