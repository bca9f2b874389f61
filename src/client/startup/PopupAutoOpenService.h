#pragma once
// After the game has loaded: tells the player once about a save migration of this start, and
// presents the library tower to players who have just updated across 1.4.0.

#include <memory>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class PlayerManager;
}

namespace Client {

class EventGameLoaded;
namespace Net {
class AuthInfoManager;
}

class PopupAutoOpenService final : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    PopupAutoOpenService();
    ~PopupAutoOpenService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    void OnEventGameLoaded(const EventGameLoaded& event);
    void CheckMigration();
    void CheckHandshakeFlagLibrary();

private:
    std::shared_ptr<Meta::Managers::PlayerManager> playerManager_;
    std::shared_ptr<Net::AuthInfoManager> authInfoManager_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::PopupAutoOpenService, "Client.PopupAutoOpenService")
