#pragma once
// The device's local notifications. Nothing is scheduled until the start-up allows it; the
// schedulers come with the notifications feature.

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class LocalNotificationService : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    LocalNotificationService();
    ~LocalNotificationService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}

    bool IsNotificationsAllowed() const { return isNotificationsAllowed_; }
    void SetIsNotificationsAllowed(bool allowed) { isNotificationsAllowed_ = allowed; }

private:
    bool isNotificationsAllowed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LocalNotificationService, "Client.LocalNotificationService")
