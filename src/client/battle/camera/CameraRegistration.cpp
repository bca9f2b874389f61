/*
 * Makes the concrete camera components known to ResourceTypes in a single pass, however often and
 * from whichever thread it is asked to. AbstractCameraZoom has pure virtual methods and is not in
 * the list; its two concrete kinds are.
 */
#include "client/battle/camera/CameraRegistration.h"

#include <mutex>

#include "client/battle/camera/CameraGameState.h"
#include "client/battle/camera/CameraLerp.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraProportionalAspectFov.h"
#include "client/battle/camera/CameraShake.h"
#include "client/battle/camera/CameraZoom.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/camera/MainCameraControllerZoomSwitcher.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterCameraTypes() {
    static std::once_flag once;
    // Callers arriving during the first run wait until the list is finished. If a registration
    // throws, the flag stays unset and the next call starts again from the top.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<CameraLerp>();
        ResourceTypes::Register<CameraMovement2>();
        ResourceTypes::Register<CameraMovement>();
        ResourceTypes::Register<CameraShake>();
        ResourceTypes::Register<CameraGameState>();
        ResourceTypes::Register<CameraZoom>();
        ResourceTypes::Register<CameraZoomDiscrete>();
        ResourceTypes::Register<MainCameraControllerZoomSwitcher>();
        ResourceTypes::Register<CameraProportionalAspectFov>();
        ResourceTypes::Register<CameraProportionalAspectFovManual>();
        ResourceTypes::Register<MainCameraController>();
    });
}

}  // namespace Client
