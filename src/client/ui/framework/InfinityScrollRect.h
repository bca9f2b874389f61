/*
 * Declares a scroll list whose geometry is set first and whose rows are supplied afterwards.
 * Padding, cell size and spacing are plain stored values that SetContent turns into the content
 * size, so they belong before that call. The caller then moves the list by row or by position, at
 * once or over time, and reads back the window of rows last computed. The private state falls into
 * three groups: the pool with its bound and free views, the running tween, and the settling move
 * that follows a fast drag.
 */
#pragma once
// The list of fixed-size rows: any number of rows over a small pool of views. Only the rows in
// or next to the viewport own a view; a view whose row leaves that window is handed to a row
// that enters it, and the caller hears which view now shows which row (enabled) and which view
// is free (disabled). Content and views are anchored and pivoted at the content's top-left
// corner: content y grows as the list scrolls down, content x falls as it scrolls right.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/EaseType.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Layout.h"

namespace Client {

class InfinityScrollRect : public CustomScrollRect {
public:
    using ElementEnabled = std::function<void(int32_t viewIndex, int32_t row)>;
    using ElementDisabled = std::function<void(int32_t viewIndex)>;

    InfinityScrollRect();
    ~InfinityScrollRect() override;

    Platform::RectOffset Padding() const { return padding_; }
    // Stores the value without any layout work, as the setters for cell size and spacing do. Row
    // positions read these fields directly while the content size is computed in SetContent, so a
    // change afterwards needs another SetContent to keep the two in step.
    void SetPadding(Platform::RectOffset value) { padding_ = value; }
    Platform::Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Platform::Vector2 value) { cellSize_ = value; }
    Platform::Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Platform::Vector2 value) { spacing_ = value; }
    bool ScrewUp() const { return screwUp_; }
    void SetScrewUp(bool value) { screwUp_ = value; }
    float MinStartScrewUpVelocity() const { return minStartScrewUpVelocity_; }
    void SetMinStartScrewUpVelocity(float value) { minStartScrewUpVelocity_ = value; }
    float StartScrewUpSpeedMultiplier() const { return startScrewUpSpeedMultiplier_; }
    void SetStartScrewUpSpeedMultiplier(float value) { startScrewUpSpeedMultiplier_ = value; }
    float VelocityThreshold() const { return velocityThreshold_; }
    void SetVelocityThreshold(float value) { velocityThreshold_ = value; }
    EaseType ReachEaseType() const { return reachEaseType_; }
    void SetReachEaseType(EaseType value) { reachEaseType_ = value; }

    int32_t MaxElementsCount() const { return maxElementsCount_; }
    // First row of the window last computed; EndIndex is the last one, inclusive. With too small a
    // pool, some rows between them have no view.
    int32_t StartIndex() const { return startIndex_; }
    int32_t EndIndex() const { return endIndex_; }
    bool IsDragging() const { return isDragging_; }
    // True from a fast release until the list has slowed to its settling speed. It does not report
    // running tweens.
    bool IsMoving() const { return moving_; }
    Platform::Vector2 LastPosition() const { return lastPosition_; }
    // Needs both: content larger than the viewport, as found by SetContent, and the caller's
    // consent through Interactable.
    bool CanDrag() const { return !lockDrag_ && Interactable; }
    bool IsScrollAvailable() const;

    // The content rectangle.
    using CustomScrollRect::SetContent;
    // The views of the components, in order, are the pool.
    void SetContent(const std::vector<std::shared_ptr<Platform::Component>>& infinityElements, int32_t maxElementsCount,
                    int32_t startIndex, ElementEnabled onElementEnabled, ElementDisabled onElementDisabled);
    // A view's place in this list is the viewIndex the callbacks receive. A null entry keeps its
    // place and is still bound and announced, but nothing is positioned for it.
    void SetContent(const std::vector<std::shared_ptr<Platform::RectTransform>>& elements, int32_t maxElementsCount,
                    int32_t startIndex, ElementEnabled onElementEnabled, ElementDisabled onElementDisabled);

    // Puts the row at the leading edge, then applies the end bound. The longer overload has no
    // default arguments, so SetIndex(i, true) would pick this one and turn true into an offset of
    // 1.
    void SetIndex(int32_t index, float add = 0.0f);
    void SetIndex(int32_t index, bool skipVisibleCorrection, bool isToViewportMiddle, float add);
    void SetPosition(Platform::Vector2 position);
    void SetPositionWithTime(Platform::Vector2 position, float time = 0.0f, EaseType easeType = EaseType::Unset);
    void ReachWithSpeed(int32_t index, float speed = 10.0f, EaseType easeType = EaseType::Unset,
                        bool skipVisibleCorrection = false, bool isToViewportMiddel = false, float add = 0.0f);
    void ReachForTime(int32_t index, float time = 0.0f, EaseType easeType = EaseType::Unset,
                      bool skipVisibleCorrection = false, bool isToViewportMiddel = false, float add = 0.0f);
    void ReachWithThreshold(int32_t index, float refSpeed = 10.0f, float maxTime = 2.0f,
                            EaseType easeType = EaseType::Unset, bool skipVisibleCorrection = false,
                            bool isToViewportMiddle = false, float add = 0.0f);
    void RefreshVisibleElements();

    Platform::Vector2 GetContentPosition(int32_t index) const;
    int32_t GetFirstVisibleElementIndex() const;
    // The live offset along the scroll axis, not a row's target as in the overload above. It is a
    // raw content coordinate, so it falls as a horizontal list scrolls right.
    float GetContentPosition() const;
    // Includes the spacing: it is the distance between neighbouring rows, not the cell's own size.
    float GetElementSize() const;
    int32_t GetElementCount() const { return maxElementsCount_; }

    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

    bool Interactable = true;
    // Raised before the running tween is stopped and before the base class handles the drag.
    UIEvent<> OnBeginDragAction;
    UIEvent<> OnDragAction;

    std::string DumpKind() const override { return "InfinityScrollRect"; }
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<InfinityScrollRect>& Serialized();

