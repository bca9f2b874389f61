#pragma once
#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// Published on the client bus once the lobby has started and the game counts as loaded.
class EventGameLoaded : public Ember::ClassEvent {};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventGameLoaded, "Client.EventGameLoaded")
