#pragma once
// The server-synchronised clock: the handshake's server time, plus the real time since the
// handshake, plus the player's own offset.

#include <cstdint>

#include "base/TypeName.h"
#include "meta/state/IServerTimeManager.h"
#include "records/army/PlayerData.h"
#include "services/IServiceLocator.h"

namespace Client {

// It is also the meta's server clock, which reads the time without the player's offset.
class CloudTimeManager final : public Meta::Core::ServiceLocation::IServiceLocation,
                               public Meta::Managers::IServerTimeManager {
public:
    // Takes the player section, whose TimeRider shifts the clock.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The handshake's server time, Unix seconds; real time counts from here.
    void SetHandshakeTimestamp(int64_t serverTimestamp);
    // The per-frame update: whole seconds of real time since the handshake.
    void Update(int64_t secondsSinceHandshake) { secondsSinceHandshake_ = secondsSinceHandshake; }

    // Server Unix seconds plus the player's TimeRider.
    int64_t Timestamp() const;
    // Server Unix seconds alone.
    int64_t Now() override { return handshakeTimestamp_ + secondsSinceHandshake_; }

private:
    int64_t handshakeTimestamp_ = 0;
    int64_t secondsSinceHandshake_ = 0;
    const Meta::Managers::SaveData::PlayerData* playerData_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CloudTimeManager, "Client.CloudTimeManager")
