/*
 * Holds small layout components that size, scale, place or toggle scene nodes. They differ mainly
 * in when they run: the size fitter answers layout passes, AutoGrid and the proportional scalers
 * hook in before the canvas renders, Halfer and two watchers poll in Update, and the rest act when
 * enabled or when given content. Most read a rectangle through a weak reference, compute one value
 * and write it to a target rectangle. Their settings come from serialized fields, listed in a
 * table after each component.
 */
#include "client/ui/framework/LayoutComponents.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/math/FloatMath.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

using Platform::RectTransform;
using Axis = Platform::RectTransform::Axis;
using Platform::Vector2;

// The unnamed parameter carries no value that is used; its type alone picks the right overload for
// each enum.
std::span<const std::pair<std::string_view, ContentSizeFitterMax::FitMode>> SerializedEnumNames(
    ContentSizeFitterMax::FitMode) {
    using E = ContentSizeFitterMax::FitMode;
    // Must stay static: the returned span only points at this array, and a local one would be gone
    // after the return.
    static constexpr std::pair<std::string_view, E> names[] = {
        {"Unconstrained", E::Unconstrained}, {"MinSize", E::MinSize}, {"PreferredSize", E::PreferredSize}};
    return names;
}

std::span<const std::pair<std::string_view, AutoGrid::AutoGridType>> SerializedEnumNames(
    AutoGrid::AutoGridType) {
    using E = AutoGrid::AutoGridType;
    static constexpr std::pair<std::string_view, E> names[] = {{"Horizontal", E::Horizontal},
                                                               {"Vertical", E::Vertical}};
    return names;
}

std::span<const std::pair<std::string_view, RefScale::RefScaleMode>> SerializedEnumNames(
    RefScale::RefScaleMode) {
    using E = RefScale::RefScaleMode;
    static constexpr std::pair<std::string_view, E> names[] = {{"Width", E::Width}, {"Height", E::Height}};
    return names;
}

ContentSizeFitterMax::ContentSizeFitterMax() = default;
ContentSizeFitterMax::~ContentSizeFitterMax() = default;

// Only marks the rectangle for a later rebuild; no size changes during this call. Without a node
// or a rectangle there is nothing to mark.
void ContentSizeFitterMax::SetDirty() {
    if (Node() == nullptr)
        return;
    if (auto rect = RectTransform::Of(*Node()))
        Platform::LayoutRebuilder::MarkForRebuild(*rect);
}

// Setting the same mode again costs no rebuild, and a disabled fitter just remembers the new mode.
void ContentSizeFitterMax::SetHorizontalFit(FitMode mode) {
    if (mode == horizontalFit_)
        return;
    horizontalFit_ = mode;
    if (IsActiveAndEnabled())
        SetDirty();
}

void ContentSizeFitterMax::SetVerticalFit(FitMode mode) {
    if (mode == verticalFit_)
        return;
    verticalFit_ = mode;
    if (IsActiveAndEnabled())
        SetDirty();
}

void ContentSizeFitterMax::OnDisable() {
    // Control of the size is released first, then a rebuild is requested so that the layout
    // settles without this fitter. SetDirty is called without the enabled test used elsewhere,
    // since that test could suppress this last request.
    tracker_.Clear();
    SetDirty();
}

// Its own size may have been changed by something else: fit it again.
void ContentSizeFitterMax::OnRectTransformDimensionsChange() {
    if (IsActiveAndEnabled())
        SetDirty();
}

