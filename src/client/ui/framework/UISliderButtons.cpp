/*
 * Runs the sliding tab strips and the on/off switch of the UI. A button element reports its id
 * when clicked; its strip then restyles the previous and the new element and moves a highlight to
 * the new one. The first strip computes the highlight's place from a measured button width, while
 * the two target strips share a template that fits the slider over a target rectangle. Selections
 * can jump or animate, and animations live in a sequence that is killed before the next one starts
 * and on destruction. Elements, graphics and rectangles are held weakly, so each use locks them
 * first and skips what is gone.
 */
#include "client/ui/framework/UISliderButtons.h"

#include <algorithm>

#include "client/core/Task.h"
#include "client/ui/framework/UIButton.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Client {

namespace {

using Axis = Platform::RectTransform::Axis;

// The lambdas keep a raw pointer, so the group must stay alive for as long as the tween runs. The
// same holds for the two helpers below.
Platform::TweenHandle AlphaTo(Platform::CanvasGroup& group, float alpha, float time) {
    auto* g = &group;
    return Platform::Tween::To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, time);
}

Platform::TweenHandle ColorTo(Platform::Graphic& graphic, Platform::Color color, float time) {
    auto* g = &graphic;
    return Platform::Tween::To([g] { return g->GetColor(); }, [g](Platform::Color c) { g->SetColor(c); }, color,
                               time);
}

// The setter reads y again at every step, so a vertical move made while the tween runs is kept.
Platform::TweenHandle AnchoredXTo(Platform::RectTransform& rect, float x, float time) {
    auto* r = &rect;
    return Platform::Tween::To([r] { return r->AnchoredPosition().x; },
                               [r](float v) { r->SetAnchoredPosition({v, r->AnchoredPosition().y}); }, x, time);
}

Platform::Vector2 SizeOf(const Platform::RectTransform& rect) {
    const auto r = rect.GetRect();
    return {r.width, r.height};
}

// The anchored position that puts the slider of that size on the target's centre: the two may
// hang under different parents with different anchors.
Platform::Vector2 PositionOver(const Platform::RectTransform& slider, const Platform::RectTransform& target,
                               Platform::Vector2 size) {
    const Platform::SceneNode* parent = slider.Node() != nullptr ? slider.Node()->Parent() : nullptr;
    const auto parentRect = parent != nullptr ? Platform::RectTransform::Of(*parent) : nullptr;
    // Without a parent rectangle there is no space to convert into, so the target's own anchored
    // position is used; it matches only when both have the same parent, anchors and pivot.
    if (target.Node() == nullptr || parentRect == nullptr) return target.AnchoredPosition();
    // The corners bring both transforms up to date with a layout rebuilt this frame.
    const auto corners = target.GetWorldCorners();
    parentRect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the
    // target's pivot or rotation.
    const Platform::Vector3 world{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f,
                                  (corners[0].z + corners[2].z) * 0.5f};
    // Brings the centre into the parent's local space, the space in which the parent's rectangle
    // and the anchors below are measured.
    const Platform::Vector3 local = parent->GetTransform().InverseTransformPoint(world);
    const Platform::Rect area = parentRect->GetRect();
    const Platform::Vector2 min = slider.AnchorMin();
    const Platform::Vector2 max = slider.AnchorMax();
    const Platform::Vector2 pivot = slider.Pivot();
    // An anchored position counts from the anchor point, not from the parent's origin. With a
    // parent from x -200 and 400 wide, both anchors at 0 give -200 and both at 0.5 give 0; with
    // stretched anchors the pivot picks the point between them.
    const float referenceX = area.x + area.width * (min.x + (max.x - min.x) * pivot.x);
    const float referenceY = area.y + area.height * (min.y + (max.y - min.y) * pivot.y);
    // Shifts from the centre to the slider's pivot, then makes it relative to the anchor point.
    // With a local centre of 50, a width of 100 and a reference of -200, a pivot of 0.5 gives 250
    // and a pivot of 0 gives 200, the left edge.
    return {local.x + (pivot.x - 0.5f) * size.x - referenceX, local.y + (pivot.y - 0.5f) * size.y - referenceY};
}

