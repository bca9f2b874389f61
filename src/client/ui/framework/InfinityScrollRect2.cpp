/*
 * Scrolls a pooled list whose rows may each have their own size. A content provider supplies the
 * row count, the views and the binding callbacks, a size provider supplies row sizes, padding and
 * spacing, and a tween provider carries out timed moves. RefreshContent reads them anew and jumps
 * to a start row. Whenever the content position changes, DetectVisible walks the row sizes to set
 * startIndex_ and endIndex_, and UpdateVisibleElements then binds views to that range; the two
 * must run in this order. Offsets are summed from row 0 each time, so the cost grows with the row
 * number.
 */
#include "client/ui/framework/InfinityScrollRect2.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

using Platform::Vector2;

InfinityScrollRect2::InfinityScrollRect2() = default;
InfinityScrollRect2::~InfinityScrollRect2() = default;

Platform::Rect InfinityScrollRect2::ViewportRect() const {
    auto viewport = Viewport();
    return viewport ? viewport->GetRect() : Platform::Rect{};
}

// An empty list yields row 0, because the max is applied last.
int32_t InfinityScrollRect2::ClampIndex(int32_t index) const { return std::max(0, std::min(index, contentLenght_ - 1)); }

// Only the pointers are kept, and they are used again on later frames, so both providers have to
// live as long as the list uses them. If either is null, nothing is refreshed.
void InfinityScrollRect2::SetContent(IInfinityScroll2ContentProvider* contentProvider,
                                     IInfinityScroll2SizeProvider* sizeProvider, int32_t startIndex) {
    contentProvider_ = contentProvider;
    sizeProvider_ = sizeProvider;
    RefreshContent(startIndex);
}

// Adds up the content size and enforces that exactly one scroll direction is set; both or neither
// throws.
Vector2 InfinityScrollRect2::CalculateTotalSize() const {
    if (Horizontal() && Vertical()) {
        throw Ember::NotImplementedException(DoesntSupportTwoDimensional);
    }
    if (!Horizontal() && !Vertical()) {
        throw Ember::InvalidOperationException(NoDirectionSelected);
    }
    const Platform::RectOffset padding = sizeProvider_->Padding();
    const Vector2 spacing = sizeProvider_->Spacing();
    // Row 0 is asked even for an empty list: the unused axis may take its size.
    const Vector2 first = sizeProvider_->GetElementSize(0);
    Vector2 size;
    if (Horizontal()) {
        float width = static_cast<float>(padding.Left + padding.Right);
        for (int32_t i = 0; i < contentLenght_; ++i) {
            width += (i == 0 ? first.x : sizeProvider_->GetElementSize(i).x) + spacing.x;
        }
        // The loop adds a spacing after every row, and the last one is taken off here. Widths 50,
        // 80 and 60 with spacing 10 and padding 20 on each side give 40 + 60 + 90 + 70 - 10 = 250.
        size.x = width - spacing.x;
        // Across the scroll direction a positive fixed size wins; otherwise row 0 decides for the
        // whole list, whatever the other rows measure.
        size.y = fixedSizeOfUnusedAxis_ > 0.0f ? fixedSizeOfUnusedAxis_ : static_cast<float>(padding.Top + padding.Bottom) + first.y;
    } else {
        float height = static_cast<float>(padding.Top + padding.Bottom);
        for (int32_t i = 0; i < contentLenght_; ++i) {
            height += (i == 0 ? first.y : sizeProvider_->GetElementSize(i).y) + spacing.y;
        }
        size.y = height - spacing.y;
        size.x = fixedSizeOfUnusedAxis_ > 0.0f ? fixedSizeOfUnusedAxis_ : static_cast<float>(padding.Left + padding.Right) + first.x;
    }
    return size;
}

