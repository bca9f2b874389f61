/*
 * Scrolls a list of equally sized rows by lending a small pool of views to the rows near the
 * viewport. SetContent sizes the content rectangle for all rows, puts the views into a free ring
 * and places the start row. After that the content's anchored position drives everything:
 * SetPosition writes it at once, the Reach methods tween it, and drags go through the base class.
 * LateUpdate notices a changed position and calls UpdateVisibleElements, which frees the views of
 * rows that left the window and binds views to rows that entered. After a fast drag, LateUpdate
 * also starts a tween towards the row at the leading edge.
 */
#include "client/ui/framework/InfinityScrollRect.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "platform/SceneNode.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Layout.h"

namespace Client {

using Platform::Vector2;

InfinityScrollRect::InfinityScrollRect() = default;
InfinityScrollRect::~InfinityScrollRect() = default;

// Distance from one row's leading edge to the next along the scroll axis. Cells of 100 with
// spacing 10 give 110. Vertical wins if both axes are on.
float InfinityScrollRect::Step() const { return Vertical() ? cellSize_.y + spacing_.y : cellSize_.x + spacing_.x; }

float InfinityScrollRect::ViewportSize(int axis) const {
    auto viewport = Viewport();
    if (!viewport) {
        return 0.0f;
    }
    const auto rect = viewport->GetRect();
    return axis == 0 ? rect.width : rect.height;
}

// Limits a row to 0..count-1. The outer max runs last, so an empty list yields 0 and not -1.
int32_t InfinityScrollRect::ClampIndex(int32_t index) const {
    return std::max(0, std::min(index, maxElementsCount_ - 1));
}

// Strict comparison: content exactly as large as the viewport does not scroll, which agrees with
// the <= that sets lockDrag_ in SetContent.
bool InfinityScrollRect::IsScrollAvailable() const {
    auto content = Content();
    if (!content) {
        return false;
    }
    const auto rect = content->GetRect();
    return (Horizontal() && rect.width > ViewportSize(0)) || (Vertical() && rect.height > ViewportSize(1));
}

void InfinityScrollRect::SetContent(const std::vector<std::shared_ptr<Platform::Component>>& infinityElements,
                                    int32_t maxElementsCount, int32_t startIndex, ElementEnabled onElementEnabled,
                                    ElementDisabled onElementDisabled) {
    std::vector<std::shared_ptr<Platform::RectTransform>> elements;
    elements.reserve(infinityElements.size());
    for (const auto& component : infinityElements) {
        // A component without a node becomes a null entry and is not dropped, so the view indices
        // given to the callbacks still match the caller's list.
        elements.push_back(component && component->Node() ? Platform::RectTransform::Of(*component->Node()) : nullptr);
    }
    SetContent(elements, maxElementsCount, startIndex, std::move(onElementEnabled), std::move(onElementDisabled));
}

void InfinityScrollRect::SetContent(const std::vector<std::shared_ptr<Platform::RectTransform>>& elements,
                                    int32_t maxElementsCount, int32_t startIndex, ElementEnabled onElementEnabled,
                                    ElementDisabled onElementDisabled) {
    maxElementsCount_ = maxElementsCount;
    elementEnabled_ = std::move(onElementEnabled);
    elementDisabled_ = std::move(onElementDisabled);
    // Inertia left from the previous list would otherwise carry the new content away from its
    // start row.
    StopMovement();

    auto content = Content();
    const float columns = Horizontal() ? static_cast<float>(maxElementsCount) : 1.0f;
    const float rows = Vertical() ? static_cast<float>(maxElementsCount) : 1.0f;
    // There is one spacing fewer than there are columns. Along the axis that does not scroll the
    // count is 1, so the size is one cell plus padding. Ten rows of 100 with spacing 10 and no
    // padding make a height of 1000 + 90 = 1090.
    const float width = cellSize_.x * columns + static_cast<float>(padding_.Left + padding_.Right) + spacing_.x * (columns - 1.0f);
    const float height = cellSize_.y * rows + static_cast<float>(padding_.Top + padding_.Bottom) + spacing_.y * (rows - 1.0f);
    if (content) {
        content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, width);
        content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, height);
        content->SetAnchoredPosition(Vector2::Zero());
    }
    isDragging_ = false;
    lastPosition_ = Vector2::Zero();

    visibleIndex_.clear();
    elements_.clear();
    elements_.reserve(elements.size());
    visibleIndex_.reserve(elements.size());
    // The ring gets one slot per view and is then filled completely, since no row owns a view yet.
    // The caller hears a disabled call for each view before the first enabled one.
    disabledElements_.assign(elements.size(), -1);
    freeHead_ = 0;
    freeCount_ = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        elements_.push_back(elements[i]);
        PushFree(static_cast<int32_t>(i));
        if (elementDisabled_) {
            elementDisabled_(static_cast<int32_t>(i));
        }
    }

    // The layout is rebuilt before the viewport is measured, because both the drag lock and the
    // first window depend on its size.
    if (auto viewport = Viewport()) {
        Platform::LayoutRebuilder::RebuildNow(*viewport);
    }
    // Content that fits into the viewport cannot be dragged. With both axes on, the vertical
    // result replaces the horizontal one.
    if (Horizontal()) {
        lockDrag_ = width <= ViewportSize(0);
    }
    if (Vertical()) {
        lockDrag_ = height <= ViewportSize(1);
    }
    // Binds the first rows, so it has to come after the content size, the ring and the callbacks
    // are in place.
    SetIndex(startIndex, 0.0f);
}

