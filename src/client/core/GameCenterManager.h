#pragma once
// The game-center sign-in as the client sees it. This build has no game center: signing in
// completes at once.

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Client {

class GameCenterManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    GameCenterManager();
    ~GameCenterManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    // Completed at once.
    virtual Tasks::Task<void> Initialize();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GameCenterManager, "Client.GameCenterManager")
