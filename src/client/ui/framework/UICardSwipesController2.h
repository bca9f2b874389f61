#pragma once
// A free-dragging strip of cards with inertia: it coasts after a drag, snaps the card in the
// middle zone to the centre, marks that card and shrinks the others by their distance from it.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"

namespace Platform {
class GridLayoutGroup;
class RectTransform;
}  // namespace Platform

namespace Client {

class UICardSwipesController2 : public UIBase,
                                public Platform::IBeginDragHandler,
                                public Platform::IDragHandler,
                                public Platform::IEndDragHandler {
public:
    UICardSwipesController2();
    ~UICardSwipesController2() override;

    void SetContent(std::vector<std::shared_ptr<Platform::RectTransform>> elements);
    // Marks the card in the middle zone and scales every card by its distance from the middle.
    void UpdateElements();
    // The strip's x that centres the selected card.
    float SnapTarget() const;
    void Snap();

    int32_t SelectedElementIndex() const { return selectedElementIndex_; }
    float MinX() const { return minX_; }
    float MaxX() const { return maxX_; }
    bool IsCoasting() const { return autoDrag_; }
    bool IsSnapping() const { return snapping_; }

    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

    static const Platform::SerializedMembers<UICardSwipesController2>& Serialized();

protected:
    void Initialize() override;
    void Update() override;

private:
    void MoveBy(float dx);
    float CellWidth() const;
    float CellSpacing() const;

    std::weak_ptr<Platform::GridLayoutGroup> grid_;
    float minScale_ = 0.5f;
    float moveSpeed_ = 10.0f;
    float inertiaTime_ = 0.5f;
    float minX_ = 0.0f;
    float maxX_ = 0.0f;
    float distanceFromCenter_ = 0.0f;
    int32_t selectedElementIndex_ = 0;
    std::weak_ptr<Platform::RectTransform> root_;
    std::weak_ptr<Platform::RectTransform> parentRoot_;
    std::vector<std::shared_ptr<Platform::RectTransform>> elements_;
    bool autoDrag_ = false;
    float autoDragEndTime_ = 0.0f;
    float lastDelta_ = 0.0f;
    bool snapping_ = false;
    float snapTarget_ = 0.0f;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UICardSwipesController2, "Client.UICardSwipesController2")
