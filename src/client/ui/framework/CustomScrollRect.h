#pragma once
// The scroll view under every list of the client: drag, inertia, elastic or clamped edges,
// wheel scrolling, scroll bars (permanent, auto-hidden, or auto-hidden with the viewport
// taking their room) and normalised positions. Two switches turn the elastic over-scroll off
// at the start or at the end of a vertical list: while a drag pulls that way the movement is
// clamped, and the clamp stays until the next drag event.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace Platform {
class Scrollbar;
}

namespace Client {

class CustomScrollRect : public Platform::Component,
                         public Platform::IInitializePotentialDragHandler,
                         public Platform::IBeginDragHandler,
                         public Platform::IDragHandler,
                         public Platform::IEndDragHandler,
                         public Platform::IScrollHandler,
                         public Platform::IDumpedComponent {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    CustomScrollRect();
    ~CustomScrollRect() override;

    std::shared_ptr<Platform::RectTransform> Content() const { return content_.lock(); }
    void SetContent(const std::shared_ptr<Platform::RectTransform>& content) { content_ = content; }
    // The rect the content shows through; the component's own rect without one.
    std::shared_ptr<Platform::RectTransform> Viewport() const;
    void SetViewport(const std::shared_ptr<Platform::RectTransform>& viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType Movement() const { return movementType_; }
    void SetMovement(MovementType value) { movementType_ = value; }
    bool DisableElasticStart() const { return disableElasticStart_; }
    void SetDisableElasticStart(bool value) { disableElasticStart_ = value; }
    bool DisableElasticEnd() const { return disableElasticEnd_; }
    void SetDisableElasticEnd(bool value) { disableElasticEnd_ = value; }
    // The movement type taken when the component was last enabled.
    MovementType OldMovementType() const { return oldMovementType_; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    std::shared_ptr<Platform::Scrollbar> HorizontalScrollbar() const;
    void SetHorizontalScrollbar(const std::shared_ptr<Platform::Scrollbar>& bar);
    std::shared_ptr<Platform::Scrollbar> VerticalScrollbar() const;
    void SetVerticalScrollbar(const std::shared_ptr<Platform::Scrollbar>& bar);
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return horizontalVisibility_; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility value) { horizontalVisibility_ = value; }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return verticalVisibility_; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility value) { verticalVisibility_ = value; }
    float HorizontalScrollbarSpacing() const { return horizontalSpacing_; }
    void SetHorizontalScrollbarSpacing(float value) { horizontalSpacing_ = value; }
    float VerticalScrollbarSpacing() const { return verticalSpacing_; }
    void SetVerticalScrollbarSpacing(float value) { verticalSpacing_ = value; }
    // Heard with the normalised position whenever the bounds or the position changed.
    void AddOnValueChanged(std::function<void(Platform::Vector2)> listener) {
        onValueChanged_.push_back(std::move(listener));
    }

    // Units per second.
    Platform::Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Platform::Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Platform::Vector2::Zero(); }

    // 0 at the content's left or bottom end, 1 at its right or top end.
    Platform::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Platform::Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // axis 0 horizontal, 1 vertical.
    virtual void SetNormalizedPosition(float value, int axis);

    void OnInitializePotentialDrag(Platform::PointerEventData& data) override;
    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;
    void OnScroll(Platform::PointerEventData& data) override;
    // Moves the content; only the axes that scroll move.
    virtual void SetContentAnchoredPosition(Platform::Vector2 position);
    // Layout hook: lays the viewport out for the scroll bars that show.
    virtual void SetLayout();

    std::string DumpKind() const override { return "CustomScrollRect"; }
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<CustomScrollRect>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Content and view in the viewport's space.
    void UpdateBounds();
    // How far the content moved by delta must go to sit inside the view.
    Platform::Vector2 CalculateOffset(Platform::Vector2 delta) const;
    bool Dragging() const { return dragging_; }
    void SetDragging(bool value) { dragging_ = value; }

private:
    bool ViewportToLocal(const Platform::PointerEventData& data, Platform::Vector2& local) const;
    float NormalizedOn(int axis) const;
    bool ScrollingNeeded(int axis) const;
    void UpdateScrollbars(Platform::Vector2 offset);
    void UpdateScrollbarVisibility();
    void ConnectBar(const std::shared_ptr<Platform::Scrollbar>& bar, int axis);
    void UpdatePrevious();

protected:
    // The settings; the lists that derive from this view read them from their templates too.
    std::weak_ptr<Platform::RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    bool disableElasticStart_ = false;
    bool disableElasticEnd_ = false;
    MovementType oldMovementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    std::weak_ptr<Platform::RectTransform> viewport_;
    std::weak_ptr<Platform::Scrollbar> horizontalScrollbar_;
    std::weak_ptr<Platform::Scrollbar> verticalScrollbar_;
    ScrollbarVisibility horizontalVisibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalVisibility_ = ScrollbarVisibility::Permanent;
    float horizontalSpacing_ = 0.0f;
    float verticalSpacing_ = 0.0f;

private:
    std::vector<std::function<void(Platform::Vector2)>> onValueChanged_;
    Platform::Vector2 pointerStartLocalCursor_;
    Platform::Vector2 contentStartPosition_;
    Platform::Rect viewBounds_;
    Platform::Rect contentBounds_;
    Platform::Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Platform::Vector2 prevPosition_;
    Platform::Rect prevContentBounds_;
    Platform::Rect prevViewBounds_;
    bool listening_ = false;
    std::weak_ptr<Platform::Scrollbar> connectedBars_[2];
};

std::span<const std::pair<std::string_view, CustomScrollRect::MovementType>> SerializedEnumNames(
    CustomScrollRect::MovementType);
std::span<const std::pair<std::string_view, CustomScrollRect::ScrollbarVisibility>> SerializedEnumNames(
    CustomScrollRect::ScrollbarVisibility);

}  // namespace Client

// The view's serialised members, for the members list of a type derived from it.
#define EMBER_CUSTOM_SCROLL_RECT_MEMBERS(T)                                                     \
    M::Member<&T::content_>("m_Content"), M::Member<&T::horizontal_>("m_Horizontal"),             \
        M::Member<&T::vertical_>("m_Vertical"), M::Member<&T::movementType_>("m_MovementType"),   \
        M::Member<&T::disableElasticStart_>("_disableElasticStart"),                              \
        M::Member<&T::disableElasticEnd_>("_disableElasticEnd"),                                  \
        M::Member<&T::elasticity_>("m_Elasticity"), M::Member<&T::inertia_>("m_Inertia"),         \
        M::Member<&T::decelerationRate_>("m_DecelerationRate"),                                   \
        M::Member<&T::scrollSensitivity_>("m_ScrollSensitivity"),                                 \
        M::Member<&T::viewport_>("m_Viewport"),                                                   \
        M::Member<&T::horizontalScrollbar_>("m_HorizontalScrollbar"),                             \
        M::Member<&T::verticalScrollbar_>("m_VerticalScrollbar"),                                 \
        M::Member<&T::horizontalVisibility_>("m_HorizontalScrollbarVisibility"),                  \
        M::Member<&T::verticalVisibility_>("m_VerticalScrollbarVisibility"),                      \
        M::Member<&T::horizontalSpacing_>("m_HorizontalScrollbarSpacing"),                        \
        M::Member<&T::verticalSpacing_>("m_VerticalScrollbarSpacing")

EMBER_TYPE_NAME(Client::CustomScrollRect, "Client.CustomScrollRect")