void InfinityScrollRect::PushFree(int32_t view) {
    // The empty check also keeps the modulo below from dividing by zero when the pool has no
    // views.
    if (disabledElements_.empty() || freeCount_ >= disabledElements_.size()) {
        return;
    }
    // The next slot lies freeCount_ places after the head and wraps around. In a pool of 4 with
    // head 3 and two free views, slots 3 and 0 are taken and the new view goes to (3 + 2) % 4 = 1.
    disabledElements_[(freeHead_ + freeCount_) % disabledElements_.size()] = view;
    ++freeCount_;
}

// Hands out the view that has been free the longest. On an empty ring it returns false and leaves
// the argument untouched.
bool InfinityScrollRect::PopFree(int32_t& view) {
    if (freeCount_ == 0) {
        return false;
    }
    view = disabledElements_[freeHead_];
    freeHead_ = (freeHead_ + 1) % disabledElements_.size();
    --freeCount_;
    return true;
}

// Content position that puts the row's leading edge at the viewport's. Row 0 yields zero and not
// the padding, so the list's start shows its padding. With top padding 20 and step 110, row 3
// gives y = 20 + 330 = 350; horizontally the same figures give x = -350.
Vector2 InfinityScrollRect::GetContentPosition(int32_t index) const {
    const float step = Step();
    Vector2 position;
    if (Vertical() && index != 0) {
        position.y = static_cast<float>(padding_.Top) + static_cast<float>(index) * step;
    }
    if (Horizontal()) {
        position.x = -(static_cast<float>(index) * step);
        if (index != 0) {
            position.x -= static_cast<float>(padding_.Left);
        }
    }
    return position;
}

void InfinityScrollRect::SetIndex(int32_t index, float add) {
    Vector2 position = GetContentPosition(ClampIndex(index));
    if (Horizontal()) {
        position.x += add;
    } else {
        position.y += add;
    }
    SetPosition(position);
}

// Jumps by the same targeting rule the Reach methods use, so without skipVisibleCorrection a row
// already in view may leave the content where it is.
void InfinityScrollRect::SetIndex(int32_t index, bool skipVisibleCorrection, bool isToViewportMiddle, float add) {
    SetPosition(GetContentPositionForMove(ClampIndex(index), skipVisibleCorrection, isToViewportMiddle, add));
}

