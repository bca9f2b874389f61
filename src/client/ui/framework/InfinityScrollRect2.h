/*
 * Shows a long list through a few reused views and lets callers jump or glide to a row or a
 * position. SetContent supplies the rows and their sizes, and SetTweenProvider supplies the
 * animation whose progress IsAnimating reports. The const helpers only compute sizes, places and
 * travel times, while Move, DetectVisible and UpdateVisibleElements may change the list. The state
 * they share is the view pool, the row and view pairs now in use, the free views and the start and
 * end index.
 */
#pragma once
// The list of rows of different sizes over a small pool of views, through three replaceable
// providers: content (row count, pool, binding), sizes and content animation. The visible
// window is found by walking the row sizes from row 0; free views wait on a stack, so the view
// freed last is used first; each bound view can be sized to its row. Content and views are
// anchored and pivoted top-left, as for the fixed-size list.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "platform/math/Vector2.h"

namespace Client {

// The two position interfaces let other code move the list without knowing its class. The short
// forms, the four-argument SetIndex and SetIndexWithThreshold are not marked as overrides, so call
// them through this class.
class InfinityScrollRect2 : public CustomScrollRect,
                            public IInfinityScroll2AnimatedPosition,
                            public IInfinityScroll2Position {
public:
    static constexpr const char* NoDirectionSelected = "No direction selected. Consider using either horizontal or vertical options";
    static constexpr const char* DoesntSupportTwoDimensional = "InfinityScrollRect doesn't support two-dimensional scroll";
    static constexpr const char* TweenProviderNotSet =
        "Tween provider is not set. Consider using SetTweenProvider before trying to control content position";
    static constexpr const char* NoElementsVisible = "No elements visible";

    InfinityScrollRect2();
    ~InfinityScrollRect2() override;

    bool UseScrewUp() const { return useScrewUp_; }
    void SetUseScrewUp(bool value) { useScrewUp_ = value; }
    float MinStartScrewUpVelocity() const { return minStartScrewUpVelocity_; }
    void SetMinStartScrewUpVelocity(float value) { minStartScrewUpVelocity_ = value; }
    float StartScrewUpSpeedMultiplier() const { return startScrewUpSpeedMultiplier_; }
    void SetStartScrewUpSpeedMultiplier(float value) { startScrewUpSpeedMultiplier_ = value; }
    float VelocityThreshold() const { return velocityThreshold_; }
    void SetVelocityThreshold(float value) { velocityThreshold_ = value; }
    bool SizeControl() const { return sizeControl_; }
    // Only stores the flag: views that are already bound are not resized by this call.
    void SetSizeControl(bool value) { sizeControl_ = value; }
    float FixedSizeOfUnusedAxis() const { return fixedSizeOfUnusedAxis_; }
    void SetFixedSizeOfUnusedAxis(float value) { fixedSizeOfUnusedAxis_ = value; }

    // The content rectangle.
    using CustomScrollRect::SetContent;
    // The providers stay the caller's; the list keeps them by reference.
    void SetContent(IInfinityScroll2ContentProvider* contentProvider, IInfinityScroll2SizeProvider* sizeProvider,
                    int32_t startIndex = 0);
    void RefreshContent(int32_t startIndex = 0);
    // Only swaps the pointer. A tween running in the old provider is not stopped here, and from
    // now on IsAnimating asks the new one.
    void SetTweenProvider(IInfinityScroll2TweenProvider* tweenProvider) { tweenProvider_ = tweenProvider; }
    void RefreshVisibleElements();

    // A bool given as the second argument converts to float, so SetIndex(5, true) lands here with
    // an add of 1.0. To pass the flags, use the four-argument form.
    void SetIndex(int32_t index, float add) override;
    void SetIndex(int32_t index) { SetIndex(index, 0.0f); }
    void SetIndex(int32_t index, bool skipVisibleCorrection, bool isToViewportMiddle, float add);
    void SetPosition(Platform::Vector2 position) override;

    void SetPositionWithTime(Platform::Vector2 position, float time) override;
    void SetPositionWithSpeed(Platform::Vector2 position, float speed) override;
    void SetIndexWithSpeed(int32_t index, float speed, bool skipVisibleCorrection, bool isToViewportMiddle,
                           float add) override;
    // Passes all five arguments, so the call goes to the virtual overload and cannot come back to
    // this one.
    void SetIndexWithSpeed(int32_t index, float speed = 10.0f) { SetIndexWithSpeed(index, speed, false, false, 0.0f); }
    void SetIndexWithTime(int32_t index, float time, bool skipVisibleCorrection, bool isToViewportMiddle,
                          float add) override;
    void SetIndexWithTime(int32_t index, float time = 1.0f) { SetIndexWithTime(index, time, false, false, 0.0f); }
    void SetIndexWithThreshold(int32_t index, float refSpeed = 10.0f, float maxTime = 2.0f,
                               bool skipVisibleCorrection = false, bool isToViewportMiddle = false, float add = 0.0f);

    int32_t StartIndex() const { return startIndex_; }
    int32_t EndIndex() const { return endIndex_; }
    bool IsMoving() const { return moving_; }
    // Both conditions must hold: the private lock belongs to the list, while Interactable is a
    // plain public field that callers may flip at any moment without the list being told.
    bool CanDrag() const { return !lockDrag_ && Interactable; }
    // Without a tween provider nothing can be animating, so the answer is false and not an error.
    bool IsAnimating() const { return tweenProvider_ != nullptr && tweenProvider_->IsTweenProgress(); }
    // Returns the stored size, which is only as fresh as the last assignment to totalSize_;
    // CalculateTotalSize is const and cannot update it by itself.
    Platform::Vector2 TotalSize() const { return totalSize_; }
    Platform::Vector2 GetContentPosition(int32_t index) const;

    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

    bool Interactable = true;

    std::string DumpKind() const override { return "InfinityScrollRect2"; }
    void DumpValues(Platform::DumpedValues& values) const override;
    static const Platform::SerializedMembers<InfinityScrollRect2>& Serialized();

protected:
    void LateUpdate() override;

private:
    // Ties a row to the view that shows it. Views are reused, so the two numbers differ in
    // general: after scrolling, row 40 may well sit in view 2.
    struct Visible {
        int32_t Row;
        int32_t View;
    };

    Platform::Vector2 CalculateTotalSize() const;
    Platform::Vector2 RowPlace(int32_t row) const;
    Platform::Vector2 Bound(Platform::Vector2 position) const;
    // Being const, this only works out a destination; travelling there is left to Move, so the
    // same target can be computed for a jump or for an animated scroll.
    Platform::Vector2 GetContentPositionForMove(int32_t index, bool skipVisibleCorrection, bool isInViewportMiddle,
                                                float add) const;
    float TravelTime(Platform::Vector2 position, float speed) const;
    void Move(Platform::Vector2 position, float time);
    int32_t ClampIndex(int32_t index) const;
    Platform::Rect ViewportRect() const;
    void DetectVisible();
    void UpdateVisibleElements();
    void ScrewUpMove();

    bool useScrewUp_ = false;
    float minStartScrewUpVelocity_ = 75.0f;
    float startScrewUpSpeedMultiplier_ = 0.025f;
    float velocityThreshold_ = 500.0f;
    bool sizeControl_ = true;
    float fixedSizeOfUnusedAxis_ = 1080.0f;

    // Raw pointers without ownership: each provider must outlive the list or be replaced before it
    // is destroyed. They are null by default, so a new list has no rows to ask for.
    IInfinityScroll2ContentProvider* contentProvider_ = nullptr;
    IInfinityScroll2SizeProvider* sizeProvider_ = nullptr;
    IInfinityScroll2TweenProvider* tweenProvider_ = nullptr;
    int32_t contentLenght_ = 0;
    // Both indexes default to 0, so the pair 0 and 0 does not by itself tell an empty list from
    // one that shows only row 0.
    int32_t startIndex_ = 0;
    int32_t endIndex_ = 0;
    // Shared ownership keeps the pooled rectangles alive for as long as the list holds them, even
    // if every other owner lets go.
    std::vector<std::shared_ptr<Platform::RectTransform>> elements_;
    std::vector<Visible> visibleIndex_;
    std::vector<int32_t> disabledElements_;
    std::vector<int32_t> removeList_;
    Platform::Vector2 totalSize_;
    float spacing_ = 0.0f;
    Platform::Vector2 lastPosition_;
    bool lockDrag_ = false;
    bool moving_ = false;
    Platform::Vector2 beginDragPosition_;
    Platform::Vector2 endDragPosition_;
    float screwUpSpeed_ = 100.0f;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::InfinityScrollRect2, "Client.InfinityScrollRect2")