// Starts over from the providers; call it when the number of rows or their sizes change.
// RefreshVisibleElements is enough when only the contents of bound rows changed.
void InfinityScrollRect2::RefreshContent(int32_t startIndex) {
    if (contentProvider_ == nullptr || sizeProvider_ == nullptr) {
        return;
    }
    contentLenght_ = contentProvider_->ContentLength();
    StopMovement();
    lastPosition_ = Vector2::Zero();
    visibleIndex_.clear();
    disabledElements_.clear();
    elements_.clear();

    // Can throw on a wrong direction setting. The bindings are already cleared by then, so the
    // list is left without rows.
    totalSize_ = CalculateTotalSize();
    auto content = Content();
    if (content) {
        content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, totalSize_.x);
        content->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Vertical, totalSize_.y);
        content->SetAnchoredPosition(Vector2::Zero());
    }
    elements_ = contentProvider_->RectTransforms();
    visibleIndex_.reserve(elements_.size());
    disabledElements_.reserve(elements_.size());
    removeList_.reserve(elements_.size());
    // All views start out free and are announced as disabled before any row is bound. They are
    // later taken from the back, so with 4 views the first row bound gets view 3.
    for (size_t i = 0; i < elements_.size(); ++i) {
        disabledElements_.push_back(static_cast<int32_t>(i));
        contentProvider_->ElementDisabled(static_cast<int32_t>(i));
    }
    // The viewport has to be laid out before its size decides the drag lock and the first window.
    if (auto viewport = Viewport()) {
        Platform::LayoutRebuilder::RebuildNow(*viewport);
    }
    const Platform::Rect view = ViewportRect();
    if (Horizontal()) {
        lockDrag_ = totalSize_.x <= view.width;
    } else if (Vertical()) {
        lockDrag_ = totalSize_.y <= view.height;
    }
    SetIndex(startIndex, 0.0f);
}

void InfinityScrollRect2::RefreshVisibleElements() {
    if (contentProvider_ == nullptr) {
        return;
    }
    for (const auto& entry : visibleIndex_) {
        contentProvider_->ElementEnabled(entry.View, entry.Row);
    }
}

// Content position that brings a row's leading edge to the viewport's, found by adding up all rows
// before it. Row 0 gives zero, so the leading padding stays in view. With top padding 20, spacing
// 10 and heights 50 and 80, row 2 gives 20 + 60 + 90 = 170.
Vector2 InfinityScrollRect2::GetContentPosition(int32_t index) const {
    Vector2 position;
    if (sizeProvider_ == nullptr || index == 0) {
        return position;
    }
    const Platform::RectOffset padding = sizeProvider_->Padding();
    const Vector2 spacing = sizeProvider_->Spacing();
    if (Vertical()) {
        float y = static_cast<float>(padding.Top);
        for (int32_t k = 0; k < index; ++k) {
            y += sizeProvider_->GetElementSize(k).y + spacing.y;
        }
        position.y = y;
    } else if (Horizontal()) {
        float x = static_cast<float>(padding.Left);
        for (int32_t k = 0; k < index; ++k) {
            x += sizeProvider_->GetElementSize(k).x + spacing.x;
        }
        position.x = -x;
    }
    return position;
}

// Where a row's view sits inside the content. Unlike GetContentPosition, it includes the leading
// padding for row 0 as well, and y is negative because rows run downwards. It needs a size
// provider, which is certain once DetectVisible has found a row.
Vector2 InfinityScrollRect2::RowPlace(int32_t row) const {
    const Platform::RectOffset padding = sizeProvider_->Padding();
    const Vector2 spacing = sizeProvider_->Spacing();
    float along = 0.0f;
    for (int32_t k = 0; k < row; ++k) {
        const Vector2 size = sizeProvider_->GetElementSize(k);
        along += Vertical() ? size.y + spacing.y : size.x + spacing.x;
    }
    if (Vertical()) {
        return {static_cast<float>(padding.Left), -(static_cast<float>(padding.Top) + along)};
    }
    return {static_cast<float>(padding.Left) + along, -static_cast<float>(padding.Top)};
}