void InfinityScrollRect::SetPosition(Vector2 position) {
    auto content = Content();
    if (Vertical() && content) {
        // The end of the content may not rise above the viewport's bottom: height 1090 in a view
        // of 400 limits y to 690. The inner max keeps the limit at 0 when the content is shorter
        // than the view.
        position.y = std::min(position.y, std::max(content->SizeDelta().y - ViewportSize(1), 0.0f));
    }
    if (Horizontal() && content) {
        // A content narrower than the view gets a positive bound: it ends flush right.
        position.x = std::max(position.x, -(content->SizeDelta().x - ViewportSize(0)));
    }
    // A running tween or leftover inertia would overwrite the new position on a later frame, so
    // both end before it is set.
    KillScroll();
    StopMovement();
    SetContentAnchoredPosition(position);
    // Recorded here because the rows are bound right below; LateUpdate then sees no movement and
    // does not repeat the work.
    lastPosition_ = position;
    UpdateVisibleElements();
}

// Applies the same bounds as SetPosition but leaves the binding of rows to LateUpdate, which
// follows the content while the tween moves it.
void InfinityScrollRect::SetPositionWithTime(Vector2 position, float time, EaseType easeType) {
    auto content = Content();
    if (Vertical() && content) {
        position.y = std::min(position.y, std::max(content->SizeDelta().y - ViewportSize(1), 0.0f));
    }
    if (Horizontal() && content) {
        position.x = std::max(position.x, -(content->SizeDelta().x - ViewportSize(0)));
    }
    KillScroll();
    StopMovement();
    Move(position, time, easeType);
}

// Time to cover the distance along the scroll axis: 500 units at speed 250 take 2. The speed has
// to be above zero, as it is the divisor. Without content the time is 0.
float InfinityScrollRect::TravelTime(Vector2 target, float speed) const {
    auto content = Content();
    if (!content) {
        return 0.0f;
    }
    if (Vertical()) {
        return std::fabs(content->AnchoredPosition().y - target.y) / speed;
    }
    if (Horizontal()) {
        return std::fabs(content->AnchoredPosition().x - target.x) / speed;
    }
    return 0.0f;
}

void InfinityScrollRect::ReachWithSpeed(int32_t index, float speed, EaseType easeType, bool skipVisibleCorrection,
                                        bool isToViewportMiddel, float add) {
    // Unset stands for the list's own reachEaseType_, so a caller can leave the curve to the
    // configured one.
    if (easeType == EaseType::Unset) {
        easeType = reachEaseType_;
    }
    const Vector2 target = GetContentPositionForMove(ClampIndex(index), skipVisibleCorrection, isToViewportMiddel, add);
    Move(target, TravelTime(target, speed), easeType);
}

void InfinityScrollRect::ReachForTime(int32_t index, float time, EaseType easeType, bool skipVisibleCorrection,
                                      bool isToViewportMiddel, float add) {
    if (easeType == EaseType::Unset) {
        easeType = reachEaseType_;
    }
    const Vector2 target = GetContentPositionForMove(ClampIndex(index), skipVisibleCorrection, isToViewportMiddel, add);
    Move(target, time, easeType);
}

void InfinityScrollRect::ReachWithThreshold(int32_t index, float refSpeed, float maxTime, EaseType easeType,
                                            bool skipVisibleCorrection, bool isToViewportMiddle, float add) {
    if (easeType == EaseType::Unset) {
        easeType = reachEaseType_;
    }
    const Vector2 target = GetContentPositionForMove(ClampIndex(index), skipVisibleCorrection, isToViewportMiddle, add);
    // Near rows are reached at refSpeed, and far ones are capped at maxTime. At speed 1000 and a
    // cap of 2, a distance of 500 takes 0.5, while 3000 takes 2 and not 3.
    Move(target, std::min(TravelTime(target, refSpeed), maxTime), easeType);
}

void InfinityScrollRect::KillScroll() { scrollTweener_.Kill(false); }

// Stops inertia and the previous tween first, so that two movements never write the content
// position against each other. Rows are bound later, as LateUpdate sees the position change.
void InfinityScrollRect::Move(Vector2 position, float time, EaseType easeType) {
    StopMovement();
    KillScroll();
    if (auto content = Content()) {
        scrollTweener_ = TweenAnchoredPosition(*content, position, time, easeType);
    }
}

