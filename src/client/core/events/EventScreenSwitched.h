#pragma once
#include <cstdint>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Client {

// The top-level screens.
enum class ScreenIdentifier : int32_t {
    Menu = 0,
    Game = 1,
    HonorHunt = 2,
    BrambleSiege = 3,
    BrambleSiegeMap = 4,
    Empty = 5,
};

// Published on the client bus after every screen switch, with the screen switched to.
class EventScreenSwitched : public Ember::ClassEvent {
public:
    explicit EventScreenSwitched(ScreenIdentifier screenIdentifier) : screenIdentifier_(screenIdentifier) {}
    ScreenIdentifier GetScreenIdentifier() const { return screenIdentifier_; }

private:
    ScreenIdentifier screenIdentifier_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventScreenSwitched, "Client.EventScreenSwitched")
