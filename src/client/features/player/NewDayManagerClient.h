#pragma once
// Notices the daily reset on the server clock, checking every 30th frame, and runs it as a
// meta command.

#include <memory>

#include "base/TypeName.h"
#include "client/core/IServiceLocationUpdate.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class NewDayManager;
}

namespace Client {

class CloudTimeManager;

class NewDayManagerClient final : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                                  public virtual IServiceLocationUpdate {
public:
    NewDayManagerClient();
    ~NewDayManagerClient() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;
    void UpdateService() override;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Meta::Managers::NewDayManager> newDayManager_;
    std::shared_ptr<CloudTimeManager> cloudTime_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::NewDayManagerClient, "Client.NewDayManagerClient")
