#include "modes/bramble_siege/view/ScreenOverlay.h"

#include "platform/camera/Camera.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege {

void ScreenOverlay::Place(Platform::SceneNode& node, Platform::Vector3 worldPoint) {
    if (node.Parent() == nullptr) {
        return;
    }
    auto camera = camera_.lock();
    if (!camera) {
        camera = Platform::Camera::Main();
        camera_ = camera;
    }
    const auto parent = Platform::RectTransform::Of(*node.Parent());
    if (!camera || !parent) {
        return;
    }
    const Platform::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    Platform::Vector2 local;
    if (Platform::RectTransform::ScreenPointToLocalPoint(*parent, {screen.x, screen.y}, nullptr, local)) {
        node.GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
    }
}

}  // namespace BrambleSiege