void ContentSizeFitterMax::SetLayout(Axis axis) {
    const bool horizontal = axis == Axis::Horizontal;
    // The horizontal pass comes first: it lets go of both axes, each pass takes its own back.
    if (horizontal)
        tracker_.Clear();
    const FitMode mode = horizontal ? horizontalFit_ : verticalFit_;
    // An unconstrained axis is left out of the tracker, so its size stays free for others to set.
    if (mode == FitMode::Unconstrained)
        return;
    auto rect = RectTransform::Of(*Node());
    if (!rect)
        return;
    // The axis is claimed before its size is written, and only the axis of this pass, so the other
    // one is not affected.
    tracker_.Add(*rect, horizontal ? Platform::DrivenTransformProperties::SizeDeltaX
                                   : Platform::DrivenTransformProperties::SizeDeltaY);
    // The maximum sizes do not apply here: a minimum size of 500 is used in full even if the
    // maximum is 300.
    if (mode == FitMode::MinSize) {
        rect->SetSizeWithCurrentAnchors(axis, Platform::LayoutUtility::MinSize(*Node(), axis));
        return;
    }
    // With a maximum of 300, a preferred size of 500 gives 300 and one of 200 stays 200. A
    // negative maximum is raised to 0 below, because std::clamp requires its upper bound not to be
    // under the lower one.
    const float max = horizontal ? maxHorizontalSize_ : maxVerticalSize_;
    // A maximum of 0 collapses the axis: the cap is the designer's to set.
    rect->SetSizeWithCurrentAnchors(
        axis, std::clamp(Platform::LayoutUtility::PreferredSize(*Node(), axis), 0.0f, std::max(max, 0.0f)));
}

const Platform::SerializedMembers<ContentSizeFitterMax>& ContentSizeFitterMax::Serialized() {
    using T = ContentSizeFitterMax;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::horizontalFit_>("m_HorizontalFit"),
                           M::Member<&T::verticalFit_>("m_VerticalFit"),
                           M::Member<&T::maxHorizontalSize_>("_maxHorizontalSize"),
                           M::Member<&T::maxVerticalSize_>("_maxVerticalSize")};
    return members;
}

RichTextEllipsisLogic::RichTextEllipsisLogic() = default;
RichTextEllipsisLogic::~RichTextEllipsisLogic() = default;

// Fits a caption to its text up to a width limit. Overflow mode, target width and caption position
// are all set again on every call, so a short text fully undoes the effect of an earlier long one.
void RichTextEllipsisLogic::SetContent(const std::string& text) {
    const auto caption = caption_.lock();
    const auto target = target_.lock();
    if (!caption)
        return;
    caption->SetText(text);
    const float width = caption->PreferredSizeFor(text, -1.0f).x;
    // A width equal to the threshold already counts as cut. With a threshold of 200, a text 150
    // wide gets a target of 150 and no ellipsis, while one of 260 gets a target of 200 and an
    // ellipsis.
    const bool cut = width >= widthThreshold_;
    caption->SetOverflow(cut ? Platform::TextOverflow::Ellipsis : Platform::TextOverflow::Overflow);
    // The target is optional, and only its width changes; the height is written back as it was.
    if (target) {
        target->SetSizeDelta({cut ? widthThreshold_ : width, target->SizeDelta().y});
    }
    if (auto captionRect = RectTransform::Of(*caption->Node())) {
        captionRect->SetAnchoredPosition(cut ? captionPlayerTitlePositionE_
                                             : captionPlayerTitlePositionNotE_);
    }
}

const Platform::SerializedMembers<RichTextEllipsisLogic>& RichTextEllipsisLogic::Serialized() {
    using T = RichTextEllipsisLogic;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"), M::Member<&T::caption_>("_caption"),
                           M::Member<&T::widthThreshold_>("_widthThreshold"),
                           M::Member<&T::captionPlayerTitlePositionE_>("_captionPlayerTitlePositionE"),
                           M::Member<&T::captionPlayerTitlePositionNotE_>("_captionPlayerTitlePositionNotE")};
    return members;
}

AutoGrid::AutoGrid() = default;
AutoGrid::~AutoGrid() = default;

void AutoGrid::OnEnable() {
    // Placing just before each render picks up added, removed or reordered children without any
    // notice. The callback captures this, so the registration kept in hook_ must not outlive the
    // component.
    hook_ = Platform::Canvas::AddBeforeRenderHook([this] { Place(); });
}

