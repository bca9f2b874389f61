/*
 * Passes a request to scroll to a row on to a list, adding the speed, time limit and centring
 * choice set on the component. Each scroller holds its list weakly and locks it for the length of
 * one call, so it never keeps a closed list alive. The member tables at the end of each class tie
 * these settings to their stored names.
 */
#include "client/ui/framework/InfinityScrollRectScroller.h"

#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/InfinityScrollRect2.h"
#include "platform/ui/ScrollRect.h"

namespace Client {

InfinityScrollRectScroller::InfinityScrollRectScroller() = default;
InfinityScrollRectScroller::~InfinityScrollRectScroller() = default;

void InfinityScrollRectScroller::ScrollTo(int32_t targetIndex) {
    // An expired or unset list makes the call do nothing. The locked pointer also keeps the list
    // alive until the scroll has been started.
    if (auto list = infinityScrollRect_.lock()) {
        list->ReachWithThreshold(targetIndex, scrollSpeed_, scrollTime_, EaseType::Linear, false, useViewportMiddle_, 0.0f);
    }
}

const Platform::SerializedMembers<InfinityScrollRectScroller>& InfinityScrollRectScroller::Serialized() {
    using M = Platform::SerializedMembers<InfinityScrollRectScroller>;
    // Built on the first call and then shared, so the returned reference stays valid. The quoted
    // keys are independent of the C++ names: renaming a field is harmless, changing a key is not.
    static const M members{M::Member<&InfinityScrollRectScroller::infinityScrollRect_>("_infinityScrollRect"),
                           M::Member<&InfinityScrollRectScroller::scrollSpeed_>("_scrollSpeed"),
                           M::Member<&InfinityScrollRectScroller::scrollTime_>("_scrollTime"),
                           M::Member<&InfinityScrollRectScroller::useViewportMiddle_>("_useViewportMiddle")};
    return members;
}

InfinityScrollRect2Scroller::InfinityScrollRect2Scroller() = default;
InfinityScrollRect2Scroller::~InfinityScrollRect2Scroller() = default;

void InfinityScrollRect2Scroller::ScrollTo(int32_t targetIndex, float scrollSpeed, float scrollTime) {
    auto list = infinityScrollRect2_.lock();
    // The null test must come first. A dropped request is not queued and the caller gets no
    // signal. A list without a tween provider passes, as it never reports an animation.
    if (!list || list->IsAnimating()) {
        return;
    }
    list->SetIndexWithThreshold(targetIndex, scrollSpeed, scrollTime, false, useViewportMiddle_, 0.0f);
}

const Platform::SerializedMembers<InfinityScrollRect2Scroller>& InfinityScrollRect2Scroller::Serialized() {
    using M = Platform::SerializedMembers<InfinityScrollRect2Scroller>;
    static const M members{M::Member<&InfinityScrollRect2Scroller::infinityScrollRect2_>("_infinityScrollRect2"),
                           M::Member<&InfinityScrollRect2Scroller::scrollSpeed_>("_scrollSpeed"),
                           M::Member<&InfinityScrollRect2Scroller::scrollTime_>("_scrollTime"),
                           M::Member<&InfinityScrollRect2Scroller::useViewportMiddle_>("_useViewportMiddle")};
    return members;
}

}  // namespace Client
