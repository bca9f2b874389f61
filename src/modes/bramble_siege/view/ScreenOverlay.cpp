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
        // A rect transform writes its node's local position from its anchored position, so the
        // point goes there too, or the next placement puts the label back at its anchors.
        if (auto rect = Platform::RectTransform::Of(node)) {
            const Platform::Rect area = parent->GetRect();
            const Platform::Vector2 anchorMin = rect->AnchorMin();
            const Platform::Vector2 anchorMax = rect->AnchorMax();
            const Platform::Vector2 pivot = rect->Pivot();
            const float anchorX = area.x + area.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
            const float anchorY = area.y + area.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
            rect->SetAnchoredPosition({local.x - anchorX, local.y - anchorY});
        }
    }
}

}  // namespace BrambleSiege
