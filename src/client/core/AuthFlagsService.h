#pragma once
// What the handshake grants this player: its flag bits and how often journal records carry
// the state hash. The handshake step writes it; the command processor reads it.

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class AuthFlagsService final : public virtual Meta::Core::ServiceLocation::IService {
public:
    // The flag bit of the developer cheat panel.
    static constexpr int32_t UserFlagCheatPanel = 8;

    int32_t Flags() const { return _flags; }
    void SetFlags(int32_t flags) { _flags = flags; }

    // The handshake's "journalCheckSumPhase"; 0 until a handshake stored one.
    int32_t CommandHashingRate() const { return _commandHashingRate; }
    void SetCommandHashingRate(int32_t rate) { _commandHashingRate = rate; }

    bool IsDevkeysAvailable() const { return (_flags & UserFlagCheatPanel) != 0; }

private:
    int32_t _flags = 0;
    int32_t _commandHashingRate = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AuthFlagsService, "Client.AuthFlagsService")