// Keeps the end of the content from being scrolled past the viewport's far edge; the start is not
// limited here. Content 250 high in a view of 100 allows y up to 150. Horizontally, content 300
// wide in a view of 400 gives a bound of +100, which places it flush right.
Vector2 InfinityScrollRect2::Bound(Vector2 position) const {
    auto content = Content();
    if (!content) {
        return position;
    }
    const Platform::Rect rect = content->GetRect();
    const Platform::Rect view = ViewportRect();
    if (Vertical()) {
        position.y = std::min(position.y, std::max(rect.height - view.height, 0.0f));
    } else if (Horizontal()) {
        position.x = std::max(position.x, -(rect.width - view.width));
    }
    return position;
}

void InfinityScrollRect2::SetPosition(Vector2 position) {
    position = Bound(position);
    // The tween has to end before the position is written, or it would move the content away
    // again.
    if (tweenProvider_ != nullptr) {
        tweenProvider_->Kill();
    }
    StopMovement();
    SetContentAnchoredPosition(position);
    // Marks this position as handled, so LateUpdate does not bind the same rows a second time.
    lastPosition_ = position;
    DetectVisible();
    UpdateVisibleElements();
}

void InfinityScrollRect2::SetIndex(int32_t index, float add) {
    Vector2 position = GetContentPosition(ClampIndex(index));
    if (Horizontal()) {
        position.x += add;
    }
    if (Vertical()) {
        position.y += add;
    }
    SetPosition(position);
}

// Jumps by the rules of the timed moves, which may leave the content in place if the row is
// already in view.
void InfinityScrollRect2::SetIndex(int32_t index, bool skipVisibleCorrection, bool isToViewportMiddle, float add) {
    SetPosition(GetContentPositionForMove(ClampIndex(index), skipVisibleCorrection, isToViewportMiddle, add));
}

// Finds the range of rows to bind. Both indices end up set, or both stay -1 when no row is visible
// or a part is absent.
void InfinityScrollRect2::DetectVisible() {
    startIndex_ = -1;
    endIndex_ = -1;
    auto content = Content();
    auto viewport = Viewport();
    if (!content || !viewport || sizeProvider_ == nullptr) {
        return;
    }
    const Platform::RectOffset padding = sizeProvider_->Padding();
    const Vector2 spacing = sizeProvider_->Spacing();
    const Platform::Rect view = viewport->GetRect();
    const Vector2 viewportPosition = viewport->AnchoredPosition();
    const Vector2 position = content->AnchoredPosition();
    const int32_t last = contentLenght_ - 1;
    spacing_ = Vertical() ? spacing.y : spacing.x;
    // Runs along the rows: after each step it is the content offset minus the end of that row,
    // trailing spacing included. Horizontally it is the row's right edge as seen from the
    // viewport.
    float r = Vertical() ? position.y - static_cast<float>(padding.Top) : position.x + static_cast<float>(padding.Left);
    for (int32_t i = 0; i < contentLenght_; ++i) {
        const Vector2 size = sizeProvider_->GetElementSize(i);
        bool visible = false;
        if (Vertical()) {
            const float h = size.y + (i == last ? 0.0f : spacing.y);
            r -= h;
            // The row must end below the view's top and begin above its bottom. With heights 50,
            // 80 and 60, spacing 10, no padding, y = 70, a view of 100 and the viewport at 0: row
            // 0 leaves r = 10 and is out, row 1 gives -80 > -190 and is in, row 2 gives -140 >
            // -160 and is in. The range is 1..2.
            visible = r < 0.0f && r > viewportPosition.y - view.height - h;
        } else {
            const float w = size.x + (i == last ? 0.0f : spacing.x);
            r += w;
            visible = r > 0.0f && r < w + viewportPosition.x + view.width;
        }
        if (visible) {
            if (startIndex_ == -1) {
                startIndex_ = i;
            }
            if (i == last) {
                endIndex_ = i;
            }
        } else if (startIndex_ != -1) {
            // The end is the first row past the view and is bound too, so one row stands ready
            // beyond the edge. If the list ends inside the view, the end is its last row.
            endIndex_ = i;
            break;
        }
    }
}