// Chooses where the content should go to show a row. It can centre the row, bring its leading edge
// to the viewport's, move just far enough to show it at the far edge, or stay put. The choice
// depends on the content's position at the time of the call, so it is made before any movement
// starts.
Vector2 InfinityScrollRect::GetContentPositionForMove(int32_t index, bool skipVisibleCorrection, bool isInViewportMiddel,
                                                      float add) const {
    Vector2 p = GetContentPosition(index);
    auto content = Content();
    if (!content) {
        return p;
    }
    const Vector2 current = content->AnchoredPosition();
    const float contentHeight = content->GetRect().height;
    const float viewHeight = ViewportSize(1);
    const float viewWidth = ViewportSize(0);
    const auto clampY = [&](float y) { return y < 0.0f ? 0.0f : std::min(y, contentHeight - viewHeight); };
    if (Vertical()) {
        if (isInViewportMiddel) {
            // Centring moves the target back by half of the space the cell leaves free. A row at
            // 550 with height 100 in a view of 400 gives 550 - 150 = 400.
            p.y -= viewHeight / 2.0f - cellSize_.y / 2.0f;
            p.y = clampY(p.y);
        } else if (current.y - p.y > 0.0f) {
            // The row's top is above the view's: it comes to the top.
        } else if (!skipVisibleCorrection) {
            // Stay if the row already ends inside the view, otherwise scroll until its end meets
            // the far edge. With no spacing, a row at 550 of height 100, a view of 400 and the
            // content at 0: 650 is not below 400, so the target is 550 + 100 - 400 = 250.
            if (p.y + cellSize_.y - spacing_.y - current.y < viewHeight) {
                p = current;
            } else {
                p.y = p.y + cellSize_.y - viewHeight - spacing_.y;
            }
        } else {
            p.y = clampY(p.y);
        }
        // The extra offset is added after the clamp and is therefore not limited by it.
        p.y += add;
    } else if (Horizontal()) {
        if (isInViewportMiddel) {
            p.x += viewWidth / 2.0f - cellSize_.x / 2.0f;
        } else if (current.x - p.x >= 0.0f && !skipVisibleCorrection) {
            if (viewWidth > current.x - p.x + cellSize_.x) {
                p = current;
            } else {
                p.x = p.x + viewWidth - cellSize_.x;
            }
        }
        p.x += add;
    }
    return p;
}

// Repeats the enabled call for the rows now bound, for data that changed while the row count did
// not. The callback must not rebind the list, for instance through SetIndex, because the loop is
// walking visibleIndex_.
void InfinityScrollRect::RefreshVisibleElements() {
    if (!elementEnabled_) {
        return;
    }
    for (const auto& entry : visibleIndex_) {
        elementEnabled_(entry.View, entry.Row);
    }
}

// Works from the live content position and not from startIndex_, so it is current even before
// LateUpdate has run. With y = 350, top padding 20 and step 110 it gives 330 / 110 = 3. Positions
// before the first row give 0.
int32_t InfinityScrollRect::GetFirstVisibleElementIndex() const {
    auto content = Content();
    const float step = Step();
    if (!content || step <= 0.0f) {
        return 0;
    }
    const Vector2 position = content->AnchoredPosition();
    const float offset = Vertical() ? position.y - static_cast<float>(padding_.Top)
                                    : -position.x - static_cast<float>(padding_.Left);
    return std::max(0, static_cast<int32_t>(std::floor(offset / step)));
}

float InfinityScrollRect::GetContentPosition() const {
    auto content = Content();
    if (!content) {
        return 0.0f;
    }
    return Vertical() ? content->AnchoredPosition().y : content->AnchoredPosition().x;
}

float InfinityScrollRect::GetElementSize() const { return Step(); }