protected:
    void LateUpdate() override;

private:
    // Entries are built as {row, view}. Both members have the same type, so swapping their order
    // would still compile but mix up rows and views.
    struct Visible {
        int32_t Row;
        int32_t View;
    };

    float Step() const;
    float ViewportSize(int axis) const;
    int32_t ClampIndex(int32_t index) const;
    Platform::Vector2 GetContentPositionForMove(int32_t index, bool skipVisibleCorrection, bool isInViewportMiddel,
                                                float add) const;
    float TravelTime(Platform::Vector2 target, float speed) const;
    void Move(Platform::Vector2 position, float time, EaseType easeType);
    void KillScroll();
    void ScrewUpMove();
    void UpdateVisibleElements();
    // The free views, oldest first, in a ring the size of the pool.
    void PushFree(int32_t view);
    bool PopFree(int32_t& view);

    Platform::RectOffset padding_;
    Platform::Vector2 cellSize_{100.0f, 100.0f};
    Platform::Vector2 spacing_;
    bool screwUp_ = false;
    float minStartScrewUpVelocity_ = 75.0f;
    float startScrewUpSpeedMultiplier_ = 0.025f;
    float velocityThreshold_ = 500.0f;
    EaseType reachEaseType_ = EaseType::Linear;

    int32_t maxElementsCount_ = 0;
    int32_t startIndex_ = 0;
    int32_t endIndex_ = 0;
    bool isDragging_ = false;
    // The pool, fixed between SetContent calls. Each index into it is either in visibleIndex_ or
    // among the free views, never in both.
    std::vector<std::shared_ptr<Platform::RectTransform>> elements_;
    std::vector<Visible> visibleIndex_;
    // Storage of the ring. Only the freeCount_ slots starting at freeHead_ hold free views; the
    // others are leftovers or -1.
    std::vector<int32_t> disabledElements_;
    size_t freeHead_ = 0;
    size_t freeCount_ = 0;
    // Content position at the last binding of rows. LateUpdate compares against it to tell whether
    // the window has to be computed again.
    Platform::Vector2 lastPosition_;
    bool lockDrag_ = false;
    // The one running movement. Move stops it before storing the next.
    Platform::TweenHandle scrollTweener_;
    bool moving_ = false;
    // Only the sign of the difference between these two matters: it gives the direction of the
    // last drag.
    Platform::Vector2 beginDragPosition_;
    Platform::Vector2 endDragPosition_;
    // Serves twice: as the velocity the list must slow to before settling, and as the speed of the
    // settling tween.
    float screwUpSpeed_ = 100.0f;
    EaseType screwUpEase_ = EaseType::Linear;
    ElementEnabled elementEnabled_;
    ElementDisabled elementDisabled_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::InfinityScrollRect, "Client.InfinityScrollRect")