// Lines up the children by the size of one reference item; the children's own sizes are never
// read, so the spacing is even whatever they contain.
void AutoGrid::Place() {
    const auto item = referenceItem_.lock();
    if (!item || Node() == nullptr)
        return;
    const auto scale = item->Node()->GetTransform().LocalScale();
    const auto rect = item->GetRect();
    // The rectangle does not include the item's scale, so it is multiplied in: a width of 100 at
    // scale 0.5 takes 50.
    const float size = autoGridType_ == AutoGridType::Vertical ? rect.height * scale.y : rect.width * scale.x;
    const auto& children = Node()->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto child = RectTransform::Of(*children[i]);
        // A child without a rectangle is skipped but its index still counts, which leaves an empty
        // slot. Inactive children hold their slot too, since activity is not checked.
        if (!child)
            continue;
        // With a size of 50 and a space of 10, children 0, 1 and 2 land at 0, 60 and 120. A
        // negative space makes them overlap.
        const float at = static_cast<float>(i) * size + static_cast<float>(i) * space_;
        switch (autoGridType_) {
            case AutoGridType::Horizontal:
                child->SetAnchoredPosition({at, 0.0f});
                break;
            case AutoGridType::Vertical:
                child->SetAnchoredPosition({0.0f, at});
                break;
            // Reached only by a value outside the enum; all children are then stacked at the
            // origin.
            default:
                child->SetAnchoredPosition({0.0f, 0.0f});
                break;
        }
    }
}

const Platform::SerializedMembers<AutoGrid>& AutoGrid::Serialized() {
    using M = Platform::SerializedMembers<AutoGrid>;
    static const M members{M::Member<&AutoGrid::referenceItem_>("_referenceItem"),
                           M::Member<&AutoGrid::space_>("_space"),
                           M::Member<&AutoGrid::autoGridType_>("_autoGridType")};
    return members;
}

Halfer::Halfer() : Component(Platform::ComponentUpdates::Update) {}
Halfer::~Halfer() = default;

// Pins the first image to the left edge and the second to the right, both stretched over the full
// height. The anchors must be set before Halve, because SetSizeWithCurrentAnchors works out the
// size from them.
void Halfer::Start() {
    const auto first = RectTransform::Of(*image1_.lock()->Node());
    first->SetAnchorMin({0.0f, 0.0f});
    first->SetAnchorMax({0.0f, 1.0f});
    first->SetPivot(DefaultPivot);
    first->Node()->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    const auto second = RectTransform::Of(*image2_.lock()->Node());
    second->SetAnchorMin({1.0f, 0.0f});
    second->SetAnchorMax({1.0f, 1.0f});
    second->SetPivot(DefaultPivot);
    // A horizontal scale of -1 mirrors the second image about its pivot, so with the same pivot as
    // the first it extends in the opposite direction.
    second->Node()->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    Halve();
}

void Halfer::Update() {
    const auto rect = layoutRect_.lock()->GetRect();
    // Sizes are only written when the rectangle has changed. The offsets are not watched: a change
    // to offset_ alone takes effect with the next change of the rectangle.
    if (rect == prevRect_)
        return;
    prevRect_ = rect;
    Halve();
}

// Gives each image half the width plus its own side offset, and the full height plus both vertical
// offsets. For a width of 400 with left 10 and right 20, the images are 210 and 220 wide, together
// 30 more than the rectangle.
void Halfer::Halve() {
    const auto r = layoutRect_.lock()->GetRect();
    const auto left = static_cast<float>(offset_.Left);
    const auto right = static_cast<float>(offset_.Right);
    const auto top = static_cast<float>(offset_.Top);
    const auto bottom = static_cast<float>(offset_.Bottom);
    const auto first = RectTransform::Of(*image1_.lock()->Node());
    first->SetAnchoredPosition({-left, -top});
    first->SetSizeWithCurrentAnchors(Axis::Horizontal, r.width * 0.5f + left);
    first->SetSizeWithCurrentAnchors(Axis::Vertical, r.height + top + bottom);
    const auto second = RectTransform::Of(*image2_.lock()->Node());
    second->SetAnchoredPosition({right, -top});
    second->SetSizeWithCurrentAnchors(Axis::Horizontal, r.width * 0.5f + right);
    second->SetSizeWithCurrentAnchors(Axis::Vertical, r.height + top + bottom);
}

const Platform::SerializedMembers<Halfer>& Halfer::Serialized() {
    using M = Platform::SerializedMembers<Halfer>;
    static const M members{M::Member<&Halfer::layoutRect_>("_layoutRect"),
                           M::Member<&Halfer::image1_>("_image1"), M::Member<&Halfer::image2_>("_image2"),
                           M::Member<&Halfer::offset_>("_offset")};
    return members;
}

ProportionalScaleBase::ProportionalScaleBase() = default;
ProportionalScaleBase::~ProportionalScaleBase() = default;

