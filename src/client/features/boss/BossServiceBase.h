#pragma once
// What every boss cache shares: the game client, the server clock without the player's offset
// and the per-frame tick under the service's timer id.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/IServiceLocator.h"

namespace Client {
class CloudTimeManager;
namespace Net {
class GameServerRequestManager;
}
}  // namespace Client

namespace Client::Boss {

class BossServiceBase {
public:
    virtual ~BossServiceBase();

protected:
    // Takes the game client and the server clock from the locator.
    void Resolve(Meta::Core::ServiceLocation::IServiceLocator& locator);
    // Every frame, endless, on unscaled time.
    static void RegisterTick(const std::string& timerId, std::function<void()> tick);
    static void KillTick(const std::string& timerId);

    int64_t Now() const;
    std::function<int64_t()> Clock() const;

    std::shared_ptr<Net::GameServerRequestManager> requests_;
    std::shared_ptr<CloudTimeManager> cloud_;
};

}  // namespace Client::Boss