void SetSize(Platform::RectTransform& rect, Platform::Vector2 size) {
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void SetAnchoredX(Platform::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

// ---- first strip's element

UISliderButtonElement::UISliderButtonElement() = default;
// Ends a running animation, whose steps would otherwise go on writing through raw pointers with no
// element left to stop them.
UISliderButtonElement::~UISliderButtonElement() { sequence_.Kill(false); }

void UISliderButtonElement::Initialize() {
    UIComponentBase::Initialize();
    if (auto button = buttonComponent_.lock()) {
        // The handler can outlive the element, so it holds a weak reference and checks it before
        // touching this. Taking that reference needs the element to be owned by a shared_ptr
        // already when Initialize runs.
        button->AddOnClick([this, alive = std::weak_ptr<UISliderButtonElement>(
                                      std::static_pointer_cast<UISliderButtonElement>(shared_from_this()))] {
            if (!alive.expired()) OnSliderButtonClick.Raise(id_);
        });
    }
}

// Keeps the active width in proportion to the default one: with a coefficient of 1.5, a width of
// 100 makes the active width 150. Only the default width reaches the layout here; the active one
// is applied by the next SetStyle or PlayStyleAnimation.
void UISliderButtonElement::SetMinWidth(float width) {
    if (auto layout = layoutElement_.lock()) layout->SetMinSize(Axis::Horizontal, width);
    defaultWidth_ = width;
    activeWidth_ = activeWidthCoeff_ * width;
}

void UISliderButtonElement::SetCaption(bool isActive) {
    auto caption = caption_.lock();
    // Both materials are required: if either name is empty, the caption keeps its material and its
    // colour too.
    if (!caption || fontActiveMaterial_.empty() || fontInactiveMaterial_.empty()) return;
    caption->SetMaterial(isActive ? fontActiveMaterial_ : fontInactiveMaterial_);
    caption->SetColor(isActive ? fontActiveColor_ : fontInactiveColor_);
}

// Applies the end state at once, without touching a running sequence. PlayStyleAnimation heads for
// the same values, so a change to one of the two needs the same change in the other.
void UISliderButtonElement::SetStyle(bool isActive) {
    if (auto layout = layoutElement_.lock()) {
        layout->SetMinSize(Axis::Horizontal, isActive ? activeWidth_ : defaultWidth_);
        layout->SetMinSize(Axis::Vertical, isActive ? activeHeight_ : defaultHeight_);
    }
    if (auto group = groupActive_.lock()) group->SetAlpha(isActive ? 1.0f : 0.0f);
    if (auto group = groupInactive_.lock()) group->SetAlpha(isActive ? 0.0f : 1.0f);
    if (auto image = imageInactiveHighlight_.lock()) image->SetColor(isActive ? InactiveColor : ActiveColor);
    SetCaption(isActive);
}

void UISliderButtonElement::PlayStyleAnimation(bool isActive, float time, Platform::Ease ease) {
    sequence_.Kill(true);
    sequence_ = Platform::Tween::Sequence();
    if (auto layout = layoutElement_.lock()) {
        auto* l = layout.get();
        // Width and height travel as one vector, so a single tween moves both minimum sizes
        // together.
        const Platform::Vector2 to = isActive ? Platform::Vector2{activeWidth_, activeHeight_}
                                              : Platform::Vector2{defaultWidth_, defaultHeight_};
        sequence_.Insert(0.0f, Platform::Tween::To([l] { return Platform::Vector2{l->MinWidth(), l->MinHeight()}; },
                                                   [l](Platform::Vector2 v) {
                                                       l->SetMinSize(Axis::Horizontal, v.x);
                                                       l->SetMinSize(Axis::Vertical, v.y);
                                                   },
                                                   to, time)
                                   .SetEase(ease));
    }
    // Everything is inserted at time 0, so the fades, the colour and the size change run side by
    // side and end together.
    if (auto group = groupActive_.lock()) sequence_.Insert(0.0f, AlphaTo(*group, isActive ? 1.0f : 0.0f, time).SetEase(ease));
    if (auto group = groupInactive_.lock()) sequence_.Insert(0.0f, AlphaTo(*group, isActive ? 0.0f : 1.0f, time).SetEase(ease));
    if (auto image = imageInactiveHighlight_.lock()) {
        sequence_.Insert(0.0f, ColorTo(*image, isActive ? InactiveColor : ActiveColor, time).SetEase(ease));
    }
    // The caption is not tweened: its material and colour switch as soon as the animation starts.
    SetCaption(isActive);
}

const Platform::SerializedMembers<UISliderButtonElement>& UISliderButtonElement::Serialized() {
    using M = Platform::SerializedMembers<UISliderButtonElement>;
    // Pairs each string name with a field. The table is a local static, built once on the first
    // call and shared by all elements. The strings are independent of the C++ names, so renaming a
    // field leaves its string as it was.
    static const M members{M::Member<&UISliderButtonElement::buttonComponent_>("_buttonComponent"),
                           M::Member<&UISliderButtonElement::layoutElement_>("_layoutElement"),
                           M::Member<&UISliderButtonElement::caption_>("_caption"),
                           M::Member<&UISliderButtonElement::id_>("_id"),
                           M::Member<&UISliderButtonElement::groupInactive_>("_groupInactive"),
                           M::Member<&UISliderButtonElement::groupActive_>("_groupActive"),
                           M::Member<&UISliderButtonElement::imageInactiveHighlight_>("_imageInactiveHighlight"),
                           M::Member<&UISliderButtonElement::fontActiveMaterial_>("_fontActiveMaterial"),
                           M::Member<&UISliderButtonElement::fontInactiveMaterial_>("_fontInactiveMaterial"),
                           M::Member<&UISliderButtonElement::fontActiveColor_>("_fontActiveColor"),
                           M::Member<&UISliderButtonElement::fontInactiveColor_>("_fontInactiveColor"),
                           M::Member<&UISliderButtonElement::defaultWidth_>("_defaultWidth"),
                           M::Member<&UISliderButtonElement::activeWidth_>("_activeWidth"),
                           M::Member<&UISliderButtonElement::defaultHeight_>("_defaultHeight"),
                           M::Member<&UISliderButtonElement::activeHeight_>("_activeHeight"),
                           M::Member<&UISliderButtonElement::activeWidthCoeff_>("_activeWidthCoeff")};
    return members;
}

// ---- second strip's element

UISliderButtonElement2::UISliderButtonElement2() = default;
UISliderButtonElement2::~UISliderButtonElement2() { sequence_.Kill(false); }

void UISliderButtonElement2::Initialize() {
    if (auto button = buttonComponent_.lock()) {
        // The id is read when the click comes, not when the handler is added, so a later change of
        // id_ takes effect.
        button->OnClick.Subscribe([this] { OnSliderButtonClick.Raise(id_); });
    }
}

void UISliderButtonElement2::SetStyle(bool isActive) {
    // The graphics share one pair of colours; an entry that has expired is skipped and the rest
    // are still coloured.
    for (const auto& weak : graphics_) {
        if (auto graphic = weak.lock()) graphic->SetColor(isActive ? colorActiveGraphic_ : colorInactiveGraphic_);
    }
}

void UISliderButtonElement2::PlayStyleAnimation(bool isActive, float time, Platform::Ease ease) {
    // Stops the earlier colour change first, so that two sequences never write to the same
    // graphics in opposite directions.
    sequence_.Kill(false);
    sequence_ = Platform::Tween::Sequence();
    for (const auto& weak : graphics_) {
        if (auto graphic = weak.lock()) {
            sequence_.Insert(
                0.0f, ColorTo(*graphic, isActive ? colorActiveGraphic_ : colorInactiveGraphic_, time).SetEase(ease));
        }
    }
}

const Platform::SerializedMembers<UISliderButtonElement2>& UISliderButtonElement2::Serialized() {
    using M = Platform::SerializedMembers<UISliderButtonElement2>;
    static const M members{M::Member<&UISliderButtonElement2::id_>("_id"),
                           M::Member<&UISliderButtonElement2::buttonComponent_>("_buttonComponent"),
                           M::Member<&UISliderButtonElement2::graphics_>("_graphics"),
                           M::Member<&UISliderButtonElement2::colorActiveGraphic_>("_colorActiveGraphic"),
                           M::Member<&UISliderButtonElement2::colorInactiveGraphic_>("_colorInactiveGraphic")};
    return members;
}

// ---- third strip's element

UISliderButtonElement3::UISliderButtonElement3() = default;
UISliderButtonElement3::~UISliderButtonElement3() { sequence_.Kill(false); }

void UISliderButtonElement3::Initialize() {
    if (auto button = buttonComponent_.lock()) {
        button->OnClick.Subscribe([this] {
            // The action is empty until SetButtonAction supplies one, and calling an empty
            // std::function would throw, so an early click is dropped.
            if (onSliderButtonClick_) onSliderButtonClick_(id_);
        });
    }
}

// Replaces both the id and the action. There is room for one listener only, so a second call takes
// the clicks away from the first; the click handler from Initialize stays and picks up the new
// values.
void UISliderButtonElement3::SetButtonAction(int32_t id, std::function<void(int32_t)> action) {
    id_ = id;
    onSliderButtonClick_ = std::move(action);
}

// The two groups are faded in opposition, so exactly one look shows: active gives 1 and 0,
// inactive gives 0 and 1.
void UISliderButtonElement3::SetStyle(bool isActive) {
    if (auto group = activeGraphic_.lock()) group->SetAlpha(isActive ? 1.0f : 0.0f);
    if (auto group = inactiveGraphic_.lock()) group->SetAlpha(isActive ? 0.0f : 1.0f);
}

void UISliderButtonElement3::PlayStyleAnimation(bool isActive, float time, Platform::Ease ease) {
    // A quick second change cuts the running fade short before the new one is built, so the two do
    // not compete for the same alphas.
    sequence_.Kill(false);
    sequence_ = Platform::Tween::Sequence();
    if (auto group = activeGraphic_.lock()) sequence_.Insert(0.0f, AlphaTo(*group, isActive ? 1.0f : 0.0f, time).SetEase(ease));
    if (auto group = inactiveGraphic_.lock()) sequence_.Insert(0.0f, AlphaTo(*group, isActive ? 0.0f : 1.0f, time).SetEase(ease));
}

const Platform::SerializedMembers<UISliderButtonElement3>& UISliderButtonElement3::Serialized() {
    using M = Platform::SerializedMembers<UISliderButtonElement3>;
    static const M members{M::Member<&UISliderButtonElement3::id_>("_id"),
                           M::Member<&UISliderButtonElement3::buttonComponent_>("_buttonComponent"),
                           M::Member<&UISliderButtonElement3::activeGraphic_>("_activeGraphic"),
                           M::Member<&UISliderButtonElement3::inactiveGraphic_>("_inactiveGraphic")};
    return members;
}

// ---- first strip

UISliderButtons::UISliderButtons() = default;
// Lowers the flag that PlaceOverTwoFrames tests after each wait, so a placement still pending
// stops before it calls back into a destroyed strip.
UISliderButtons::~UISliderButtons() {
    *alive_ = false;
    highlighterSequence_.Kill(false);
}

void UISliderButtons::Initialize() {
    for (const auto& weak : buttons_) {
        if (auto element = weak.lock()) {
            // The id an element reports is used as an index into buttons_, so each element's id
            // must equal its position in that list; an element at position 1 with id 3 would
            // select the one at position 3.
            element->OnSliderButtonClick.Subscribe([this](int32_t id) { OnButtonClick(id); });
            element->SetStyle(false);
        }
    }
}

namespace {

// Places the strip over two end-of-frame waits, so the layout can measure the widths first.
Tasks::Task<void> PlaceOverTwoFrames(std::weak_ptr<bool> alive, std::function<void()> first,
                                     std::function<void()> second) {
    // The flag and both callbacks are taken by value, so they live in the coroutine itself and
    // survive the return of Start.
    co_await Tasks::EndOfFrame();
    if (const auto flag = alive.lock(); !flag || !*flag) co_return;
    first();
    co_await Tasks::EndOfFrame();
    // Checked again because the strip may have been destroyed during the second wait as well.
    if (const auto flag = alive.lock(); !flag || !*flag) co_return;
    second();
}

}  // namespace

void UISliderButtons::Start() {
    // Nothing keeps or awaits the task, so the alive_ flag alone ties it to the strip's lifetime.
    static_cast<void>(PlaceOverTwoFrames(alive_, [this] { PlaceFirst(); }, [this] { PlaceMeasured(); }));
}

std::shared_ptr<UISliderButtonElement> UISliderButtons::Element(int32_t id) const {
    // The sign is tested before the cast, since a negative id turned into size_t would become a
    // huge number. A null result stands for both a bad id and an element that is gone.
    if (id < 0 || static_cast<size_t>(id) >= buttons_.size()) return nullptr;
    return buttons_[static_cast<size_t>(id)].lock();
}

void UISliderButtons::PlaceFirst() {
    // A negative id means nothing is chosen yet. A tap that came before this frame has already set
    // its own id, and the default must not replace it.
    if (currentElementId_ < 0) currentElementId_ = defaultElementId_;
    auto element = Element(currentElementId_);
    // Remembered so that the first tap knows which element to switch back.
    prevElement_ = element;
    if (element) element->SetStyle(true);
    if (auto highlight = highlighterTransform_.lock()) SetAnchoredX(*highlight, GetX(currentElementId_));
}

void UISliderButtons::PlaceMeasured() {
    // Must come before GetX below, which multiplies this width; the earlier placement had to work
    // with whatever value it held before.
    if (auto rect = layoutRectDefault_.lock()) defaultWidth_ = rect->GetRect().width;
    // A tap between the two waits may have started a slide towards a position worked out from the
    // old width; it must not overwrite the one set here.
    highlighterSequence_.Kill(false);
    if (auto element = Element(currentElementId_)) element->SetStyle(true);
    if (auto highlight = highlighterTransform_.lock()) {
        // With a measured width of 100, spacing 10, correction 5 and element 2, the highlight
        // lands at x 225.
        SetAnchoredX(*highlight, positionCorrection_ + GetX(currentElementId_));
        if (auto expanded = layoutRectExpanded_.lock()) {
            highlight->SetSizeWithCurrentAnchors(Axis::Horizontal, expanded->GetRect().width);
        }
    }
}

// Left offset of a button, with all buttons before it taken at default width: for width 100 and
// spacing 10, id 0 gives 0 and id 2 gives 220. The position correction is left to the caller.
float UISliderButtons::GetX(int32_t id) const { return (defaultWidth_ + space_) * static_cast<float>(id); }

void UISliderButtons::OnButtonClick(int32_t id) {
    currentElementId_ = id;
    // Raised before the check for an unchanged element, so listeners also hear repeated taps on
    // the current button. The target strips differ: they stay silent on those.
    OnSliderButtonClicked.Raise(id);
    auto element = Element(id);
    auto previous = prevElement_.lock();
    // Also true when both are null, so an id without an element changes nothing while no element
    // was selected before.
    if (element == previous) return;
    if (previous) previous->PlayStyleAnimation(false, time_, ease_);
    if (element) element->PlayStyleAnimation(true, time_, ease_);
    // Updated only after both animations have been started, since the old value names the element
    // to switch off.
    prevElement_ = element;
    highlighterSequence_.Kill(true);
    if (auto highlight = highlighterTransform_.lock()) {
        highlighterSequence_ = Platform::Tween::Sequence();
        highlighterSequence_.Append(AnchoredXTo(*highlight, positionCorrection_ + GetX(id), time_).SetEase(ease_));
    }
}

const Platform::SerializedMembers<UISliderButtons>& UISliderButtons::Serialized() {
    using M = Platform::SerializedMembers<UISliderButtons>;
    // Holds the configured values only. The current id, the previous element and the measured
    // width are run-time state and are left out.
    static const M members{M::Member<&UISliderButtons::buttons_>("_buttons"),
                           M::Member<&UISliderButtons::defaultElementId_>("_defaultElementId"),
                           M::Member<&UISliderButtons::highlighterTransform_>("_highlighterTransform"),
                           M::Member<&UISliderButtons::positionCorrection_>("_positionCorrection"),
                           M::Member<&UISliderButtons::space_>("_space"),
                           M::Member<&UISliderButtons::layoutRectDefault_>("_layoutRectDefault"),
                           M::Member<&UISliderButtons::layoutRectExpanded_>("_layoutRectExpanded"),
                           M::Member<&UISliderButtons::time_>("_time"), M::Member<&UISliderButtons::ease_>("_ease")};
    return members;
}

// ---- target strips

template <class Element>
UISliderTargetStrip<Element>::UISliderTargetStrip() = default;
template <class Element>
UISliderTargetStrip<Element>::~UISliderTargetStrip() {
    // The slider tweens work through a raw pointer, so the sequence is stopped together with the
    // strip that controls it.
    highlighterSequence_.Kill(false);
}

template <class Element>
void UISliderTargetStrip<Element>::Start() {
    // Only -1 means no default. Another index outside the list still reaches SetIndex, which then
    // leaves no button selected.
    if (defaultElementId_ != -1) SetIndex(defaultElementId_);
}

template <class Element>
void UISliderTargetStrip<Element>::SetIndex(int32_t index) {
    // A selection made before the strip starts stands: the start's default would undo it.
    defaultElementId_ = -1;
    // A slide still running would move the slider away again after it has been placed below.
    highlighterSequence_.Kill(false);
    // The old element is switched off before the new one is switched on, so selecting the current
    // index again still ends with it active.
    if (auto previous = prevElement_.lock()) previous->SetStyle(false);
    std::shared_ptr<Element> element;
    // An index outside the list, such as -1, leaves element null: the old button is switched off
    // and none takes its place.
    if (index >= 0 && static_cast<size_t>(index) < buttons_.size()) element = buttons_[static_cast<size_t>(index)].lock();
    if (element) element->SetStyle(true);
    prevElement_ = element;
    // Hook for the derived strip. It gets the index as passed in, even one without a button.
    Selected(index);
    if (Node() != nullptr) {
        // Lays out the strip before the target is measured; a size read from a stale layout would
        // put the slider in the wrong place.
        if (auto own = Platform::RectTransform::Of(*Node())) Platform::LayoutRebuilder::RebuildNow(*own);
    }
    // Targets are a separate list and may be shorter than the buttons; the button is then selected
    // but the slider stays where it was.
    if (index < 0 || static_cast<size_t>(index) >= sliderTargets_.size()) return;
    auto target = sliderTargets_[static_cast<size_t>(index)].lock();
    auto slider = sliderTransform_.lock();
    if (!target || !slider) return;
    Platform::LayoutRebuilder::RebuildNow(*target);
    // The correction is added to the target's size: a target of 120 by 40 with a correction of 10
    // and -4 gives a slider of 130 by 36.
    const Platform::Vector2 size = SizeOf(*target) + sliderSizeCorrection_;
    SetSize(*slider, size);
    slider->SetAnchoredPosition(PositionOver(*slider, *target, size) + sliderPositionCorrection_);
}

// Selects like SetIndex but lets the styles and the slider glide. It rebuilds no layout, so it
// relies on the targets being laid out already, and it moves the slider only along x, keeping its
// height on the screen as the last SetIndex placed it.
template <class Element>
void UISliderTargetStrip<Element>::SetIndexAnimated(int32_t index) {
    defaultElementId_ = -1;
    if (auto previous = prevElement_.lock()) previous->PlayStyleAnimation(false, time_, ease_);
    std::shared_ptr<Element> element;
    if (index >= 0 && static_cast<size_t>(index) < buttons_.size()) element = buttons_[static_cast<size_t>(index)].lock();
    // When the index is already selected, this call replaces the switch-off started just above on
    // the same element, so it still ends active.
    if (element) element->PlayStyleAnimation(true, time_, ease_);
    prevElement_ = element;
    Selected(index);
    // Comes before the early returns, so an old slide stops even if the new index has no target to
    // go to.
    highlighterSequence_.Kill(false);
    if (index < 0 || static_cast<size_t>(index) >= sliderTargets_.size()) return;
    auto target = sliderTargets_[static_cast<size_t>(index)].lock();
    auto slider = sliderTransform_.lock();
    if (!target || !slider) return;
    auto* s = slider.get();
    const Platform::Vector2 size = SizeOf(*target) + sliderSizeCorrection_;
    // Uses the final size, not the slider's present one: with a pivot off the centre the goal
    // depends on the width the slider will have on arrival.
    const float x = PositionOver(*slider, *target, size).x + sliderPositionCorrection_.x;
    highlighterSequence_ = Platform::Tween::Sequence();
    highlighterSequence_.Insert(0.0f, AnchoredXTo(*slider, x, time_).SetEase(ease_));
    // Inserted at time 0 with the same duration as the move, so the slider reaches its new size
    // and place together.
    highlighterSequence_.Insert(0.0f, Platform::Tween::To([s] { return SizeOf(*s); },
                                                          [s](Platform::Vector2 v) { SetSize(*s, v); }, size, time_)
                                          .SetEase(ease_));
}

template <class Element>
void UISliderTargetStrip<Element>::OnButtonClick(int32_t id) {
    std::shared_ptr<Element> element;
    if (id >= 0 && static_cast<size_t>(id) < buttons_.size()) element = buttons_[static_cast<size_t>(id)].lock();
    // A tap on the current button or on an ignored one ends here with no event. The test for a
    // null element matters: an id without a button is not taken for the current one, even when
    // nothing is selected.
    if ((element && element == prevElement_.lock()) || IgnoresTap(id)) return;
    // The selection is complete before the event goes out, so listeners see the new state. Only
    // taps raise it; calls to SetIndex or SetIndexAnimated from code do not.
    SetIndexAnimated(id);
    OnSliderButtonClicked.Raise(id);
}

// The template's bodies are in this source file, so each element type used with the strip needs an
// instantiation here or its users fail to link. Such a type must offer SetStyle and
// PlayStyleAnimation.
template class UISliderTargetStrip<UISliderButtonElement2>;
template class UISliderTargetStrip<UISliderButtonElement3>;

UISliderButtons2::UISliderButtons2() = default;
UISliderButtons2::~UISliderButtons2() = default;

void UISliderButtons2::Initialize() {
    for (const auto& weak : buttons_) {
        if (auto element = weak.lock()) {
            // As in the first strip, the reported id serves as an index, so it must match the
            // element's position in buttons_; here it must match the target's position too.
            element->OnSliderButtonClick.Subscribe([this](int32_t id) { OnButtonClick(id); });
            element->SetStyle(false);
        }
    }
}

const Platform::SerializedMembers<UISliderButtons2>& UISliderButtons2::Serialized() {
    using M = Platform::SerializedMembers<UISliderButtons2>;
    static const M members{M::Member<&UISliderButtons2::buttons_>("_buttons"),
                           M::Member<&UISliderButtons2::defaultElementId_>("_defaultElementId"),
                           M::Member<&UISliderButtons2::sliderTransform_>("_sliderTransform"),
                           M::Member<&UISliderButtons2::sliderTargets_>("_sliderTargets"),
                           M::Member<&UISliderButtons2::sliderPositionCorrection_>("_sliderPositionCorrection"),
                           M::Member<&UISliderButtons2::sliderSizeCorrection_>("_sliderSizeCorrection"),
                           M::Member<&UISliderButtons2::time_>("_time"), M::Member<&UISliderButtons2::ease_>("_ease")};
    return members;
}

UISliderButtons3::UISliderButtons3() = default;
UISliderButtons3::~UISliderButtons3() = default;

// Passing the strip's own lists is fine: the parameters are copies, which SetContent then moves
// back into the same fields.
void UISliderButtons3::Initialize() { SetContent(buttons_, sliderTargets_); }

// Swaps in new buttons and targets and switches every live button off. It selects nothing and
// leaves the slider in place, so the caller follows it with SetIndex when a button should be
// active.
void UISliderButtons3::SetContent(std::vector<std::weak_ptr<UISliderButtonElement3>> buttons,
                                  std::vector<std::weak_ptr<Platform::RectTransform>> targets) {
    buttons_ = std::move(buttons);
    sliderTargets_ = std::move(targets);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (auto element = buttons_[i].lock()) {
            // The position becomes the id, replacing whatever id the element had: the third button
            // reports 2. An expired entry is skipped but still uses up its number, so buttons and
            // targets stay paired.
            element->SetButtonAction(static_cast<int32_t>(i), [this](int32_t id) { OnButtonClick(id); });
            element->SetStyle(false);
        }
    }
}

// Blocks taps only: with 1 in the list, tapping the second button does nothing, yet SetIndex(1)
// from code still selects it.
bool UISliderButtons3::IgnoresTap(int32_t id) const {
    return std::find(disableIndices_.begin(), disableIndices_.end(), id) != disableIndices_.end();
}

// Called on both the instant and the animated path, so the stored index follows taps and calls
// from code alike.
void UISliderButtons3::Selected(int32_t index) { currentIndex_ = index; }

const Platform::SerializedMembers<UISliderButtons3>& UISliderButtons3::Serialized() {
    using M = Platform::SerializedMembers<UISliderButtons3>;
    static const M members{M::Member<&UISliderButtons3::buttons_>("_buttons"),
                           M::Member<&UISliderButtons3::defaultElementId_>("_defaultElementId"),
                           M::Member<&UISliderButtons3::sliderTransform_>("_sliderTransform"),
                           M::Member<&UISliderButtons3::sliderTargets_>("_sliderTargets"),
                           M::Member<&UISliderButtons3::sliderPositionCorrection_>("_sliderPositionCorrection"),
                           M::Member<&UISliderButtons3::sliderSizeCorrection_>("_sliderSizeCorrection"),
                           M::Member<&UISliderButtons3::time_>("_time"), M::Member<&UISliderButtons3::ease_>("_ease"),
                           M::Member<&UISliderButtons3::disableIndices_>("_disableIndices")};
    return members;
}

// ---- switch

UISliderAnimated::UISliderAnimated() = default;
UISliderAnimated::~UISliderAnimated() { sequence_.Kill(false); }

void UISliderAnimated::Initialize() {
    if (auto button = button_.lock()) {
        button->OnClick.Subscribe([this] {
            // The state flips before the event is raised, so listeners receive the new value: a
            // tap on a switch that is off reports true. SetState called from code raises no event.
            SetState(!isOn_, true);
            OnSliderButtonClicked.Raise(isOn_);
        });
    }
}

bool UISliderAnimated::IsEnabled() const {
    const auto button = button_.lock();
    // A switch without a live button counts as disabled.
    return button && button->ReceiveClicks();
}

void UISliderAnimated::SetEnabled(bool isEnabled) {
    if (auto button = button_.lock()) button->SetClickFlag(isEnabled);
}

void UISliderAnimated::SetState(bool isOn, bool isAnimate) {
    // Asking for the current state does nothing at all, so an animation already on its way there
    // runs on even when isAnimate is false.
    if (isOn_ == isOn) return;
    isOn_ = isOn;
    // Stops the opposite animation before either path below, or its remaining steps would
    // overwrite the new look.
    sequence_.Kill(false);
    const auto color = isOn ? colorActiveGraphic_ : colorInactiveGraphic_;
    const float onAlpha = isOn ? 1.0f : 0.0f;
    const auto knob3 = isOn ? sliderPositionOn_ : sliderPositionOff_;
    // The knob positions are stored with three components, but an anchored position has two, so z
    // is dropped.
    const Platform::Vector2 knob{knob3.x, knob3.y};
    auto image = bcgrImage_.lock();
    auto on = onCanvasGroup_.lock();
    auto off = offCanvasGroup_.lock();
    auto slider = sliderTransform_.lock();
    if (!isAnimate) {
        if (image) image->SetColor(color);
        if (on) on->SetAlpha(onAlpha);
        // The off group mirrors the on group: switching on gives 1 and 0, switching off gives 0
        // and 1.
        if (off) off->SetAlpha(1.0f - onAlpha);
        if (slider) slider->SetAnchoredPosition(knob);
        return;
    }
    // Reaches the same values as the instant path above, with all parts starting at time 0; a part
    // added to one path belongs in the other as well.
    sequence_ = Platform::Tween::Sequence();
    if (image) sequence_.Insert(0.0f, ColorTo(*image, color, tweenTime_).SetEase(ease_));
    if (on) sequence_.Insert(0.0f, AlphaTo(*on, onAlpha, tweenTime_).SetEase(ease_));
    if (off) sequence_.Insert(0.0f, AlphaTo(*off, 1.0f - onAlpha, tweenTime_).SetEase(ease_));
    if (slider) {
        auto* s = slider.get();
        sequence_.Insert(0.0f, Platform::Tween::To([s] { return s->AnchoredPosition(); },
                                                   [s](Platform::Vector2 v) { s->SetAnchoredPosition(v); }, knob,
                                                   tweenTime_)
                                   .SetEase(ease_));
    }
}

const Platform::SerializedMembers<UISliderAnimated>& UISliderAnimated::Serialized() {
    using M = Platform::SerializedMembers<UISliderAnimated>;
    // The on/off state is not in the table, so it comes from code through SetState or from a tap.
    static const M members{M::Member<&UISliderAnimated::button_>("_button"),
                           M::Member<&UISliderAnimated::bcgrImage_>("_bcgrImage"),
                           M::Member<&UISliderAnimated::onCanvasGroup_>("_onCanvasGroup"),
                           M::Member<&UISliderAnimated::offCanvasGroup_>("_offCanvasGroup"),
                           M::Member<&UISliderAnimated::sliderTransform_>("_sliderTransform"),
                           M::Member<&UISliderAnimated::tweenTime_>("_tweenTime"),
                           M::Member<&UISliderAnimated::ease_>("_ease"),
                           M::Member<&UISliderAnimated::colorActiveGraphic_>("_colorActiveGraphic"),
                           M::Member<&UISliderAnimated::colorInactiveGraphic_>("_colorInactiveGraphic"),
                           M::Member<&UISliderAnimated::sliderPositionOn_>("_sliderPositionOn"),
                           M::Member<&UISliderAnimated::sliderPositionOff_>("_sliderPositionOff")};
    return members;
}

}  // namespace Client
