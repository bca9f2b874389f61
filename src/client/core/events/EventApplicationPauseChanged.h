#pragma once
#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// Published on the client bus after the application went to the background or came back.
class EventApplicationPauseChanged : public Ember::ClassEvent {
public:
    explicit EventApplicationPauseChanged(bool isPaused) : isPaused_(isPaused) {}

    bool IsPaused() const { return isPaused_; }

private:
    bool isPaused_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventApplicationPauseChanged, "Client.EventApplicationPauseChanged")
