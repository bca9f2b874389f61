#pragma once
// A carousel of card views: one card is current at full size in the middle, the others
// shrunk beside it; a horizontal swipe past the threshold or the left and right buttons move
// it by one. The change event is raised only when the index changes and lies inside the list.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"

namespace Platform {
class RectTransform;
}

namespace Client {

class UIButton;

class UICardSwipesController : public UIBase,
                               public Platform::IBeginDragHandler,
                               public Platform::IDragHandler,
                               public Platform::IEndDragHandler {
public:
    // LEFT: the pointer moved left and the next card comes; RIGHT: the previous one.
    enum class SwipeType : int32_t { LEFT = 0, RIGHT = 1 };

    static constexpr float NeighbourX = 280.0f;
    static constexpr float FarX = 830.0f;

    UICardSwipesController();
    ~UICardSwipesController() override;

    void SetElements(std::vector<std::shared_ptr<Platform::Component>> elements);
    const std::vector<std::shared_ptr<Platform::Component>>& Elements() const { return elements_; }
    // Out of range, or the current index: nothing.
    void SetCurrentElement(int32_t index, bool animate);
    int32_t CurrentIndex() const { return currentIndex_; }
    // Null while there are no cards.
    std::shared_ptr<Platform::Component> GetCurrentElement() const;
    bool IsOutOfBounds(int32_t index) const;
    void MoveLeft() { SetCurrentElement(currentIndex_ - 1, true); }
    void MoveRight() { SetCurrentElement(currentIndex_ + 1, true); }
    void SetBlock(bool isBlock) { isBlocked_ = isBlock; }
    bool IsBlocked() const { return isBlocked_; }
    void StopProcess() { isProcess_ = false; }
    bool IsProcess() const { return isProcess_; }
    // -280 just before the current card, 280 just after it, -830 and 830 beyond.
    static float GetPositionXForCard(int32_t i, int32_t current);
    // The row's x for card c: -(w / 2 + (w + s) * c).
    static float RowX(float cellWidth, float spacing, int32_t card);

    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

    UIEvent<int32_t> OnElementChangedEvent;
    UIEvent<SwipeType> OnSwipeEvent;

    static const Platform::SerializedMembers<UICardSwipesController>& Serialized();

protected:
    void Initialize() override;
    void TearDown() override;

private:
    void MoveTo(int32_t card, bool animate);
    void Swipe(SwipeType type);
    void ButtonStep(SwipeType type);
    float CellWidth() const;
    float CellSpacing() const;

    std::weak_ptr<Platform::RectTransform> cardsContainer_;
    float thresholdMove_ = 100.0f;
    std::weak_ptr<UIButton> buttonLeft_;
    std::weak_ptr<UIButton> buttonRight_;
    float moveTime_ = 0.3f;
    float smallScale_ = 0.65f;
    bool isMoveEachCard_ = false;
    float startPosX_ = 0.0f;
    bool isProcess_ = false;
    bool isBlocked_ = false;
    std::vector<std::shared_ptr<Platform::Component>> elements_;
    int32_t currentIndex_ = -1;
    uint64_t leftToken_ = 0;
    uint64_t rightToken_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UICardSwipesController, "Client.UICardSwipesController")
