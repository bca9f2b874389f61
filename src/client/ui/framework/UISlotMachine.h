#pragma once
// An endless reel of recycled element views: it moves at a constant speed, by a set amount,
// by drags or by a decaying fling, and re-binds each view that wraps from one end to the other.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"

namespace Platform {
class RectTransform;
}

namespace Client {

struct RectTransformIndex {
    std::shared_ptr<Platform::RectTransform> Rt;
    int32_t Index = 0;
};

class UISlotMachine : public Platform::Component,
                      public Platform::IDragHandler,
                      public Platform::IEndDragHandler {
public:
    enum class Movement { Horizontal = 0, Vertical = 1 };

    UISlotMachine();
    ~UISlotMachine() override;

    void SetContent(const std::vector<std::shared_ptr<Platform::RectTransform>>& elements,
                    int32_t maxElementsCount);
    void AddMovement(float movementAmount);
    // The distance to travel in the direction of the speed to bring the target where the
    // current entry is.
    float CalculateAmount(int32_t currentIndex, int32_t targetIndex) const;
    void SetSmoothDampMode(bool isEnabled);

    float ElementSize() const { return elementSize_; }
    float FullAmount() const { return elementSize_ * static_cast<float>(maxElementsCount_); }
    int32_t StartIndex() const { return startIndex_; }
    int32_t EndIndex() const { return endIndex_; }
    const Platform::RectTransform* First() const { return first_.get(); }
    const Platform::RectTransform* Last() const { return last_.get(); }
    float CurrentVelocity() const { return currentVelocity_; }
    float MovementAmount() const { return movementAmount_; }

    // The editor's settings.
    void SetViewport(const std::shared_ptr<Platform::RectTransform>& viewport) { viewport_ = viewport; }
    void SetElementSize(float size) { elementSize_ = size; }
    void SetVisibleElementsCount(int32_t count) { visibleElementsCount_ = count; }
    // 0 horizontal, 1 vertical; another value fails where the axis is used.
    void SetMovement(int32_t movement) { movement_ = static_cast<Movement>(movement); }
    void SetSpeed(float speed) { speed_ = speed; }
    void SetUseAmount(bool useAmount, float amount) {
        useAmount_ = useAmount;
        movementAmount_ = amount;
    }
    // Whether the strip moves and takes drags.
    void SetMovementEnabled(bool enabled) { enabled_ = enabled; }
    bool IsMovementEnabled() const { return enabled_; }
    void SetMaxVelocity(float velocity) { maxVelocity_ = velocity; }
    void SetSmoothTime(float seconds) { smoothTime_ = seconds; }
    void SetSpeedDelta(float factor) { speedDelta_ = factor; }
    void SetStep(float step) { step_ = step; }

    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;

    // Element view `index` now shows data entry `dataIndex`.
    UIEvent<int32_t, int32_t> OnElementSwitched;

    static const Platform::SerializedMembers<UISlotMachine>& Serialized();

protected:
    void Update() override;

private:
    void CheckMovement() const;
    int32_t Wrap(int32_t index) const;
    void MoveToEnd(size_t entry);
    void MoveToStart(size_t entry);

    std::weak_ptr<Platform::RectTransform> viewport_;
    float elementSize_ = 0.0f;
    int32_t visibleElementsCount_ = 0;
    Movement movement_ = Movement::Horizontal;
    float speed_ = 0.0f;
    bool useAmount_ = false;
    float movementAmount_ = 0.0f;
    bool enabled_ = false;
    bool isSmoothDampMode_ = false;
    float maxVelocity_ = 150.0f;
    float smoothTime_ = 0.625f;
    float speedDelta_ = 1.5f;
    float step_ = 1.0f;
    float currentVelocity_ = 0.0f;
    float ref_ = 0.0f;
    float targetVelocity_ = 0.0f;
    int32_t maxElementsCount_ = 0;
    int32_t startIndex_ = 0;
    int32_t endIndex_ = 0;
    std::shared_ptr<Platform::RectTransform> first_;
    std::shared_ptr<Platform::RectTransform> last_;
    std::vector<RectTransformIndex> elements_;
};

std::span<const std::pair<std::string_view, UISlotMachine::Movement>> SerializedEnumNames(
    UISlotMachine::Movement);

}  // namespace Client

EMBER_TYPE_NAME(Client::UISlotMachine, "Client.UISlotMachine")
