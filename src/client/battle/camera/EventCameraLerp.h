#pragma once
#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "client/config/settings/SettingsEnums.h"

namespace Client {

// Published on the client bus when a camera move to a target starts and when it ends.
class EventCameraLerp : public Ember::ClassEvent {
public:
    EventCameraLerp(bool isInProgress, CameraTarget target) : isInProgress_(isInProgress), target_(target) {}
    bool IsInProgress() const { return isInProgress_; }
    CameraTarget Target() const { return target_; }

private:
    bool isInProgress_;
    CameraTarget target_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventCameraLerp, "Client.EventCameraLerp")
