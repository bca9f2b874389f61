#pragma once
// Hands a press over to another object once the pointer has moved far enough: a button inside
// a list starts scrolling the list. Until then the press stays here and the target only hears
// the enter and the begin-drag.

#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"

namespace Client {

class SwitchDrag : public Platform::Component,
                   public Platform::IPointerDownHandler,
                   public Platform::IPointerEnterHandler,
                   public Platform::IBeginDragHandler,
                   public Platform::IDragHandler {
public:
    SwitchDrag();
    ~SwitchDrag() override;

    void SetTarget(Platform::SceneNode* node);
    Platform::SceneNode* Target() const { return target_.Get(); }
    int32_t DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(int32_t pixels) { dragThreshold_ = pixels; }

    void OnPointerDown(Platform::PointerEventData& data) override;
    void OnPointerEnter(Platform::PointerEventData& data) override;
    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;

    // Raised once, right before the press leaves this object.
    UIEvent<> OnPreDragSwitched;

    static const Platform::SerializedMembers<SwitchDrag>& Serialized();

private:
    Platform::NodeHandle target_;
    int32_t dragThreshold_ = 20;
    Platform::Vector2 downPosition_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::SwitchDrag, "Client.SwitchDrag")
