#pragma once
// The device's local notifications: scheduled when the app goes to the background, at most once
// a minute of real time, and all cancelled when it comes back. Nothing is scheduled until the
// start-up allows it or while the player has notifications switched off.

#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/features/notifications/LocalNotificationPlatform.h"
#include "client/features/notifications/LocalNotificationSchedulers.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Client {

class EventApplicationPauseChanged;
class SettingsData;

class LocalNotificationService : public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr float NotificationsInterval = 60.0f;

    // The Android platform and the schedulers over the locator's services.
    LocalNotificationService();
    // The given ones in place of those.
    LocalNotificationService(std::unique_ptr<ILocalNotificationPlatform> platform,
                             std::vector<std::unique_ptr<ILocalNotificationScheduler>> schedulers);
    ~LocalNotificationService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    bool IsNotificationsAllowed() const { return isNotificationsAllowed_; }
    void SetIsNotificationsAllowed(bool allowed) { isNotificationsAllowed_ = allowed; }

    // One scheduling run; earlier notifications stay scheduled.
    void SendNotifications();
    // The device layer that schedules, or null when the service has none.
    ILocalNotificationPlatform* NotificationPlatform() const { return platform_.get(); }
    float NextSaveTs() const { return nextSaveTs_; }

private:
    void OnApplicationPauseChanged(EventApplicationPauseChanged& event);
    void OnNotificationReceived(const std::string& configKey);

    bool isNotificationsAllowed_ = false;
    std::vector<std::unique_ptr<ILocalNotificationScheduler>> schedulers_;
    std::unique_ptr<ILocalNotificationPlatform> platform_;
    const SettingsData* settingsData_ = nullptr;
    float nextSaveTs_ = 0.0f;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    bool subscribed_ = false;
};

// The six schedulers, in order, reading the locator's clock and mode services.
std::vector<std::unique_ptr<ILocalNotificationScheduler>> DefaultLocalNotificationSchedulers(
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
// The server clock of the locator and the device's own clock.
NotificationClock DefaultNotificationClock(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);

}  // namespace Client

EMBER_TYPE_NAME(Client::LocalNotificationService, "Client.LocalNotificationService")