// Frees the views of rows outside the range, then gives free views to rows inside it that have
// none. With a range of -1 every bound row counts as outside, so all views are freed.
void InfinityScrollRect2::UpdateVisibleElements() {
    const int32_t start = startIndex_;
    const int32_t end = endIndex_;
    removeList_.clear();
    for (const auto& entry : visibleIndex_) {
        if (entry.Row < start || entry.Row > end) {
            disabledElements_.push_back(entry.View);
            removeList_.push_back(entry.Row);
            if (contentProvider_ != nullptr) {
                contentProvider_->ElementDisabled(entry.View);
            }
        }
    }
    // Entries are removed after the loop above, because erasing from the vector while iterating
    // over it would invalidate the iteration.
    for (const int32_t row : removeList_) {
        std::erase_if(visibleIndex_, [row](const Visible& entry) { return entry.Row == row; });
    }
    // Reached after the old rows are freed, so a list with nothing visible, such as an empty one,
    // keeps no bound views.
    if (start == -1 || end == -1) {
        Platform::Engine::Current()->LogWarning(NoElementsVisible);
        return;
    }
    for (int32_t row = start; row <= end; ++row) {
        const bool owned = std::any_of(visibleIndex_.begin(), visibleIndex_.end(),
                                       [row](const Visible& entry) { return entry.Row == row; });
        if (owned || disabledElements_.empty()) {
            continue;
        }
        // Takes the view freed last. If there are more rows than views, the later rows of the
        // range stay unbound.
        const int32_t view = disabledElements_.back();
        disabledElements_.pop_back();
        const auto& rect = elements_[static_cast<size_t>(view)];
        if (rect) {
            rect->SetAnchoredPosition(RowPlace(row));
        }
        visibleIndex_.push_back({row, view});
        // With size control on, the view takes the provider's size for its new row in both
        // directions. This happens before the callback, so the callback finds the view placed and
        // sized.
        if (rect && sizeControl_) {
            rect->SetSizeDelta(sizeProvider_->GetElementSize(row));
        }
        if (contentProvider_ != nullptr) {
            contentProvider_->ElementEnabled(view, row);
        }
    }
}

// Time for the distance along the scroll axis; speed is the divisor and has to be above zero.
// Without content the distance is measured from zero.
float InfinityScrollRect2::TravelTime(Vector2 position, float speed) const {
    auto content = Content();
    const Vector2 current = content ? content->AnchoredPosition() : Vector2::Zero();
    if (Vertical()) {
        return std::fabs(current.y - position.y) / speed;
    }
    if (Horizontal()) {
        return std::fabs(current.x - position.x) / speed;
    }
    throw Ember::InvalidOperationException(NoDirectionSelected);
}

void InfinityScrollRect2::Move(Vector2 position, float time) {
    StopMovement();
    // Jumps work without a tween provider, but any move over time needs one and throws here if it
    // is not set.
    if (tweenProvider_ == nullptr) {
        throw Ember::InvalidOperationException(TweenProviderNotSet);
    }
    tweenProvider_->Kill();
    if (auto content = Content()) {
        tweenProvider_->MoveContentToPosition(*content, position, time);
    }
}

void InfinityScrollRect2::SetPositionWithTime(Vector2 position, float time) { Move(Bound(position), time); }

void InfinityScrollRect2::SetPositionWithSpeed(Vector2 position, float speed) {
    // The position is bounded before the time is computed, so the time fits the distance really
    // travelled.
    position = Bound(position);
    Move(position, TravelTime(position, speed));
}

void InfinityScrollRect2::SetIndexWithSpeed(int32_t index, float speed, bool skipVisibleCorrection, bool isToViewportMiddle,
                                            float add) {
    const Vector2 target = GetContentPositionForMove(ClampIndex(index), skipVisibleCorrection, isToViewportMiddle, add);
    Move(target, TravelTime(target, speed));
}

