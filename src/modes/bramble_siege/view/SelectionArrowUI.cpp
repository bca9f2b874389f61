/*
 * Stretches and turns a UI rectangle so that it reaches from a tower to a point. SetSource moves
 * the node to the tower, and SetEndPosition measures from wherever the node then stands, so the
 * source comes first.
 */
#include "modes/bramble_siege/view/SelectionArrowUI.h"

#include <algorithm>
#include <cmath>

#include "modes/bramble_siege/view/TowerPlacement.h"
#include "platform/SceneNode.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/RectTransform.h"

namespace BrambleSiege {

SelectionArrowUI::SelectionArrowUI() = default;
SelectionArrowUI::~SelectionArrowUI() = default;

void SelectionArrowUI::SetSource(const TowerPlacement* placement) {
    if (placement != nullptr && placement->Node() != nullptr && Node() != nullptr) {
        overlay_.Place(*Node(), placement->Node()->GetTransform().Position());
    }
}

void SelectionArrowUI::SetEndPosition(Platform::Vector2 localPoint) {
    if (Node() == nullptr) {
        return;
    }
    Platform::Transform& transform = Node()->GetTransform();
    const Platform::Vector3 position = transform.LocalPosition();
    // From (10, 10) to (13, 14) this is (3, 4): length 5, and an angle of acos(0.6), about 53
    // degrees.
    const Platform::Vector2 v{localPoint.x - position.x, localPoint.y - position.y};
    const float length = v.Magnitude();
    if (const auto rect = Platform::RectTransform::Of(*Node())) {
        rect->SetSizeDelta({length, rect->SizeDelta().y});
    }
    float angle = 0.0f;
    // A zero-length arrow has no direction; it keeps angle 0 and avoids the division.
    if (length >= 1e-15f) {
        // Rounding can carry the quotient just past 1, where acos gives NaN.
        const float cosine = std::clamp(v.x / length, -1.0f, 1.0f);
        angle = std::acos(cosine) * 57.29578f;
    }
    // Past 90 degrees the art would be upside down, so it is mirrored in y. The angle is 0 to 180
    // without a sign; the sign of v.y supplies it below.
    transform.SetLocalScale(angle > 90.0f ? Platform::Vector3{1.0f, -1.0f, 1.0f} : Platform::Vector3{1.0f, 1.0f, 1.0f});
    transform.SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, v.y >= 0.0f ? angle : -angle));
}

const Platform::SerializedMembers<SelectionArrowUI>& SelectionArrowUI::Serialized() {
    using M = Platform::SerializedMembers<SelectionArrowUI>;
    static const M members{};
    return members;
}

}  // namespace BrambleSiege
