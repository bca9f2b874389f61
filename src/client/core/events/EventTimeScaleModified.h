#pragma once
#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// Published on the client bus with the game time scale just applied.
class EventTimeScaleModified : public Ember::ClassEvent {
public:
    explicit EventTimeScaleModified(float timeScale) : timeScale_(timeScale) {}
    float TimeScale() const { return timeScale_; }

private:
    float timeScale_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventTimeScaleModified, "Client.EventTimeScaleModified")
