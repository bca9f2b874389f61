/*
 * Moves a UI node over a world point, through its own rectangle or else through its parent's local
 * coordinates.
 */
#include "modes/bramble_siege/view/ScreenOverlay.h"

#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege {

void ScreenOverlay::Place(Platform::SceneNode& node, Platform::Vector3 worldPoint) {
    if (node.Parent() == nullptr) {
        return;
    }
    // Held weakly: once the kept camera is destroyed, the next call takes the current main camera.
    auto camera = camera_.lock();
    if (!camera) {
        camera = Platform::Camera::Main();
        camera_ = camera;
    }
    if (!camera) {
        return;
    }
    const Platform::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    // When the node's own rectangle accepts the screen position, the parent conversion is not
    // needed.
    if (auto rect = Platform::RectTransform::Of(node); rect && rect->SetScreenPosition({screen.x, screen.y})) {
        return;
    }
    const auto parent = Platform::RectTransform::Of(*node.Parent());
    Platform::Vector2 local;
    if (parent && Platform::RectTransform::ScreenPointToLocalPoint(*parent, {screen.x, screen.y}, nullptr, local)) {
        node.GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
    }
}

}  // namespace BrambleSiege