// Computes the window of rows from the content position, frees the views outside it and then binds
// rows that have none. Rows that stay in the window keep their view and get no callback.
void InfinityScrollRect::UpdateVisibleElements() {
    auto content = Content();
    const float step = Step();
    // A zero step would make every row the first one.
    if (!content || step <= 0.0f) {
        return;
    }
    const int axis = Vertical() ? 1 : 0;
    // Rounded up, and the end is inclusive, so the window holds one row more than this. A view of
    // 400 with step 110 gives 4, and start 3 covers rows 3..7; the fifth row is needed when the
    // first is partly scrolled out. A pool of visibleCount + 1 views covers that window.
    const int32_t visibleCount = static_cast<int32_t>(std::ceil(ViewportSize(axis) / step));
    const Vector2 position = content->AnchoredPosition();
    const float offset = Vertical() ? position.y - static_cast<float>(padding_.Top)
                                    : -position.x - static_cast<float>(padding_.Left);
    const int32_t start = std::max(0, static_cast<int32_t>(std::floor(offset / step)));
    int32_t end = std::min(start + visibleCount, maxElementsCount_ - 1);
    // On the last row this changes nothing. If the start lies past the list, the end stays before
    // it, so every view is freed and none is bound.
    if (end <= start) {
        end = maxElementsCount_ - 1;
    }
    startIndex_ = start;
    endIndex_ = end;

    // Free the rows that left the window, in the order they were bound; the callbacks run
    // once the list is settled, so a caller may look at it.
    size_t kept = 0;
    const size_t before = visibleIndex_.size();
    // Compacts the list in place: entries that stay slide forward in their old order. Bound and
    // free views together make up the pool, so the ring has room for each freed one.
    for (size_t i = 0; i < before; ++i) {
        const Visible entry = visibleIndex_[i];
        if (entry.Row >= start && entry.Row <= end) {
            visibleIndex_[kept++] = entry;
        } else {
            PushFree(entry.View);
        }
    }
    // The views just freed are the last ones in the ring. With one free view before and two freed
    // now, freeCount_ is 3 and the calls cover places 1 and 2 from the head. This must happen
    // before PopFree moves the head.
    const size_t freedFrom = freeCount_ - (before - kept);
    visibleIndex_.resize(kept);
    if (elementDisabled_) {
        for (size_t i = freedFrom; i < freeCount_; ++i) {
            elementDisabled_(disabledElements_[(freeHead_ + i) % disabledElements_.size()]);
        }
    }

    for (int32_t row = start; row <= end; ++row) {
        const bool owned = std::any_of(visibleIndex_.begin(), visibleIndex_.end(),
                                       [row](const Visible& entry) { return entry.Row == row; });
        if (owned) {
            continue;
        }
        int32_t view = -1;
        // With the pool used up, the remaining rows of the window stay without a view until a
        // later update.
        if (!PopFree(view)) {
            break;
        }
        const auto& rect = elements_[static_cast<size_t>(view)];
        const float along = static_cast<float>(row) * step;
        if (rect) {
            rect->SetAnchoredPosition(Vertical() ? Vector2{static_cast<float>(padding_.Left), -static_cast<float>(padding_.Top) - along}
                                                 : Vector2{static_cast<float>(padding_.Left) + along, -static_cast<float>(padding_.Top)});
        }
        // The pair is recorded before the callback, so the callback already finds its row among
        // the bound ones.
        visibleIndex_.push_back({row, view});
        if (elementEnabled_) {
            elementEnabled_(view, row);
        }
    }
}

void InfinityScrollRect::OnBeginDrag(Platform::PointerEventData& data) {
    if (!CanDrag()) {
        return;
    }
    OnBeginDragAction.Raise();
    KillScroll();
    if (auto content = Content()) {
        // Kept for ScrewUpMove, which derives the direction of the drag from the start and end
        // positions.
        beginDragPosition_ = content->AnchoredPosition();
    }
    isDragging_ = true;
    CustomScrollRect::OnBeginDrag(data);
}

void InfinityScrollRect::OnDrag(Platform::PointerEventData& data) {
    if (!CanDrag()) {
        return;
    }
    OnDragAction.Raise();
    CustomScrollRect::OnDrag(data);
}

void InfinityScrollRect::OnEndDrag(Platform::PointerEventData& data) {
    if (!CanDrag()) {
        return;
    }
    const float speed = Velocity().Magnitude();
    // Only a release faster than the threshold arms the settling move. Its speed is a fraction of
    // the release speed with a lower limit: with the default values, 4000 gives 4000 * 0.025 =
    // 100, while 1000 gives 25 and is raised to 75.
    if (screwUp_ && speed > velocityThreshold_) {
        if (auto content = Content()) {
            endDragPosition_ = content->AnchoredPosition();
        }
        moving_ = true;
        screwUpSpeed_ = std::max(minStartScrewUpVelocity_, speed * startScrewUpSpeedMultiplier_);
    }
    isDragging_ = false;
    CustomScrollRect::OnEndDrag(data);
}

