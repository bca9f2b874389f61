#pragma once
// The game-center sign-in as the client sees it. This build has no game center: signing in
// completes at once, signs nothing in, and no auth data ever comes.

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/AuthRecords.h"
#include "services/IServiceLocator.h"

namespace Client {

class GameCenterManager : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    GameCenterManager();
    ~GameCenterManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    // Completed at once.
    virtual Tasks::Task<void> Initialize();
    bool IsInitialized() const { return isInitialized_; }
    // Cancelled: there is nothing to sign in with.
    virtual Tasks::Task<Net::AuthDataPtr> GetAuthData();
    // What the auth service would check the account by; none here.
    Net::AuthDataPtr GetCheckAuthData() const { return checkAuthData_; }

private:
    bool isInitialized_ = false;
    Net::AuthDataPtr checkAuthData_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GameCenterManager, "Client.GameCenterManager")
