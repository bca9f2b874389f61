#pragma once
// What the handshake grants this player: its flag bits and how often journal records carry
// the state hash. The handshake step writes it; the command processor and the features read it.

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

// The bits of the handshake's flag word.
enum class HandshakeFlags : int32_t {
    FlagLev = 4,
    UserFlagCheatPanel = 8,
    DisabledArenaExtraBattles = 64,
    ExtendedBattleAnalytics = 128,
    AdditionalAbRules = 256,
};

class AuthFlagsService final : public virtual Meta::Core::ServiceLocation::IService {
public:
    // The flag bit of the developer cheat panel.
    static constexpr int32_t UserFlagCheatPanel = static_cast<int32_t>(HandshakeFlags::UserFlagCheatPanel);

    // The handshake's flag word; 0 until a handshake stored one.
    int32_t Flags() const { return flags_; }
    void SetFlags(int32_t flags) { flags_ = flags; }

    // The handshake's "journalCheckSumPhase"; 0 until a handshake stored one.
    int32_t CommandHashingRate() const { return commandHashingRate_; }
    void SetCommandHashingRate(int32_t rate) { commandHashingRate_ = rate; }

    bool IsLev() const { return Has(HandshakeFlags::FlagLev); }
    bool IsDevkeysAvailable() const { return Has(HandshakeFlags::UserFlagCheatPanel); }
    bool IsArenaExtraBattlesDisabled() const { return Has(HandshakeFlags::DisabledArenaExtraBattles); }
    bool IsExtendedBattleAnalyticsEnabled() const { return Has(HandshakeFlags::ExtendedBattleAnalytics); }
    bool IsAdditionalAbRules() const { return Has(HandshakeFlags::AdditionalAbRules); }

private:
    bool Has(HandshakeFlags flag) const { return (flags_ & static_cast<int32_t>(flag)) != 0; }

    int32_t flags_ = 0;
    int32_t commandHashingRate_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AuthFlagsService, "Client.AuthFlagsService")
