#pragma once
// Scrolls a list to a row with one call, at a preset speed but for no longer than a preset
// time: one for the fixed-size list (a new call replaces a running scroll) and one for the
// provider list (a call while the list animates is dropped).

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class InfinityScrollRect;
class InfinityScrollRect2;

class InfinityScrollRectScroller : public Platform::Component {
public:
    InfinityScrollRectScroller();
    ~InfinityScrollRectScroller() override;

    void SetList(const std::shared_ptr<InfinityScrollRect>& list) { infinityScrollRect_ = list; }
    void ScrollTo(int32_t targetIndex);

    static const Platform::SerializedMembers<InfinityScrollRectScroller>& Serialized();

private:
    std::weak_ptr<InfinityScrollRect> infinityScrollRect_;
    float scrollSpeed_ = 7500.0f;
    float scrollTime_ = 2.0f;
    bool useViewportMiddle_ = false;
};

class InfinityScrollRect2Scroller : public Platform::Component {
public:
    InfinityScrollRect2Scroller();
    ~InfinityScrollRect2Scroller() override;

    void SetList(const std::shared_ptr<InfinityScrollRect2>& list) { infinityScrollRect2_ = list; }
    void ScrollTo(int32_t targetIndex) { ScrollTo(targetIndex, scrollSpeed_, scrollTime_); }
    void ScrollTo(int32_t targetIndex, float scrollSpeed, float scrollTime);

    static const Platform::SerializedMembers<InfinityScrollRect2Scroller>& Serialized();

private:
    std::weak_ptr<InfinityScrollRect2> infinityScrollRect2_;
    float scrollSpeed_ = 7500.0f;
    float scrollTime_ = 2.0f;
    bool useViewportMiddle_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::InfinityScrollRectScroller, "Client.InfinityScrollRectScroller")
EMBER_TYPE_NAME(Client::InfinityScrollRect2Scroller, "Client.InfinityScrollRect2Scroller")