void ProportionalScaleBase::OnEnable() {
    // The hook keeps the scale in step with later viewport changes; the direct call below makes it
    // right at once, without waiting for a render.
    hook_ = Platform::Canvas::AddBeforeRenderHook([this] { Apply(); });
    Apply();
}

void ProportionalScaleBase::Apply() {
    const auto viewport = viewport_.lock();
    const auto target = target_.lock();
    if (!viewport || !target)
        return;
    const auto rect = viewport->GetRect();
    // A viewport that has no size yet would send the logarithm to minus infinity, so the target
    // keeps its present scale until there is a real size.
    if (rect.width == 0.0f || rect.height == 0.0f)
        return;
    // The width and height ratios are blended as logarithms, which makes the mean geometric.
    // Ratios of 2 and 0.5 at a match of 0.5 cancel out to a scale of 1, where a plain average
    // would give 1.25. The base drops out of the result, provided the logarithms and the power use
    // the same one.
    const double a = std::log(static_cast<double>(rect.width) / static_cast<double>(referenceSize_.x)) /
                     std::log(KLogBase);
    const double b = std::log(static_cast<double>(rect.height) / static_cast<double>(referenceSize_.y)) /
                     std::log(KLogBase);
    // 0 follows the width alone and 1 the height alone. Clamping stops a setting such as 1.5 from
    // reaching past the height ratio.
    const double m = static_cast<double>(Platform::FloatMath::Clamp01(matchWidthOrHeight_));
    const double s = std::pow(KLogBase, a + (b - a) * m);
    // A negative ratio has no real logarithm and turns the result into NaN; writing that would
    // spoil the transform, so the old scale stays.
    if (std::isnan(s))
        return;
    const auto scale = static_cast<float>(s);
    target->Node()->GetTransform().SetLocalScale({scale, scale, scale});
}

// Each T gets its own static table with the same four keys. The template body lives in this source
// file, so a further derived type must be instantiated here as well. The word template after M::
// is needed because M depends on T.
template <typename T>
const Platform::SerializedMembers<T>& ProportionalScaleBase::Members() {
    using M = Platform::SerializedMembers<T>;
    static const M members{M::template Member<&T::viewport_>("_viewport"),
                           M::template Member<&T::target_>("_target"),
                           M::template Member<&T::referenceSize_>("_referenceSize"),
                           M::template Member<&T::matchWidthOrHeight_>("_matchWidthOrHeight")};
    return members;
}

ProportionalScale::ProportionalScale() = default;
ProportionalScale::~ProportionalScale() = default;
const Platform::SerializedMembers<ProportionalScale>& ProportionalScale::Serialized() {
    return Members<ProportionalScale>();
}

ProportionalPosition::ProportionalPosition() = default;
ProportionalPosition::~ProportionalPosition() = default;
const Platform::SerializedMembers<ProportionalPosition>& ProportionalPosition::Serialized() {
    return Members<ProportionalPosition>();
}

RefScale::RefScale() = default;
RefScale::~RefScale() = default;

// All values are stored before Apply, which reads them from the fields. The target is held weakly,
// so the caller must keep it alive.
void RefScale::SetContent(const std::shared_ptr<RectTransform>& target, Vector2 position, float correction) {
    target_ = target;
    position_ = position;
    correction_ = correction;
    Apply();
}

void RefScale::Apply() {
    const auto source = source_.lock();
    const auto target = target_.lock();
    if (!source || !target)
        return;
    float k = 0.0f;
    switch (mode_) {
        case RefScaleMode::Width:
            // A target 300 wide and a source of 140 with a correction of 10 give 300 / 150 = 2. A
            // positive correction thus makes the source smaller. The source's own scale is not
            // part of its rectangle, so applying twice does not compound.
            k = target->GetRect().width / (source->GetRect().width + correction_);
            break;
        case RefScaleMode::Height:
            k = target->GetRect().height / (source->GetRect().height + correction_);
            break;
        default:
            // Thrown before anything is written, so an unknown mode leaves the source as it was.
            throw Ember::ArgumentOutOfRangeException("_mode");
    }
    source->Node()->GetTransform().SetLocalScale({k, k, k});
    source->SetAnchoredPosition(position_);
}

