/*
 * Turns pointer and wheel input into scrollbar and slider values and into movement of a scroll
 * view's content. Both bars map the pointer to a fraction of a track, clamp the value, place their
 * handle by its anchors and then call listeners. The scroll view moves the content's anchored
 * position on drag and wheel; LateUpdate adds glide and spring-back, refreshes the linked bars and
 * reports the new position. A linked bar moves the view through a listener, while the view sets
 * the bar without notifying, so the two do not call each other in a loop.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "platform/math/FloatMath.h"
#include "platform/time/Time.h"
#include "platform/ui/UiDump.h"

namespace Platform {

namespace {

// Returns a reference so that loops over axis 0 and 1 can write either coordinate.
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Along the bar's axis; reversed directions count from the far end.
int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

// The pointer as a fraction along the rect's axis, from the direction's start.
bool PointerFraction(const RectTransform& rect, const PointerEventData& data, SliderDirection direction, float& fraction) {
    Vector2 local;
    const auto camera = rect.EventCamera();
    if (!RectTransform::ScreenPointToLocalPoint(rect, data.Position, camera.get(), local)) {
        return false;
    }
    const Rect r = rect.GetRect();
    const int axis = AxisOf(direction);
    const float length = axis == 0 ? r.width : r.height;
    // A track without length would mean dividing by zero below.
    if (length <= 0.0f) {
        return false;
    }
    // The rect's start is subtracted because local points count from the pivot. On a track 200
    // long starting at -100, local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    fraction = std::clamp((On(local, axis) - (axis == 0 ? r.x : r.y)) / length, 0.0f, 1.0f);
    if (Reversed(direction)) {
        fraction = 1.0f - fraction;
    }
    return true;
}

// The rect a handle moves in: the handle's parent, else the widget's own.
std::shared_ptr<RectTransform> Track(const Component& widget, const std::shared_ptr<RectTransform>& handle) {
    if (handle && handle->Node() != nullptr && handle->Node()->Parent() != nullptr) {
        if (auto parent = RectTransform::Of(*handle->Node()->Parent())) {
            return parent;
        }
    }
    return widget.Node() ? RectTransform::Of(*widget.Node()) : nullptr;
}

void SetAnchorsAlong(RectTransform& rect, int axis, float from, float to) {
    // Whole vectors are read and written back so that the other axis keeps its anchors.
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    On(min, axis) = from;
    On(max, axis) = to;
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Grows ever more slowly and stays below the view size: a stretch of 100 in a view of 100
    // gives (1 - 1 / 1.55) * 100, about 35.5.
    const float magnitude = (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretch < 0.0f ? -magnitude : magnitude;
}

}  // namespace

// Scrollbar

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::Set(float value, bool notify) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value ends here, so a listener that sets the same value again does not start
    // another round.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        // The loop runs over a copy, so a listener may change the list. Each call reads value_
        // afresh, so if one listener sets a new value, those after it receive that one.
        const auto listeners = onValueChanged_;
        for (const auto& listener : listeners) {
            listener(value_);
        }
    }
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(const std::shared_ptr<RectTransform>& handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    auto handle = HandleRect();
    if (!handle) {
        return;
    }
    const int axis = AxisOf(direction_);
    // The handle covers size_ of the track and the value spreads over what remains: value 0.5 and
    // size 0.2 give 0.4 to 0.6, and value 1 gives 0.8 to 1.
    float from = value_ * (1.0f - size_);
    if (Reversed(direction_)) {
        // Mirrors the span: value 1 with size 0.2 then starts at 1 - 0.8 - 0.2 = 0.
        from = 1.0f - from - size_;
    }
    SetAnchorsAlong(*handle, axis, from, from + size_);
}

void Scrollbar::FollowPointer(const PointerEventData& data) {
    auto track = Track(*this, HandleRect());
    float fraction = 0.0f;
    if (!IsInteractable() || !track || !PointerFraction(*track, data, direction_, fraction)) {
        return;
    }
    // The handle centres on the pointer.
    const float room = 1.0f - size_;
    // The inverse of UpdateVisuals: pointer at 0.5 and size 0.2 give (0.5 - 0.1) / 0.8 = 0.5. Near
    // the ends the result leaves 0 to 1 and Set clamps it. A handle that fills the track has
    // nowhere to go, so the value is 0.
    SetValue(room <= 0.0f ? 0.0f : (fraction - size_ * 0.5f) / room);
}

void Scrollbar::OnPointerDown(PointerEventData& data) { FollowPointer(data); }
void Scrollbar::OnDrag(PointerEventData& data) { FollowPointer(data); }

void Scrollbar::DumpValues(DumpedValues& values) const {
    Selectable::DumpValues(values);
    values.emplace_back("value", Ember::Format("{0}", value_));
    values.emplace_back("size", Ember::Format("{0}", size_));
}

// Slider

void Slider::SetRange(float min, float max) {
    min_ = min;
    // Keeps the maximum from falling below the minimum, which the clamp in Set requires.
    max_ = std::max(min, max);
    Set(value_, true);
    // Set returns early when the value still fits, yet its place on the track may have moved: 5 is
    // halfway in 0 to 10 but a quarter of the way in 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    // Setting the current value again rounds it at once, and listeners hear of it if it changed.
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    float next = std::clamp(value, min_, max_);
    if (wholeNumbers_) {
        next = FloatMath::Round(next);
    }
    if (next == value_) {
        return;
    }
    value_ = next;
    UpdateVisuals();
    if (notify) {
        const auto listeners = onValueChanged_;
        for (const auto& listener : listeners) {
            listener(value_);
        }
    }
}

// A range with equal ends has no fraction and would divide by zero, so it reads as 0.
float Slider::NormalizedValue() const { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }
void Slider::SetNormalizedValue(float value) { SetValue(min_ + (max_ - min_) * value); }

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(const std::shared_ptr<RectTransform>& fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(const std::shared_ptr<RectTransform>& handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction_);
    const float n = NormalizedValue();
    if (auto fill = FillRect()) {
        if (Reversed(direction_)) {
            // The fill always starts at the direction's own start: at 0.3 it covers 0 to 0.3, or
            // 0.7 to 1 when reversed.
            SetAnchorsAlong(*fill, axis, 1.0f - n, 1.0f);
        } else {
            SetAnchorsAlong(*fill, axis, 0.0f, n);
        }
    }
    if (auto handle = HandleRect()) {
        const float at = Reversed(direction_) ? 1.0f - n : n;
        // Both anchors share one point, so along this axis the handle's length comes from its size
        // delta alone.
        SetAnchorsAlong(*handle, axis, at, at);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    // A slider without a handle follows the pointer along the fill's parent instead.
    auto track = Track(*this, HandleRect() ? HandleRect() : FillRect());
    float fraction = 0.0f;
    if (IsInteractable() && track && PointerFraction(*track, data, direction_, fraction)) {
        SetNormalizedValue(fraction);
    }
}

void Slider::OnPointerDown(PointerEventData& data) { FollowPointer(data); }
void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

void Slider::DumpValues(DumpedValues& values) const {
    Selectable::DumpValues(values);
    values.emplace_back("value", Ember::Format("{0}", value_));
    values.emplace_back("range", Ember::Format("{0}..{1}", min_, max_));
    // Where the handle's centre stands along its track, as drawn, in the value's sense: a test
    // compares it with the value.
    const auto handle = HandleRect();
    const auto track = Track(*this, handle);
    if (handle && track && track != handle) {
        const int axis = AxisOf(direction_);
        // Corner 0 is bottom-left and corner 2 top-right, so these two give both the extent and
        // the centre on a world axis.
        const auto h = handle->GetWorldCorners();
        const auto t = track->GetWorldCorners();
        const float from = axis == 0 ? t[0].x : t[0].y;
        const float length = axis == 0 ? t[2].x - t[0].x : t[2].y - t[0].y;
        const float centre = axis == 0 ? (h[0].x + h[2].x) / 2 : (h[0].y + h[2].y) / 2;
        if (length != 0.0f) {
            const float at = (centre - from) / length;
            // The measured place counts from the left or bottom, so reversed directions are
            // flipped to match the value.
            values.emplace_back("handleAt", Ember::Format("{0}", Reversed(direction_) ? 1.0f - at : at));
        }
    }
}

// Scroll rect

std::shared_ptr<RectTransform> ScrollRect::Viewport() const {
    if (auto viewport = viewport_.lock()) {
        return viewport;
    }
    return Node() ? RectTransform::Of(*Node()) : nullptr;
}

Rect ScrollRect::ViewBounds() const {
    auto viewport = Viewport();
    return viewport ? viewport->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    auto content = Content();
    auto viewport = Viewport();
    if (!content || !viewport) {
        return {};
    }
    // This call also places the nodes above the content, so a viewport among them has a current
    // transform by the next line.
    const auto corners = content->GetWorldCorners();
    const Transform& view = viewport->Node()->GetTransform();
    // Starting from the opposite extremes lets the first corner replace both bounds.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& corner : corners) {
        const Vector3 local = view.InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // Content smaller than the view keeps its pivot and takes the view's size.
    const Rect viewRect = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = On(max, axis) - On(min, axis);
        const float viewSize = On(viewRect.Size(), axis);
        if (size < viewSize) {
            // The pivot divides the missing size. Content 60 high in a view of 100 with pivot y 1
            // takes all 40 below, so its top edge stays where it is.
            const float grow = viewSize - size;
            On(min, axis) -= grow * On(pivot, axis);
            On(max, axis) += grow * (1.0f - On(pivot, axis));
        }
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) {
        return offset;
    }
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) {
            continue;
        }
        // Tests the content as if it had already moved by delta; the result is the further move
        // that brings it back to the view.
        const float min = (axis == 0 ? content.XMin() : content.YMin()) + On(delta, axis);
        const float max = (axis == 0 ? content.XMax() : content.YMax()) + On(delta, axis);
        const float viewMin = axis == 0 ? view.XMin() : view.YMin();
        const float viewMax = axis == 0 ? view.XMax() : view.YMax();
        // View -50 to 50 and content -40 to 160 give -10, closing the gap at the low end.
        // ContentBounds is at least as large as the view, so both ends cannot be open together,
        // and the small tolerance keeps rounding noise from counting as a gap.
        if (min > viewMin + 0.001f) {
            On(offset, axis) = viewMin - min;
        } else if (max < viewMax - 0.001f) {
            On(offset, axis) = viewMax - max;
        }
    }
    return offset;
}

float ScrollRect::NormalizedOn(int axis) const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const float contentMin = axis == 0 ? content.XMin() : content.YMin();
    const float viewMin = axis == 0 ? view.XMin() : view.YMin();
    const float hidden = On(content.Size(), axis) - On(view.Size(), axis);
    if (hidden <= 0.0f) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    // 0 means that the low edges meet and 1 that the high edges do. Content -150 to 50 in a view
    // -50 to 50 hides 100, and (-50 + 150) / 100 = 1.
    return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedOn(float value, int axis) {
    auto content = Content();
    if (!content) {
        return;
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = On(bounds.Size(), axis) - On(view.Size(), axis);
    // NormalizedOn solved for the content's low edge: a value of 0.25 with 100 hidden and the view
    // starting at -50 wants it at -75.
    const float wantedMin = (axis == 0 ? view.XMin() : view.YMin()) - value * hidden;
    const float delta = wantedMin - (axis == 0 ? bounds.XMin() : bounds.YMin());
    // Tiny differences are ignored and leave the velocity alone; a real move ends any glide on
    // this axis so that the content stays where it was put.
    if (std::fabs(delta) > 0.01f) {
        Vector2 position = content->AnchoredPosition();
        On(position, axis) += delta;
        SetContentAnchoredPosition(position);
        On(velocity_, axis) = 0.0f;
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOn(value.x, 0);
    SetNormalizedOn(value.y, 1);
}

// Drag, wheel, scrollbars and LateUpdate all move the content through here.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto content = Content();
    if (!content) {
        return;
    }
    // Only the axes that scroll move.
    Vector2 current = content->AnchoredPosition();
    if (horizontal_) {
        current.x = position.x;
    }
    if (vertical_) {
        current.y = position.y;
    }
    content->SetAnchoredPosition(current);
}

bool ScrollRect::LocalPointer(const PointerEventData& data, Vector2& local) const {
    auto viewport = Viewport();
    if (!viewport) {
        return false;
    }
    const auto camera = viewport->EventCamera();
    return RectTransform::ScreenPointToLocalPoint(*viewport, data.Position, camera.get(), local);
}

// A press halts a gliding view, whether or not a drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::Zero(); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    auto content = Content();
    if (!IsActiveAndEnabled() || !content || !LocalPointer(data, pointerStart_)) {
        return;
    }
    contentStart_ = content->AnchoredPosition();
    // Set only once both start positions are known, since OnDrag measures from them.
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    auto content = Content();
    Vector2 local;
    if (!dragging_ || !IsActiveAndEnabled() || !content || !LocalPointer(data, local)) {
        return;
    }
    // Measured from the start of the drag, not from the last event, so pulling past an edge and
    // back returns the content to the same place under the pointer.
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    // This alone puts the content back at the edge, which is the whole effect when clamped;
    // unrestricted movement gets a zero offset.
    position += offset;
    if (movement_ == MovementType::Elastic) {
        const Vector2 view = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (On(offset, axis) != 0.0f) {
                // Gives back part of the overshoot. An offset of -10 in a view of 100 yields about
                // -5.2, so the content stands 5.2 past the edge instead of 10.
                On(position, axis) -= RubberDelta(On(offset, axis), On(view, axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can carry the glide on from here.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    auto content = Content();
    if (!IsActiveAndEnabled() || !content) {
        return;
    }
    Vector2 delta = data.ScrollDelta;
    // Down the wheel shows what is below; a single axis takes the wheel either way.
    delta.y *= -1.0f;
    if (vertical_ && !horizontal_) {
        // The stronger direction wins: in a vertical view, a delta of 3 across and 1 down scrolls
        // by 3.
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
    Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may pass the edge on the wheel; LateUpdate then brings it back.
    if (movement_ == MovementType::Clamped) {
        position += CalculateOffset(position - content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    auto content = Content();
    if (!content) {
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero()) && dt > 0.0f) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movement_ == MovementType::Elastic && On(offset, axis) != 0.0f) {
                float speed = On(velocity_, axis);
                // The target is the position at which the edge gap closes. The speed is carried
                // from frame to frame in velocity_, and below 1 it is dropped to zero so that the
                // motion ends.
                On(position, axis) = FloatMath::SmoothDamp(On(position, axis), On(position, axis) + On(offset, axis), speed,
                                                       elasticity_, std::numeric_limits<float>::infinity(), dt);
                On(velocity_, axis) = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia_) {
                // Raising the rate to the elapsed time makes the slowdown independent of frame
                // rate: a rate of 0.1 leaves a tenth of the speed after one second, in one step or
                // in sixty.
                On(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(On(velocity_, axis)) < 1.0f) {
                    On(velocity_, axis) = 0.0f;
                }
                On(position, axis) += On(velocity_, axis) * dt;
            } else {
                On(velocity_, axis) = 0.0f;
            }
        }
        // Applied after the glide step, so a fast glide stops exactly at the edge.
        if (movement_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0.0f && hasPrevious_) {
        // Builds the release velocity from the drag. Blending by ten times dt smooths jitter: a
        // 0.02 second frame counts for a fifth, and frames of 0.1 or longer replace the velocity
        // outright. It needs previousPosition_ from the last frame, which is why that is updated
        // only at the end.
        const Vector2 moved = (content->AnchoredPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, std::min(1.0f, dt * 10.0f));
    }
    if (!horizontal_) {
        velocity_.x = 0.0f;
    }
    if (!vertical_) {
        velocity_.y = 0.0f;
    }
    const Vector2 now = content->AnchoredPosition();
    if (!hasPrevious_ || now != previousPosition_) {
        UpdateScrollbars();
        // The first pass sets up the bars and the remembered position without reporting a change.
        if (hasPrevious_) {
            const Vector2 normalized = NormalizedPosition();
            const auto listeners = onValueChanged_;
            for (const auto& listener : listeners) {
                listener(normalized);
            }
        }
        previousPosition_ = now;
        hasPrevious_ = true;
    }
}

void ScrollRect::OnCreate() {
    // A bar already held by the view at creation still needs its listener, which ConnectBar adds.
    if (auto bar = horizontalBar_.lock()) {
        ConnectBar(bar, 0);
    }
    if (auto bar = verticalBar_.lock()) {
        ConnectBar(bar, 1);
    }
}

void ScrollRect::OnDisable() {
    // Without this, a view disabled in mid-drag would take up the old drag and speed when enabled
    // again.
    dragging_ = false;
    velocity_ = Vector2::Zero();
}

void ScrollRect::UpdateScrollbars() {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        auto bar = (axis == 0 ? horizontalBar_ : verticalBar_).lock();
        if (!bar) {
            continue;
        }
        const float contentSize = On(content.Size(), axis);
        // A view of 100 over content of 400 gives a handle of 0.25. Smaller content was widened to
        // the view by ContentBounds, so its handle fills the bar.
        bar->SetSize(contentSize > 0.0f ? std::clamp(On(view.Size(), axis) / contentSize, 0.0f, 1.0f) : 1.0f);
        // Notifying here would run the listener from ConnectBar, which can move the content and
        // clear its velocity.
        bar->SetValueWithoutNotify(NormalizedOn(axis));
    }
}

void ScrollRect::ConnectBar(const std::shared_ptr<Scrollbar>& bar, int axis) {
    (axis == 0 ? horizontalBar_ : verticalBar_) = bar;
    // Passing null only unlinks the bar; the old bar's listener then fails its check and does
    // nothing.
    if (!bar) {
        return;
    }
    std::weak_ptr<ScrollRect> self = std::static_pointer_cast<ScrollRect>(shared_from_this());
    // Weak references let the view and the bar be destroyed normally: a shared pointer to the bar,
    // held in its own listener, would keep it alive for good.
    std::weak_ptr<Scrollbar> weakBar = bar;
    bar->AddOnValueChanged([self, weakBar, axis](float value) {
        auto rect = self.lock();
        // A bar that was replaced since no longer drives this view.
        if (rect && !rect->IsDestroyed() && (axis == 0 ? rect->horizontalBar_ : rect->verticalBar_).lock() == weakBar.lock()) {
            rect->SetNormalizedOn(value, axis);
        }
    });
    UpdateScrollbars();
}

void ScrollRect::SetHorizontalScrollbar(const std::shared_ptr<Scrollbar>& bar) { ConnectBar(bar, 0); }
void ScrollRect::SetVerticalScrollbar(const std::shared_ptr<Scrollbar>& bar) { ConnectBar(bar, 1); }

void ScrollRect::DumpValues(DumpedValues& values) const {
    const Vector2 n = NormalizedPosition();
    values.emplace_back("normalized", Ember::Format("{0},{1}", n.x, n.y));
    if (Node() != nullptr) {
        DumpViewport(*Node(), Viewport().get(), values);
    }
}

}  // namespace Platform
