#pragma once
// Location skins.

#include <cstdint>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// The lobby scenery of the selected skin was placed.
class EventLobbySkinUpdated final : public Ember::ClassEvent {
public:
    EventLobbySkinUpdated() = default;
    ~EventLobbySkinUpdated() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventLobbySkinUpdated, "Client.EventLobbySkinUpdated")
