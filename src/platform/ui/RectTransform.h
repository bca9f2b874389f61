#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

class Camera;
class SceneNode;

// A component told, after the change, that the rect of its node changed size.
class IRectTransformDimensionsListener {
public:
    virtual ~IRectTransformDimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// Members of a rect transform that a layout component sets, so that nothing else should.
enum class DrivenTransformProperties : uint32_t { None = 0, SizeDeltaX = 1u << 0, SizeDeltaY = 1u << 1 };
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// The UI placement of a node: anchors and pivot as fractions of the parent's rect, the
// anchored position (pivot from the anchor reference point) and the size delta. It drives the
// node's local position; its rect is what its children's anchors refer to. Single precision,
// y up.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 value) { pivot_ = value; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);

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

    // Moves the rect's pivot onto a screen point (an overlay canvas's, or through the camera),
    // as its anchored position: the placement writes the node's local position from that, so a
    // local position set alone would go back to the anchors. False when the point misses the
    // parent's plane or the node has no rect parent.
    bool SetScreenPosition(Vector2 screenPoint, const Camera* camera = nullptr);
    // Moves the rect's pivot onto a world point the same way: the anchored position takes the
    // move within the parent's plane and the local z the rest, so the placement keeps it. A
    // node without a rect parent is moved directly.
    void SetWorldPosition(Vector3 worldPoint);
    // The screen point in the rect's own space, found as RectangleContainsScreenPoint does;
    // false when the camera's ray misses the rect's plane.
    static bool ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);
    // The camera that screen points reach this rect through: none under an overlay canvas.
    std::shared_ptr<Camera> EventCamera() const;

    // What the layout components drive of this rect together.
    DrivenTransformProperties DrivenProperties() const;

    // After a change that may resize it: when its size differs from the last one seen, the
    // components of its node (on an active node) hear of it, and so do the rects below it.
    void NotifyIfResized();

    static const SerializedMembers<RectTransform>& Serialized();

protected:
    // A rect that comes or goes changes the layout of the group above it.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The parent's rect in the parent's space; for a root canvas, the screen over its scale.
    Rect ParentRect() const;
    // ScreenPointToLocalPoint, with the rect's own rect as the placement down to it found it.
    static bool LocalPointAndRect(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                  Vector2& local, Rect& placed);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 seenSize_;
    bool sizeSeen_ = false;
    friend class DrivenRectTransformTracker;
    std::vector<std::pair<const void*, DrivenTransformProperties>> driven_;  // by tracker
};

// What one layout component drives, on any rects; cleared, or destroyed, it drives nothing.
class DrivenRectTransformTracker {
public:
    DrivenRectTransformTracker() = default;
    DrivenRectTransformTracker(const DrivenRectTransformTracker&) = delete;
    DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) = delete;
    ~DrivenRectTransformTracker();

    void Add(RectTransform& rect, DrivenTransformProperties properties);
    void Clear();

private:
    std::vector<std::weak_ptr<RectTransform>> rects_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::RectTransform, "Platform.RectTransform")
