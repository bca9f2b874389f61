#pragma once

#include <array>
#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

class Camera;
class SceneNode;

// The UI placement of a node: anchors and pivot as fractions of the parent's rect, the
// anchored position (pivot from the anchor reference point) and the size delta. It drives the
// node's local position; its rect is what its children's anchors refer to. Single precision,
// y up.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 value) { pivot_ = value; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }

    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // Sets the size along one axis, keeping the anchors (the size delta takes the change).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the node's own space: the pivot at the origin.
    Rect GetRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // Writes the local position (and, for a root canvas, its placement) from the parents.
    void Apply() const;

    // The rect transform of the node, or null.
    static std::shared_ptr<RectTransform> Of(const SceneNode& node);

    // Whether the screen point falls inside the rect: through the camera onto the rect's
    // plane, or directly when there is no camera (an overlay canvas).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);

    // The screen point in the rect's own space, found as RectangleContainsScreenPoint does;
    // false when the camera's ray misses the rect's plane.
    static bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);
    // The camera that screen points reach this rect through: none under an overlay canvas.
    std::shared_ptr<Camera> EventCamera() const;

    static const SerializedMembers<RectTransform>& Serialized();

protected:
    // A rect that comes or goes changes the layout of the group above it.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The parent's rect in the parent's space; for a root canvas, the screen over its scale.
    Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::RectTransform, "Platform.RectTransform")