// Settles the list after a fast drag by reaching for the row that lies on the edge the list was
// moving towards.
void InfinityScrollRect::ScrewUpMove() {
    auto content = Content();
    const float step = Step();
    if (screwUpSpeed_ <= 1.0f || !content || step <= 0.0f) {
        return;
    }
    const Vector2 position = content->AnchoredPosition();
    int32_t row = -1;
    if (Vertical()) {
        const bool backward = beginDragPosition_.y - endDragPosition_.y > 0.0f;
        // Scrolling back looks at the view's top edge, scrolling on at its bottom edge. With y =
        // 350, top padding 20, a view of 400 and step 110, the bottom edge is at 730 and falls
        // into row 6.
        const float edge = position.y - static_cast<float>(padding_.Top) + (backward ? 0.0f : ViewportSize(1));
        row = static_cast<int32_t>(std::floor(edge / step));
    } else if (Horizontal()) {
        const bool forward = beginDragPosition_.x - endDragPosition_.x > 0.0f;
        const float edge = -position.x - static_cast<float>(padding_.Left) + (forward ? ViewportSize(0) : 0.0f);
        row = static_cast<int32_t>(std::floor(edge / step));
    }
    // The edge can lie outside the list, for example while the content is pulled past its start,
    // and then there is no row to reach.
    if (row >= 0 && row < maxElementsCount_) {
        ReachWithSpeed(row, screwUpSpeed_, screwUpEase_, false, false, 0.0f);
    }
}

void InfinityScrollRect::LateUpdate() {
    // The list coasts until its velocity has dropped to the settling speed; the tween then takes
    // over at about that speed, without a visible jump.
    if (moving_ && Velocity().Magnitude() <= screwUpSpeed_) {
        moving_ = false;
        if (screwUp_) {
            ScrewUpMove();
        }
    }
    CustomScrollRect::LateUpdate();
    auto content = Content();
    if (!content || !Viewport()) {
        return;
    }
    const Vector2 position = content->AnchoredPosition();
    // This is a squared distance, so movements below 0.00001 units count as standing still. Drags,
    // inertia and tweens are all caught here, because each of them shows up as a changed content
    // position.
    if ((position - lastPosition_).SqrMagnitude() < 1e-10f) {
        return;
    }
    lastPosition_ = position;
    UpdateVisibleElements();
}

void InfinityScrollRect::DumpValues(Platform::DumpedValues& values) const {
    CustomScrollRect::DumpValues(values);
    values.emplace_back("rows", Ember::Format("{0}..{1} of {2}", startIndex_, endIndex_, maxElementsCount_));
}

const Platform::SerializedMembers<InfinityScrollRect>& InfinityScrollRect::Serialized() {
    using M = Platform::SerializedMembers<InfinityScrollRect>;
    // The string beside each member is its serialised name and is independent of the C++ name. The
    // table is built once, on the first call.
    static const M members{EMBER_CUSTOM_SCROLL_RECT_MEMBERS(InfinityScrollRect),
                           M::Member<&InfinityScrollRect::padding_>("_padding"),
                           M::Member<&InfinityScrollRect::cellSize_>("_cellSize"),
                           M::Member<&InfinityScrollRect::spacing_>("_spacing"),
                           M::Member<&InfinityScrollRect::screwUp_>("_screwUp"),
                           M::Member<&InfinityScrollRect::minStartScrewUpVelocity_>("_minStartScrewUpVelocity"),
                           M::Member<&InfinityScrollRect::startScrewUpSpeedMultiplier_>("_startScrewUpSpeedMultiplier"),
                           M::Member<&InfinityScrollRect::velocityThreshold_>("_velocityThreshold"),
                           M::Member<&InfinityScrollRect::reachEaseType_>("_reachEaseType")};
    return members;
}

}  // namespace Client
