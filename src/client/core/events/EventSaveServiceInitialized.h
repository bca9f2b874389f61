#pragma once
#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// Published on the client bus once every save section is loaded and the journal is bound.
class EventSaveServiceInitialized : public Ember::ClassEvent {};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventSaveServiceInitialized, "Client.EventSaveServiceInitialized")