void InfinityScrollRect2::SetIndexWithTime(int32_t index, float time, bool skipVisibleCorrection, bool isToViewportMiddle,
                                           float add) {
    Move(GetContentPositionForMove(ClampIndex(index), skipVisibleCorrection, isToViewportMiddle, add), time);
}

// Travels at refSpeed but never longer than maxTime, so distant rows are reached faster. A
// distance of 900 at speed 300 with a limit of 2 takes 2 and not 3.
void InfinityScrollRect2::SetIndexWithThreshold(int32_t index, float refSpeed, float maxTime, bool skipVisibleCorrection,
                                                bool isToViewportMiddle, float add) {
    const Vector2 target = GetContentPositionForMove(ClampIndex(index), skipVisibleCorrection, isToViewportMiddle, add);
    Move(target, std::min(TravelTime(target, refSpeed), maxTime));
}

// Picks the content position that shows a row, using that row's own size: centred, at the leading
// edge, just inside the far edge, or unchanged if it is already in view. The offset is added last,
// after any clamping.
Vector2 InfinityScrollRect2::GetContentPositionForMove(int32_t index, bool skipVisibleCorrection, bool isInViewportMiddle,
                                                       float add) const {
    Vector2 p = GetContentPosition(index);
    auto content = Content();
    if (!content || sizeProvider_ == nullptr) {
        return p;
    }
    const Vector2 current = content->AnchoredPosition();
    const Platform::Rect rect = content->GetRect();
    const Platform::Rect view = ViewportRect();
    const Vector2 size = sizeProvider_->GetElementSize(index);
    const Vector2 spacing = sizeProvider_->Spacing();
    const auto clampY = [&](float y) { return y < 0.0f ? 0.0f : std::min(y, rect.height - view.height); };
    if (Vertical()) {
        const float a = size.y;
        if (isInViewportMiddle) {
            // A taller row is moved back less when centred: height 200 at 550 in a view of 400
            // gives 550 - (200 - 100) = 450.
            p.y -= view.height / 2.0f - a / 2.0f;
            p.y = clampY(p.y);
        } else if (current.y - p.y > 0.0f) {
            // The row's top is above the view's: it comes to the top.
        } else if (!skipVisibleCorrection) {
            if (p.y + a - spacing.y - current.y < view.height) {
                p = current;
            } else {
                // Aligns the row's end with the view's bottom and adds the bottom padding, so the
                // content goes a little further than the row itself needs.
                p.y = a + (p.y - view.height) - spacing.y + static_cast<float>(sizeProvider_->Padding().Bottom);
            }
        } else {
            p.y = clampY(p.y);
        }
        p.y += add;
    } else if (Horizontal()) {
        const float a = size.x;
        if (isInViewportMiddle) {
            p.x += view.width / 2.0f - a / 2.0f;
        } else if (current.x - p.x >= 0.0f && !skipVisibleCorrection) {
            // Both values are negative content positions, so their difference is the row's
            // distance from the view's left edge. If the row does not end within the view, the
            // target brings its right end to the view's right edge, give or take the spacing.
            if (view.width > current.x - p.x + a - spacing.x) {
                p = current;
            } else {
                p.x = p.x + view.width - a + spacing.x;
            }
        }
        p.x += add;
    }
    return p;
}

void InfinityScrollRect2::OnBeginDrag(Platform::PointerEventData& data) {
    if (!CanDrag()) {
        return;
    }
    // The finger takes over from a running tween; otherwise both would move the content.
    if (tweenProvider_ != nullptr) {
        tweenProvider_->Kill();
    }
    if (auto content = Content()) {
        beginDragPosition_ = content->AnchoredPosition();
    }
    CustomScrollRect::OnBeginDrag(data);
}

void InfinityScrollRect2::OnDrag(Platform::PointerEventData& data) {
    if (!CanDrag()) {
        return;
    }
    CustomScrollRect::OnDrag(data);
}

