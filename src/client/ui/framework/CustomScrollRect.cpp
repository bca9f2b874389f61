/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, scrollbar or code, with optional
 * inertia and elastic edges. Input handlers move the content through SetContentAnchoredPosition,
 * and LateUpdate then does the spring-back, inertia, bar updates and notifications once a frame.
 * The methods share cached view and content bounds, both in the viewport's space, so UpdateBounds
 * has to run before CalculateOffset or ScrollingNeeded. Axis 0 is horizontal and 1 vertical
 * throughout.
 */
#include "client/ui/framework/CustomScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "platform/math/FloatMath.h"
#include "platform/time/Time.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDump.h"

namespace Client {

using Platform::Rect;
using Platform::Vector2;

namespace {

// Picks a component by axis number, so that one loop can serve both directions; this overload
// returns a reference to write through.
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float MinOn(const Rect& r, int axis) { return axis == 0 ? r.XMin() : r.YMin(); }
float MaxOn(const Rect& r, int axis) { return axis == 0 ? r.XMax() : r.YMax(); }

// Turns the distance pulled past an edge into the distance shown. With a view of 1000, a pull of
// 100 shows about 52 and a pull of 1000 about 355; the result grows ever more slowly and stays
// below the view size. The sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    const float magnitude = (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0.0f ? -magnitude : magnitude;
}

// Equal within a relative 1e-6, and never closer than eight of the smallest floats.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

// Compares squared length, so 1e-10 means a distance of 0.00001.
bool Changed(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() >= 1e-10f; }
bool Changed(const Rect& a, const Rect& b) {
    return Changed(Vector2{a.XMin(), a.YMin()}, Vector2{b.XMin(), b.YMin()}) ||
           Changed(Vector2{a.XMax(), a.YMax()}, Vector2{b.XMax(), b.YMax()});
}

// The content's corners in the view's space, grown to at least the view's size around the
// content's pivot.
Rect ContentBoundsIn(const Platform::RectTransform& content, const Platform::RectTransform& viewport, const Rect& view) {
    const auto corners = content.GetWorldCorners();
    const Platform::Transform& space = viewport.Node()->GetTransform();
    // Starts from reversed extremes, so the first corner replaces both. All four corners are
    // needed because the content may be rotated against the viewport.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& corner : corners) {
        const Platform::Vector3 local = space.InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    const Vector2 pivot = content.Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = On(view.Size(), axis) - (On(max, axis) - On(min, axis));
        // For a view 400 high and content 100 high with pivot y 1, the excess of 300 all goes
        // below, so the top edge stays put. Afterwards the bounds are never smaller than the view,
        // which CalculateOffset relies on.
        if (excess > 0.0f) {
            On(min, axis) -= excess * On(pivot, axis);
            On(max, axis) += excess * (1.0f - On(pivot, axis));
        }
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace

CustomScrollRect::CustomScrollRect() : Component(Platform::ComponentUpdates::LateUpdate) {}
CustomScrollRect::~CustomScrollRect() = default;

// Without a viewport of its own the component's own rectangle serves as the view, so callers get
// null only when that is missing too.
std::shared_ptr<Platform::RectTransform> CustomScrollRect::Viewport() const {
    if (auto viewport = viewport_.lock()) {
        return viewport;
    }
    return Node() ? Platform::RectTransform::Of(*Node()) : nullptr;
}

std::shared_ptr<Platform::Scrollbar> CustomScrollRect::HorizontalScrollbar() const { return horizontalScrollbar_.lock(); }
std::shared_ptr<Platform::Scrollbar> CustomScrollRect::VerticalScrollbar() const { return verticalScrollbar_.lock(); }

void CustomScrollRect::SetHorizontalScrollbar(const std::shared_ptr<Platform::Scrollbar>& bar) {
    horizontalScrollbar_ = bar;
    ConnectBar(bar, 0);
}

void CustomScrollRect::SetVerticalScrollbar(const std::shared_ptr<Platform::Scrollbar>& bar) {
    verticalScrollbar_ = bar;
    ConnectBar(bar, 1);
}

// Adds one listener when an axis gets a new bar. Nothing is removed from a replaced bar; its
// listener stays and is silenced by the check inside. The object must already be owned by a
// shared_ptr, or shared_from_this throws.
void CustomScrollRect::ConnectBar(const std::shared_ptr<Platform::Scrollbar>& bar, int axis) {
    if (!bar || connectedBars_[axis].lock() == bar) {
        return;
    }
    connectedBars_[axis] = bar;
    std::weak_ptr<CustomScrollRect> self = std::static_pointer_cast<CustomScrollRect>(shared_from_this());
    std::weak_ptr<Platform::Scrollbar> weakBar = bar;
    bar->AddOnValueChanged([self, weakBar, axis](float value) {
        auto rect = self.lock();
        // Heard only while enabled, and only from the bar that is still this view's.
        if (rect && !rect->IsDestroyed() && rect->listening_ &&
            (axis == 0 ? rect->horizontalScrollbar_ : rect->verticalScrollbar_).lock() == weakBar.lock()) {
            rect->SetNormalizedPosition(value, axis);
        }
    });
}

void CustomScrollRect::OnEnable() {
    // Bars read from a template connect on the first enable.
    ConnectBar(horizontalScrollbar_.lock(), 0);
    ConnectBar(verticalScrollbar_.lock(), 1);
    listening_ = true;
    // OnDrag may switch to Clamped for a while and goes back to the type kept here.
    oldMovementType_ = movementType_;
}

// Ends any drag and motion, so that the content does not move on by itself when enabled again.
void CustomScrollRect::OnDisable() {
    listening_ = false;
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::Zero();
}

void CustomScrollRect::UpdateBounds() {
    auto viewport = Viewport();
    auto content = Content();
    // The view comes first, since the content's bounds are grown to its size. Without a viewport
    // both are empty.
    viewBounds_ = viewport ? viewport->GetRect() : Rect{};
    contentBounds_ = content && viewport ? ContentBoundsIn(*content, *viewport, viewBounds_) : Rect{};
}

// Gives the correction that brings the content back to the view's edge after it has moved by
// delta. With a view from 0 to 400, content from 20 to 1020 gives -20, and content from -700 to
// 300 gives 100. A disabled axis gives 0.
Vector2 CustomScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) {
            continue;
        }
        const float min = MinOn(contentBounds_, axis) + On(delta, axis);
        const float max = MaxOn(contentBounds_, axis) + On(delta, axis);
        const float minOffset = MinOn(viewBounds_, axis) - min;
        const float maxOffset = MaxOn(viewBounds_, axis) - max;
        // Both edges cannot be inside the view at once, as the content is at least as large, so
        // the order of the two tests does not matter. The small tolerance keeps rounding errors
        // from starting a spring-back.
        if (minOffset < -0.001f) {
            On(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            On(offset, axis) = maxOffset;
        }
    }
    return offset;
}

