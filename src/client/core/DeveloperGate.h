#pragma once
// The one check for developer actions that are no journal command (a test fight's finish, say):
// open only with the handshake's developer grant. Journal commands keep the cheat check of the
// command processor.

#include <string>

namespace Client {

class DeveloperGate {
public:
    // The handshake granted the developer panel (AuthFlagsService, flag 8).
    static bool IsOpen();
    // Throws CheatsAreNotAllowedException naming the action while the gate is closed.
    static void Require(const std::string& action);
};

}  // namespace Client