const Platform::SerializedMembers<RefScale>& RefScale::Serialized() {
    using M = Platform::SerializedMembers<RefScale>;
    static const M members{M::Member<&RefScale::source_>("_source"), M::Member<&RefScale::target_>("_target"),
                           M::Member<&RefScale::mode_>("_mode"), M::Member<&RefScale::position_>("_position"),
                           M::Member<&RefScale::correction_>("_correction")};
    return members;
}

ObjectActiveWatcher::ObjectActiveWatcher() : Component(Platform::ComponentUpdates::Update) {}
ObjectActiveWatcher::~ObjectActiveWatcher() = default;

void ObjectActiveWatcher::SetReferences(Platform::SceneNode* source, Platform::SceneNode* target) {
    // A null node becomes an empty handle, so passing null drops the earlier reference.
    source_ = source != nullptr ? source->Handle() : Platform::NodeHandle();
    target_ = target != nullptr ? target->Handle() : Platform::NodeHandle();
}

void ObjectActiveWatcher::Update() {
    // ActiveSelf is the source's own switch: a source hidden only because its parent is inactive
    // still counts as active, and the target is told so.
    Platform::Engine::Current()->SetActive(*target_.Get(), source_.Get()->ActiveSelf());
}

const Platform::SerializedMembers<ObjectActiveWatcher>& ObjectActiveWatcher::Serialized() {
    using M = Platform::SerializedMembers<ObjectActiveWatcher>;
    static const M members{M::Member<&ObjectActiveWatcher::source_>("_source"),
                           M::Member<&ObjectActiveWatcher::target_>("_target")};
    return members;
}

SetOffsetDependantOnHeight::SetOffsetDependantOnHeight() : Component(Platform::ComponentUpdates::Update) {}
SetOffsetDependantOnHeight::~SetOffsetDependantOnHeight() = default;

void SetOffsetDependantOnHeight::Update() {
    // Runs on every 30th frame, about twice a second at 60 frames a second, so a height change can
    // show up to 29 frames late. The frame count is global, so all instances do their work in the
    // same frame.
    if (Platform::Time::FrameCount() % 30 != 0)
        return;
    const auto target = target_.lock();
    const auto watch = watchTarget_.lock();
    Vector2 position = target->AnchoredPosition();
    // The test is strict: with a threshold of 200, a height of exactly 200 keeps the default
    // position and 201 selects the other. Only y is replaced; x is kept.
    position.y = watch->GetRect().height > thresholdHeight_ ? dependantPosition_ : defaultPosition_;
    target->SetAnchoredPosition(position);
}

const Platform::SerializedMembers<SetOffsetDependantOnHeight>& SetOffsetDependantOnHeight::Serialized() {
    using T = SetOffsetDependantOnHeight;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"), M::Member<&T::watchTarget_>("_watchTarget"),
                           M::Member<&T::defaultPosition_>("_defaultPosition"),
                           M::Member<&T::dependantPosition_>("_dependantPosition"),
                           M::Member<&T::thresholdHeight_>("_thresholdHeight")};
    return members;
}

LayoutSizeOfPosition::LayoutSizeOfPosition() = default;
LayoutSizeOfPosition::~LayoutSizeOfPosition() = default;

// Runs only when the component is enabled, so a width that changes later is not followed until the
// next enabling.
void LayoutSizeOfPosition::OnEnable() {
    const auto target = target_.lock();
    if (!target)
        return;
    const float width = target->GetRect().width;
    // Skips widths within 1 of the last one applied, and widths above the reference, where the
    // position is left alone. Since prevWidth_ changes only when a position is written, small
    // drifts add up until they reach 1.
    if (std::abs(width - prevWidth_) < 1.0f || width > referenceWidth_)
        return;
    prevWidth_ = width;
    // Moves the target left by as much as it falls short of the reference width: with a reference
    // width of 1000 and a reference x of 50, a width of 900 gives 50 - 100 = -50. At full width x
    // is the reference itself.
    target->SetAnchoredPosition(
        {referencePositionX_ - (referenceWidth_ - width), target->AnchoredPosition().y});
}

const Platform::SerializedMembers<LayoutSizeOfPosition>& LayoutSizeOfPosition::Serialized() {
    using T = LayoutSizeOfPosition;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::referencePositionX_>("_referencePositionX"),
                           M::Member<&T::referenceWidth_>("_referenceWidth")};
    return members;
}

}  // namespace Client