void InfinityScrollRect2::OnEndDrag(Platform::PointerEventData&) {
    if (!CanDrag()) {
        return;
    }
    const float speed = Velocity().Magnitude();
    // Arms the settling move for fast releases; LateUpdate starts it once the list has slowed to
    // screwUpSpeed_. That speed follows the release speed but does not fall below the configured
    // minimum.
    if (useScrewUp_ && speed > velocityThreshold_) {
        if (auto content = Content()) {
            endDragPosition_ = content->AnchoredPosition();
        }
        moving_ = true;
        screwUpSpeed_ = std::max(minStartScrewUpVelocity_, speed * startScrewUpSpeedMultiplier_);
    }
    // Every pointer of the platform is the primary one, so the drag ends here; the base's own
    // end-drag is not called.
    SetDragging(false);
}

// Reaches for the row at the end of the range the drag was heading to. The range is the one from
// the last DetectVisible. As this is a timed move, it needs a tween provider.
void InfinityScrollRect2::ScrewUpMove() {
    if (screwUpSpeed_ <= 1.0f) {
        return;
    }
    bool forward = false;
    if (Vertical()) {
        // Content y grows as the list scrolls down while x falls as it scrolls right, so the
        // comparison is reversed between the two directions.
        forward = !(beginDragPosition_.y - endDragPosition_.y > 0.0f);
    } else if (Horizontal()) {
        forward = beginDragPosition_.x - endDragPosition_.x > 0.0f;
    }
    const int32_t target = forward ? endIndex_ : startIndex_;
    // Also covers the -1 left behind when no row was visible.
    if (target >= 0 && target < contentLenght_) {
        SetIndexWithSpeed(target, screwUpSpeed_, false, false, 0.0f);
    }
}

void InfinityScrollRect2::LateUpdate() {
    // Checked before the base class updates, so the settling tween begins in the frame that finds
    // the list slow enough.
    if (moving_ && Velocity().Magnitude() <= screwUpSpeed_) {
        moving_ = false;
        if (useScrewUp_) {
            ScrewUpMove();
        }
    }
    CustomScrollRect::LateUpdate();
    auto content = Content();
    if (!content || !Viewport() || sizeProvider_ == nullptr) {
        return;
    }
    const Vector2 position = content->AnchoredPosition();
    // Skips the walk over all rows while the content stands still. The distance is squared, so the
    // limit is 0.00001 units.
    if ((position - lastPosition_).SqrMagnitude() < 1e-10f) {
        return;
    }
    lastPosition_ = position;
    DetectVisible();
    UpdateVisibleElements();
}

void InfinityScrollRect2::DumpValues(Platform::DumpedValues& values) const {
    CustomScrollRect::DumpValues(values);
    values.emplace_back("rows", Ember::Format("{0}..{1} of {2}", startIndex_, endIndex_, contentLenght_));
}

const Platform::SerializedMembers<InfinityScrollRect2>& InfinityScrollRect2::Serialized() {
    using M = Platform::SerializedMembers<InfinityScrollRect2>;
    // The macro supplies the base class's members, followed by this class's own settings. The
    // providers are not in the table; they are set from code.
    static const M members{EMBER_CUSTOM_SCROLL_RECT_MEMBERS(InfinityScrollRect2),
                           M::Member<&InfinityScrollRect2::useScrewUp_>("_useScrewUp"),
                           M::Member<&InfinityScrollRect2::minStartScrewUpVelocity_>("_minStartScrewUpVelocity"),
                           M::Member<&InfinityScrollRect2::startScrewUpSpeedMultiplier_>("_startScrewUpSpeedMultiplier"),
                           M::Member<&InfinityScrollRect2::velocityThreshold_>("_velocityThreshold"),
                           M::Member<&InfinityScrollRect2::sizeControl_>("_sizeControl"),
                           M::Member<&InfinityScrollRect2::fixedSizeOfUnusedAxis_>("_fixedSizeOfUnusedAxis")};
    return members;
}

}  // namespace Client
