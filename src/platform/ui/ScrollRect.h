#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDump.h"

namespace Platform {

// Which way a slider or scroll bar grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar whose handle shows the visible part (size) of a scrolled range and where it is (value).
class Scrollbar : public Selectable, public IPointerDownHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float Value() const { return value_; }
    // Clamped to [0, 1]; listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return size_; }
    void SetSize(float size);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    std::shared_ptr<RectTransform> HandleRect() const { return handle_.lock(); }
    void SetHandleRect(const std::shared_ptr<RectTransform>& handle);
    void AddOnValueChanged(std::function<void(float)> listener) { onValueChanged_.push_back(std::move(listener)); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.UseDragThreshold = false; }
    std::string DumpKind() const override { return "Scrollbar"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<Scrollbar>& Serialized();

private:
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();

    float value_ = 0.0f;
    float size_ = 0.2f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::weak_ptr<RectTransform> handle_;
    std::vector<std::function<void(float)>> onValueChanged_;
};

// A value between a minimum and a maximum picked along an axis.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    float Value() const { return value_; }
    // Clamped to the range, rounded with whole numbers; listeners hear a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);
    std::shared_ptr<RectTransform> FillRect() const { return fill_.lock(); }
    void SetFillRect(const std::shared_ptr<RectTransform>& fill);
    std::shared_ptr<RectTransform> HandleRect() const { return handle_.lock(); }
    void SetHandleRect(const std::shared_ptr<RectTransform>& handle);
    void AddOnValueChanged(std::function<void(float)> listener) { onValueChanged_.push_back(std::move(listener)); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.UseDragThreshold = false; }
    std::string DumpKind() const override { return "Slider"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<Slider>& Serialized();

protected:
    // A slider read from a template shows the value it was read with.
    void OnCreate() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    std::weak_ptr<RectTransform> fill_;
    std::weak_ptr<RectTransform> handle_;
    std::vector<std::function<void(float)>> onValueChanged_;
};

// A view onto content larger than it: the content follows drags (and the scroll wheel), glides
// on with inertia once released, and springs back (elastic) or stops (clamped) at its edges.
// Its movement runs at LateUpdate on unscaled time, so a paused game still scrolls.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IDumpedComponent {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() : Component(ComponentUpdates::LateUpdate) {}

    std::shared_ptr<RectTransform> Content() const { return content_.lock(); }
    void SetContent(const std::shared_ptr<RectTransform>& content) { content_ = content; }
    // The rect the content shows through; its own rect without one.
    std::shared_ptr<RectTransform> Viewport() const;
    void SetViewport(const std::shared_ptr<RectTransform>& viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType movement) { movement_ = movement; }
    // Seconds an elastic content takes to spring back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The part of the velocity left after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    // Canvas units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    // 0 at the content's left or bottom end, 1 at its right or top end.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(value, 1); }

    // Each bar follows the position and moves it when dragged.
    void SetHorizontalScrollbar(const std::shared_ptr<Scrollbar>& bar);
    void SetVerticalScrollbar(const std::shared_ptr<Scrollbar>& bar);
    // Heard once per frame in which the position changed, with the normalised position.
    void AddOnValueChanged(std::function<void(Vector2)> listener) { onValueChanged_.push_back(std::move(listener)); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    virtual void SetContentAnchoredPosition(Vector2 position);

    std::string DumpKind() const override { return "ScrollRect"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<ScrollRect>& Serialized();

protected:
    void LateUpdate() override;
    void OnDisable() override;
    // Bars read from a template connect here.
    void OnCreate() override;

private:
    // Both in the viewport's space; content smaller than the view counts as the view's size.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content moved by delta must go to sit inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(float value, int axis);
    bool LocalPointer(const PointerEventData& data, Vector2& local) const;
    void UpdateScrollbars();
    void ConnectBar(const std::shared_ptr<Scrollbar>& bar, int axis);

    std::weak_ptr<RectTransform> content_;
    std::weak_ptr<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    std::weak_ptr<Scrollbar> horizontalBar_;
    std::weak_ptr<Scrollbar> verticalBar_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
    std::vector<std::function<void(Vector2)>> onValueChanged_;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Scrollbar, "Platform.Scrollbar")
EMBER_TYPE_NAME(Platform::Slider, "Platform.Slider")
EMBER_TYPE_NAME(Platform::ScrollRect, "Platform.ScrollRect")
