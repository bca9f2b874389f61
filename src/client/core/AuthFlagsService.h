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

    int32_t Flags() const { return flags_; }
    void SetFlags(int32_t flags) { flags_ = flags; }

    // The handshake's "journalCheckSumPhase"; 0 until a handshake stored one.
    int32_t CommandHashingRate() const { return commandHashingRate_; }
    void SetCommandHashingRate(int32_t rate) { commandHashingRate_ = rate; }

    bool IsDevkeysAvailable() const { return (flags_ & UserFlagCheatPanel) != 0; }

private:
    int32_t flags_ = 0;
    int32_t commandHashingRate_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AuthFlagsService, "Client.AuthFlagsService")