// The share of the hidden length that lies before the view's lower edge. With a view from 0 to 400
// and content from -300 to 700 it is 300 / 600 = 0.5. It measures the live rectangles and not the
// cached bounds, and goes outside 0 to 1 while the content is pulled past an edge.
float CustomScrollRect::NormalizedOn(int axis) const {
    auto viewport = Viewport();
    auto content = Content();
    if (!viewport || !content) {
        return 0.0f;
    }
    const Rect view = viewport->GetRect();
    const Rect bounds = ContentBoundsIn(*content, *viewport, view);
    const float contentSize = On(bounds.Size(), axis);
    const float viewSize = On(view.Size(), axis);
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize || Approximately(contentSize, viewSize)) {
        return MinOn(view, axis) > MinOn(bounds, axis) ? 1.0f : 0.0f;
    }
    return (MinOn(view, axis) - MinOn(bounds, axis)) / (contentSize - viewSize);
}

Vector2 CustomScrollRect::NormalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }
float CustomScrollRect::HorizontalNormalizedPosition() const { return NormalizedOn(0); }
float CustomScrollRect::VerticalNormalizedPosition() const { return NormalizedOn(1); }

void CustomScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The reverse of NormalizedOn. With 600 hidden, a view starting at 0 and a value of 0.25, the
// content's lower edge should be at -150; if it is at -300, the content moves by 150. The value is
// not clamped. If the content fits, hidden is 0 and any value leads to the same place.
void CustomScrollRect::SetNormalizedPosition(float value, int axis) {
    auto content = Content();
    if (!content) {
        return;
    }
    UpdateBounds();
    const float hidden = On(contentBounds_.Size(), axis) - On(viewBounds_.Size(), axis);
    const float wantedMin = MinOn(viewBounds_, axis) - value * hidden;
    const float delta = wantedMin - MinOn(contentBounds_, axis);
    if (std::fabs(delta) > 0.01f) {
        Vector2 position = content->AnchoredPosition();
        On(position, axis) += delta;
        content->SetAnchoredPosition(position);
        // Otherwise the inertia left from a drag would carry the content away from the position
        // just set.
        On(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

// The common way for drag, wheel and LateUpdate to move the content. A disabled axis keeps its
// coordinate, and the bounds are refreshed after a real move so that later steps in the frame see
// it.
void CustomScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto content = Content();
    if (!content) {
        return;
    }
    Vector2 current = content->AnchoredPosition();
    const Vector2 before = current;
    if (horizontal_) {
        current.x = position.x;
    }
    if (vertical_) {
        current.y = position.y;
    }
    if (current != before) {
        content->SetAnchoredPosition(current);
        UpdateBounds();
    }
}

bool CustomScrollRect::ViewportToLocal(const Platform::PointerEventData& data, Vector2& local) const {
    auto viewport = Viewport();
    if (!viewport) {
        return false;
    }
    const auto camera = viewport->EventCamera();
    return Platform::RectTransform::ScreenPointToLocalPoint(*viewport, data.Position, camera.get(), local);
}

// Every pointer of the platform's input is the primary one (the mouse's main button or a
// finger), so each handler below takes it.
void CustomScrollRect::OnInitializePotentialDrag(Platform::PointerEventData&) { velocity_ = Vector2::Zero(); }

void CustomScrollRect::OnBeginDrag(Platform::PointerEventData& data) {
    auto content = Content();
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    // Cursor and content positions are recorded together. OnDrag measures the whole way from this
    // pair instead of adding up small steps, so the rubber effect does not build up on itself.
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::Zero();
    ViewportToLocal(data, pointerStartLocalCursor_);
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void CustomScrollRect::OnDrag(Platform::PointerEventData& data) {
    auto content = Content();
    Vector2 local;
    if (!dragging_ || !IsActiveAndEnabled() || !content || !ViewportToLocal(data, local)) {
        return;
    }
    UpdateBounds();
    const Vector2 pointerDelta = local - pointerStartLocalCursor_;
    // Judged by where the pointer lies against the start of the drag: below it counts as pulling
    // at the start, above it as pulling at the end. Only the vertical direction is looked at.
    if ((disableElasticStart_ && pointerDelta.y < 0.0f) || (disableElasticEnd_ && pointerDelta.y > 0.0f)) {
        movementType_ = MovementType::Clamped;
    } else {
        movementType_ = oldMovementType_;
    }
    Vector2 position = contentStartPosition_ + pointerDelta;
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // Puts the content exactly on the edge; the elastic branch then gives part of the pull back.
    // At 100 past the edge of a 1000 view the offset is -100, and subtracting a RubberDelta of
    // about -52 leaves the content 52 past it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (On(offset, axis) != 0.0f) {
                On(position, axis) -= RubberDelta(On(offset, axis), On(viewBounds_.Size(), axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

// Leaves velocity_ alone, so LateUpdate can carry the content on from the speed of the drag.
void CustomScrollRect::OnEndDrag(Platform::PointerEventData&) { dragging_ = false; }

void CustomScrollRect::OnScroll(Platform::PointerEventData& data) {
    auto content = Content();
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    UpdateBounds();
    Vector2 delta = data.ScrollDelta;
    // Down the wheel shows what is below; a single axis takes the larger part either way.
    delta.y *= -1.0f;
    if (vertical_ && !horizontal_) {
        // For a vertical list, a wheel delta of (3, -1) is (3, 1) after the flip, and the larger 3
        // becomes the vertical step.
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    // Tells the next LateUpdate to spring back more slowly, so that it does not fight the wheel.
    scrolling_ = true;
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
    // Only Clamped stops at the edge here; Elastic may overshoot and is brought back in
    // LateUpdate.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void CustomScrollRect::LateUpdate() {
    auto content = Content();
    if (!content) {
        return;
    }
    // Runs first because it may resize the viewport, on which the bounds and everything below
    // depend.
    SetLayout();
    UpdateBounds();
    // Unscaled time keeps scrolling alive while the game's time is slowed or stopped.
    const float dt = Platform::Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    // During a drag the pointer alone decides the position, so spring and inertia wait until it
    // ends.
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType_ == MovementType::Elastic && On(offset, axis) != 0.0f) {
                float speed = On(velocity_, axis);
                const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                // The target is the current position plus the offset, which is the edge itself.
                // The speed is read and written by the call, so the motion carries on smoothly
                // from the drag into the spring and from frame to frame.
                On(position, axis) = Platform::FloatMath::SmoothDamp(On(position, axis), On(position, axis) + On(offset, axis),
                                                                     speed, smoothTime,
                                                                     std::numeric_limits<float>::infinity(), dt);
                On(velocity_, axis) = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia_) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: a rate of 0.1 leaves a tenth of the speed after one second, however many
                // frames that took.
                On(velocity_, axis) *= std::pow(decelerationRate_, dt);
                // The decay never reaches zero by itself, so speeds below one unit per second are
                // cut off.
                if (std::fabs(On(velocity_, axis)) < 1.0f) {
                    On(velocity_, axis) = 0.0f;
                }
                On(position, axis) += On(velocity_, axis) * dt;
            } else {
                On(velocity_, axis) = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    // Must come before UpdatePrevious, which overwrites the position it compares with. The speed
    // is blended, not replaced: a frame of 0.02 s takes a fifth of the new value, one of 0.1 s or
    // more takes it whole. If the pointer rests, the speed fades, so letting go then does not
    // fling the content. A zero dt would divide by zero.
    if (dragging_ && inertia_ && dt > 0.0f) {
        const Vector2 moved = (content->AnchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, std::clamp(dt * 10.0f, 0.0f, 1.0f));
    }
    if (Changed(viewBounds_, prevViewBounds_) || Changed(contentBounds_, prevContentBounds_) ||
        Changed(content->AnchoredPosition(), prevPosition_)) {
        UpdateScrollbars(offset);
        const Vector2 normalized = NormalizedPosition();
        // A copy, so a listener may change the list while it is being called.
        const auto listeners = onValueChanged_;
        for (const auto& listener : listeners) {
            listener(normalized);
        }
        // Runs after the listeners, so a move that a listener makes through this class counts as
        // already reported and does not notify again in the next frame.
        UpdatePrevious();
    }
    UpdateScrollbarVisibility();
    scrolling_ = false;
}

void CustomScrollRect::UpdatePrevious() {
    auto content = Content();
    prevPosition_ = content ? content->AnchoredPosition() : Vector2::Zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

// Content that fits was grown to exactly the view's size, so the comparison is false for it; the
// margin keeps a bar from flickering through rounding.
bool CustomScrollRect::ScrollingNeeded(int axis) const {
    return On(contentBounds_.Size(), axis) > On(viewBounds_.Size(), axis) + 0.01f;
}

void CustomScrollRect::UpdateScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        auto bar = axis == 0 ? HorizontalScrollbar() : VerticalScrollbar();
        if (!bar) {
            continue;
        }
        const float contentSize = On(contentBounds_.Size(), axis);
        // The handle shows the visible share: a view of 400 over content of 1000 gives 0.4. An
        // overpull of 100 shrinks it to 0.3, so the bar shows the stretch as well.
        bar->SetSize(contentSize > 0.0f
                         ? std::clamp((On(viewBounds_.Size(), axis) - std::fabs(On(offset, axis))) / contentSize, 0.0f, 1.0f)
                         : 1.0f);
        // With a notification the bar would call back into SetNormalizedPosition, which moves the
        // content and clears its speed.
        bar->SetValueWithoutNotify(NormalizedOn(axis));
    }
}

void CustomScrollRect::UpdateScrollbarVisibility() {
    auto& engine = *Platform::Engine::Current();
    for (int axis = 0; axis < 2; ++axis) {
        auto bar = axis == 0 ? HorizontalScrollbar() : VerticalScrollbar();
        const auto visibility = axis == 0 ? horizontalVisibility_ : verticalVisibility_;
        // A permanent bar is never touched, so its node keeps whatever active state it was given.
        if (!bar || bar->Node() == nullptr || visibility == ScrollbarVisibility::Permanent) {
            continue;
        }
        const bool needed = ScrollingNeeded(axis);
        if (bar->Node()->ActiveSelf() != needed) {
            engine.SetActive(*bar->Node(), needed);
        }
    }
}

void CustomScrollRect::SetLayout() {
    // Uses the assigned viewport and not Viewport(), whose fallback is this component's own
    // rectangle; that one must not be resized.
    auto viewport = viewport_.lock();
    if (!viewport) {
        return;
    }
    // With a bar that gives its room back, the viewport fills the view and shrinks by the
    // bar's thickness and its spacing while the bar is needed.
    const bool expandForVertical = verticalVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport && VerticalScrollbar();
    const bool expandForHorizontal =
        horizontalVisibility_ == ScrollbarVisibility::AutoHideAndExpandViewport && HorizontalScrollbar();
    if (!expandForVertical && !expandForHorizontal) {
        return;
    }
    // ScrollingNeeded reads the cached bounds. Both axes are judged by the same bounds, from
    // before any resize here, so the effect of one bar on the other axis shows at the next pass.
    UpdateBounds();
    Vector2 size = viewport->SizeDelta();
    if (expandForVertical) {
        auto bar = Platform::RectTransform::Of(*VerticalScrollbar()->Node());
        // A bar 20 wide with a spacing of 5 gives -25, and a bar that is not needed gives 0.
        size.x = ScrollingNeeded(1) && bar ? -(bar->GetRect().width + verticalSpacing_) : 0.0f;
    }
    if (expandForHorizontal) {
        auto bar = Platform::RectTransform::Of(*HorizontalScrollbar()->Node());
        size.y = ScrollingNeeded(0) && bar ? -(bar->GetRect().height + horizontalSpacing_) : 0.0f;
    }
    if (size != viewport->SizeDelta()) {
        viewport->SetSizeDelta(size);
    }
}

void CustomScrollRect::DumpValues(Platform::DumpedValues& values) const {
    const Vector2 n = NormalizedPosition();
    values.emplace_back("normalized", Ember::Format("{0},{1}", n.x, n.y));
    if (Node() != nullptr) {
        Platform::DumpViewport(*Node(), Viewport().get(), values);
    }
}

// Pairs each enumerator with its text name. A new enumerator needs an entry here and a larger
// array size; the names are matched as text, so they must stay as they are in existing data.
std::span<const std::pair<std::string_view, CustomScrollRect::MovementType>> SerializedEnumNames(
    CustomScrollRect::MovementType) {
    using T = CustomScrollRect::MovementType;
    static constexpr std::array<std::pair<std::string_view, T>, 3> names{
        {{"Unrestricted", T::Unrestricted}, {"Elastic", T::Elastic}, {"Clamped", T::Clamped}}};
    return names;
}

std::span<const std::pair<std::string_view, CustomScrollRect::ScrollbarVisibility>> SerializedEnumNames(
    CustomScrollRect::ScrollbarVisibility) {
    using T = CustomScrollRect::ScrollbarVisibility;
    static constexpr std::array<std::pair<std::string_view, T>, 3> names{
        {{"Permanent", T::Permanent}, {"AutoHide", T::AutoHide}, {"AutoHideAndExpandViewport", T::AutoHideAndExpandViewport}}};
    return names;
}

const Platform::SerializedMembers<CustomScrollRect>& CustomScrollRect::Serialized() {
    using M = Platform::SerializedMembers<CustomScrollRect>;
    static const M members{EMBER_CUSTOM_SCROLL_RECT_MEMBERS(CustomScrollRect)};
    return members;
}

}  // namespace Client
