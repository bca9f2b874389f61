#pragma once
// The command tables of the game and matchmaking clients: which request record travels under
// which command name. A record in neither table is not sent by that client.

#include "client/net/requests/NetRequest.h"

namespace Client::Net {

// The matchmaking client.
class ServerRequestManager {
public:
    // A new map at every read.
    static CommandTable SupportedCommands();
};

// The game client.
class GameServerRequestManager {
public:
    // A new map at every read.
    static CommandTable SupportedCommands();
};

}  // namespace Client::Net
