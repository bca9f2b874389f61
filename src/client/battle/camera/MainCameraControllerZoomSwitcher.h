/*
 * Declares a scene component that holds camera zooms in a table keyed by battle mode, next to a
 * default zoom and the currently chosen one. Every zoom is referenced weakly, so the component
 * keeps none of them alive.
 */
#pragma once
// Picks the zoom behaviour of the battle mode before each battle's camera is applied.

#include <memory>

#include "base/TypeName.h"
#include "client/battle/camera/CameraZoom.h"
#include "client/config/settings/SettingsEnums.h"
#include "client/core/events/BusEvents.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/BattleMode.h"

namespace Client {

class MainCameraControllerZoomSwitcher final : public Platform::Component {
public:
    ~MainCameraControllerZoomSwitcher() override;

    AbstractCameraZoom* CurrentCameraZoom() const;
    bool IsBlocked() const;
    void SetIsBlocked(bool blocked);
    void ResetZoom();

    SerializableDictionary<Meta::Modes::BattleMode, std::weak_ptr<AbstractCameraZoom>> cameraZooms_;
    std::weak_ptr<AbstractCameraZoom> defaultCameraZoom_;
    static const Platform::SerializedMembers<MainCameraControllerZoomSwitcher>& Serialized();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBeforeApplyCamera(EventBattleServiceBeforeApplyCamera& event);
    void Unsubscribe();

    // May expire while it is current, because a weak reference does not hold the zoom.
    // CurrentCameraZoom returns a raw pointer, so a caller gets no ownership and should ask again
    // rather than store it.
    std::weak_ptr<AbstractCameraZoom> currentCameraZoom_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MainCameraControllerZoomSwitcher, "Client.MainCameraControllerZoomSwitcher")
