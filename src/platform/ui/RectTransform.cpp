/*
 * Turns anchors, pivot, anchored position and size delta into a rect and a node position, and
 * tells listeners when the size changes. RectIn computes the rect and ApplyIn writes the
 * transform; both are given the parent's rect, so a single node can look it up while ApplyFrom
 * hands it down a whole chain. Corner and screen point queries place that chain first, because
 * setting an anchor or pivot does not itself write the transform. A root canvas in a screen space
 * mode bypasses the anchors and takes its size and place from the screen and camera.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/ComponentOn.h"
#include "platform/SceneNode.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace Platform {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return Vector2::Scale(a, b); }

// A root canvas in a screen space mode takes the screen as its rect.
const Canvas* ScreenCanvasOn(const SceneNode& node) {
    const Canvas* canvas = ComponentOn<const Canvas>(node);
    if (canvas && canvas->IsRootCanvas() && canvas->GetRenderMode() != RenderMode::WorldSpace) {
        return canvas;
    }
    return nullptr;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// The rect in its parent's rect: GetRect's whole work once the parent's rect is known.
Rect RectIn(const RectTransform& rect, const Canvas* screenCanvas, const Rect& parent) {
    Vector2 size;
    if (screenCanvas != nullptr) {
        // A 1920 by 1080 screen at scale 2 gives a 960 by 540 rect, which the scale written by
        // ApplyIn brings back to full size.
        size = ScreenSize() / screenCanvas->ScaleFactor();
    } else {
        // Anchors 0 to 1 in a parent 200 wide with a size delta of -20 give 200 * 1 - 20 = 180.
        // With equal anchors the size delta is the whole size.
        size = Mul(parent.Size(), rect.AnchorMax() - rect.AnchorMin()) + rect.SizeDelta();
    }
    const Vector2 pivot = rect.Pivot();
    // Keeps the pivot at the origin: width 180 and pivot 0.5 put the left edge at -90.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Apply's whole work, given whether the node holds a screen space root canvas, whether its parent
// has a rect transform, and the parent's rect.
template <typename ParentRectOf>
void ApplyIn(const RectTransform& rect, const Canvas* screenCanvas, bool parentHasRect, const ParentRectOf& parentRect) {
    SceneNode* node = rect.Node();
    Transform& transform = node->GetTransform();
    const Vector2 pivot = rect.Pivot();
    if (const Canvas* canvas = screenCanvas) {
        const float scale = canvas->ScaleFactor();
        const Vector2 screen = ScreenSize();
        auto camera = canvas->EffectiveMode() == RenderMode::ScreenSpaceCamera ? canvas->WorldCamera() : nullptr;
        // Camera mode with no camera available ends up here too and is placed like an overlay.
        if (!camera) {
            // Overlay: world units are screen pixels.
            transform.SetPosition({screen.x * pivot.x, screen.y * pivot.y, 0.0f});
            transform.SetRotation(Quaternion::Identity());
            transform.SetLocalScale({scale, scale, scale});
            return;
        }
        const Transform& eye = camera->Node()->GetTransform();
        const float distance = canvas->PlaneDistance();
        const float fovRadians = camera->FieldOfView() * 3.14159265f / 180.0f;
        // An orthographic camera sees the same height at every distance.
        const float viewHeight = camera->Orthographic() ? 2.0f * camera->OrthographicSize()
                                                        : 2.0f * distance * std::tan(fovRadians * 0.5f);
        // World units covered by one pixel at the canvas plane. A 90 degree view at distance 100
        // is 200 high, so 1000 pixels give 0.2 each.
        const float perPixel = viewHeight / static_cast<float>(camera->PixelHeight());
        // The camera's axis passes through the middle of the view, so the pivot is measured from
        // there; a centred pivot needs no sideways shift.
        const Vector2 offset = Mul(pivot - Vector2(0.5f, 0.5f), screen) * perPixel;
        transform.SetPosition(eye.Position() + eye.Forward() * distance + eye.Right() * offset.x + eye.Up() * offset.y);
        transform.SetRotation(eye.Rotation());
        // The rect's size was divided by the canvas scale, so the scale goes back in along with
        // the pixel size.
        const float worldScale = perPixel * scale;
        transform.SetLocalScale({worldScale, worldScale, worldScale});
        return;
    }
    if (!parentHasRect) {
        return;  // a world-space root canvas is placed by its node
    }
    // Asked for only at this point, so the cases that returned above never pay for working out the
    // parent's rect.
    const Rect parent = parentRect();
    // The anchor reference point plus the anchored position. For a parent from -100 to 100,
    // anchors 0.25 and 0.75, pivot 0.5 and anchored position 10: -100 + 200 * 0.5 + 10 = 10.
    const Vector2 reference =
        parent.Position() + Mul(parent.Size(), rect.AnchorMin() + Mul(rect.AnchorMax() - rect.AnchorMin(), pivot)) + rect.AnchoredPosition();
    const Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({reference.x, reference.y, local.z});
}

// Placement is written top-down, so a query sees its parents' current rects; each rect is
// worked out once on the way down (and not again up the tree for every node). The walk is on
// the stack, so reading corners never allocates. True with the node's rect when it has a rect
// transform.
bool ApplyFrom(const SceneNode* node, Rect& rect) {
    if (node == nullptr) {
        return false;
    }
    Rect parentRect;
    // Recursing before any write means that the topmost node is placed first.
    const bool parentHasRect = ApplyFrom(node->Parent(), parentRect);
    const auto* r = ComponentOn<const RectTransform>(*node);
    if (r == nullptr) {
        // A node without a rect transform breaks the chain: a rect below it sees an empty parent
        // rect, and ApplyIn leaves its position alone unless it holds a screen canvas.
        return false;
    }
    const Canvas* screenCanvas = ScreenCanvasOn(*node);
    const Rect parent = parentHasRect ? parentRect : Rect{};
    ApplyIn(*r, screenCanvas, parentHasRect, [&parent] { return parent; });
    rect = RectIn(*r, screenCanvas, parent);
    return true;
}

// Places the chain down to the rect and returns the rect's own rect (what GetRect gives).
Rect ApplyChain(const RectTransform& rect) {
    Rect placed;
    ApplyFrom(rect.Node(), placed);
    return placed;
}

}  // namespace

std::shared_ptr<RectTransform> RectTransform::Of(const SceneNode& node) { return node.GetComponent<RectTransform>(); }

void RectTransform::OnEnable() {
    // Records a starting size without telling listeners, so that later changes have something to
    // be compared with.
    seenSize_ = GetRect().Size();
    sizeSeen_ = true;
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin_ = value;
    NotifyIfResized();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax_ = value;
    NotifyIfResized();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta_ = value;
    NotifyIfResized();
}

void RectTransform::NotifyIfResized() {
    SceneNode* node = Node();
    if (node == nullptr) {
        return;
    }
    const Vector2 size = GetRect().Size();
    const bool resized = sizeSeen_ && size != seenSize_;
    // Stored before the listeners run, so one that sets a size on this rect and re-enters here is
    // compared with the current size, not the old one.
    seenSize_ = size;
    sizeSeen_ = true;
    // On an inactive node the new size is recorded but not announced, and the children are not
    // visited.
    if (!resized || !node->ActiveInHierarchy()) {
        return;
    }
    // By index: a listener may add components.
    for (size_t i = 0; i < node->Components().size(); ++i) {
        // The copied pointer keeps the component alive during its callback, even if the list
        // changes meanwhile.
        const auto component = node->Components()[i];
        if (auto* listener = dynamic_cast<IRectTransformDimensionsListener*>(component.get());
            listener != nullptr && !component->IsDestroyed()) {
            listener->OnRectTransformDimensionsChange();
        }
    }
    for (size_t i = 0; i < node->Children().size(); ++i) {
        // Each child makes its own comparison, so the walk ends at a rect whose size held, such as
        // one with equal anchors, and at a node without a rect transform.
        if (auto child = Of(*node->Children()[i])) {
            child->NotifyIfResized();
        }
    }
}

DrivenTransformProperties RectTransform::DrivenProperties() const {
    auto all = DrivenTransformProperties::None;
    // Trackers can overlap on a rect, so their flags are combined: one driving X and another
    // driving Y report both.
    for (const auto& [tracker, properties] : driven_) {
        all = all | properties;
    }
    return all;
}

DrivenRectTransformTracker::~DrivenRectTransformTracker() { Clear(); }

void DrivenRectTransformTracker::Add(RectTransform& rect, DrivenTransformProperties properties) {
    // The entry is keyed by the tracker's address, so a tracker must stay where it is and remove
    // its entries before it dies. Adding a rect twice makes two entries, and Clear erases both.
    rect.driven_.emplace_back(this, properties);
    rects_.push_back(std::static_pointer_cast<RectTransform>(rect.shared_from_this()));
}

void DrivenRectTransformTracker::Clear() {
    // The references are weak, so a rect may die before its tracker; it is then skipped.
    for (const auto& weak : rects_) {
        if (auto rect = weak.lock()) {
            std::erase_if(rect->driven_, [this](const auto& entry) { return entry.first == this; });
        }
    }
    rects_.clear();
}
void RectTransform::OnDisable() { LayoutRebuilder::MarkForRebuild(*this); }

// With anchored position 10, size delta 100 and pivot 0.5 the offsets are -40 and 60.
Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::OffsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vector2::One() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    sizeDelta_ -= offset;
    // The pivot takes the share of the move that leaves OffsetMax in place. Moving the minimum
    // from -40 to -20 turns size delta 100 into 80 and anchored position 10 into 20, and 20 + 40
    // is still 60.
    anchoredPosition_ += Mul(offset, Vector2::One() - pivot_);
    NotifyIfResized();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    sizeDelta_ += offset;
    // The mirror case, holding OffsetMin: moving the maximum from 60 to 80 gives size delta 120
    // and anchored position 20, and 20 - 60 is still -40.
    anchoredPosition_ += Mul(offset, pivot_);
    NotifyIfResized();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentRect().Size();
    if (axis == Axis::Horizontal) {
        // RectIn's size formula solved for the size delta: a width of 150 in a parent 200 wide
        // with anchors 0 to 1 needs -50.
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
    NotifyIfResized();
}

Rect RectTransform::ParentRect() const {
    const SceneNode* node = Node();
    if (node == nullptr || node->Parent() == nullptr) {
        return {};
    }
    const auto* parent = ComponentOn<const RectTransform>(*node->Parent());
    return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    const Canvas* screenCanvas = Node() != nullptr ? ScreenCanvasOn(*Node()) : nullptr;
    // ParentRect calls GetRect on the parent, so this climbs until a screen canvas or a parent
    // without a rect transform ends it.
    return RectIn(*this, screenCanvas, screenCanvas != nullptr ? Rect{} : ParentRect());
}

void RectTransform::Apply() const {
    if (Node() == nullptr) {
        return;
    }
    const SceneNode* parent = Node()->Parent();
    ApplyIn(*this, ScreenCanvasOn(*Node()), parent != nullptr && ComponentOn<const RectTransform>(*parent) != nullptr,
            [this] { return ParentRect(); });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The transforms down to this rect must be current before its local corners are converted. The
    // rect must be on a node.
    ApplyChain(*this);
    const Rect rect = GetRect();
    const Transform& transform = Node()->GetTransform();
    return {transform.TransformPoint({rect.XMin(), rect.YMin(), 0.0f}),
            transform.TransformPoint({rect.XMin(), rect.YMax(), 0.0f}),
            transform.TransformPoint({rect.XMax(), rect.YMax(), 0.0f}),
            transform.TransformPoint({rect.XMax(), rect.YMin(), 0.0f})};
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    Rect r;
    if (!LocalPointAndRect(rect, screenPoint, camera, local, r)) {
        return false;
    }
    // All four edges count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

std::shared_ptr<Camera> RectTransform::EventCamera() const {
    auto canvas = Node() ? Canvas::Of(*Node()) : nullptr;
    auto root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->EventCamera() : nullptr;
}

bool RectTransform::SetScreenPosition(Vector2 screenPoint, const Camera* camera) {
    const SceneNode* parentNode = Node() != nullptr ? Node()->Parent() : nullptr;
    const auto* parent = parentNode != nullptr ? ComponentOn<const RectTransform>(*parentNode) : nullptr;
    Vector2 local;
    if (parent == nullptr || !ScreenPointToLocalPoint(*parent, screenPoint, camera, local)) {
        return false;
    }
    // Undoes ApplyIn's sum: taking the anchor reference point from the local point leaves the
    // anchored position. The size is unaffected, so no resize check follows.
    const Rect area = parent->GetRect();
    const Vector2 anchor = area.Position() + Mul(area.Size(), anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
    anchoredPosition_ = local - anchor;
    ApplyChain(*this);
    return true;
}

void RectTransform::SetWorldPosition(Vector3 worldPoint) {
    SceneNode* node = Node();
    if (node == nullptr) {
        return;
    }
    const SceneNode* parentNode = node->Parent();
    const auto* parent = parentNode != nullptr ? ComponentOn<const RectTransform>(*parentNode) : nullptr;
    if (parent == nullptr) {
        node->GetTransform().SetPosition(worldPoint);
        return;
    }
    // The parent's transform has to be current before it can convert the world point.
    ApplyChain(*parent);
    const Vector3 local = parentNode->GetTransform().InverseTransformPoint(worldPoint);
    const Rect area = parent->GetRect();
    const Vector2 anchor = area.Position() + Mul(area.Size(), anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_));
    anchoredPosition_ = Vector2{local.x, local.y} - anchor;
    node->GetTransform().SetLocalPosition(local);
}

bool RectTransform::ScreenPointToLocalPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                            Vector2& localPoint) {
    Rect placed;
    return LocalPointAndRect(rect, screenPoint, camera, localPoint, placed);
}

bool RectTransform::LocalPointAndRect(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                      Vector2& localPoint, Rect& placed) {
    if (rect.Node() == nullptr) {
        return false;
    }
    placed = ApplyChain(rect);
    const Transform& transform = rect.Node()->GetTransform();
    // Without a camera the screen point is already a world point, since ApplyIn places an overlay
    // in pixels.
    Vector3 world{screenPoint.x, screenPoint.y, 0.0f};
    if (camera != nullptr) {
        const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        const Vector3 normal = transform.Forward();
        const float facing = Vector3::Dot(ray.Direction, normal);
        if (std::fabs(facing) < 1e-6f) {
            return false;  // the ray runs along the rect's plane
        }
        // Distance along the ray to the plane through the pivot. A negative one means that the
        // plane lies behind the ray's origin, which counts as a miss and leaves localPoint
        // unwritten.
        const float distance = Vector3::Dot(transform.Position() - ray.Origin, normal) / facing;
        if (distance < 0.0f) {
            return false;
        }
        world = ray.GetPoint(distance);
    }
    const Vector3 local = transform.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

}  // namespace Platform
