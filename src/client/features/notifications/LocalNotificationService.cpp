/*
 * Hands notifications to the device when the app is paused and cancels them when it resumes.
 * Initialize looks up the settings and the config, fills in the platform and schedulers if none
 * were given, and subscribes to the pause event. On a pause SendNotifications asks each scheduler
 * for its fire time, finds the config row by the scheduler's key and passes both to the platform.
 * What happens to notifications is published on the ServiceBus, including a resume that came from
 * one.
 */
#include "client/features/notifications/LocalNotificationService.h"

#include <chrono>
#include <cstdio>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/LocalNotificationEvents.h"
#include "client/persistence/sections/SettingsData.h"
#include "config/IConfigManager.h"
#include "config/economy/LocalNotificationsConfig.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/time/Time.h"

namespace Client {

namespace {

// The static local creates the logger on first use and shares it between later calls.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("LocalNotificationService");
    return logger;
}

std::string TimeText(std::chrono::sys_seconds at) {
    // Rounding down instead of towards zero keeps the time of day non-negative for dates before
    // 1970 too.
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d UTC", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace

// Leaves the platform and the schedulers empty; Initialize then fills in the defaults.
LocalNotificationService::LocalNotificationService() = default;

LocalNotificationService::LocalNotificationService(
    std::unique_ptr<ILocalNotificationPlatform> platform,
    std::vector<std::unique_ptr<ILocalNotificationScheduler>> schedulers)
    : schedulers_(std::move(schedulers)), platform_(std::move(platform)) {}

LocalNotificationService::~LocalNotificationService() {
    // The subscription was made with a bare this pointer, so it must end before the object does.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<EventApplicationPauseChanged>(
            this, &LocalNotificationService::OnApplicationPauseChanged);
    }
}

void LocalNotificationService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    try {
        auto saves = serviceLocator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
        // Not owned here. While it is null, SendNotifications schedules nothing.
        settingsData_ = saves ? saves->Get<SettingsData>() : nullptr;
    } catch (const Ember::Exception& error) {
        Logger()->Warning(Ember::Format("No settings for notifications: {0}", error.what()));
    }
    // Caught apart from the settings, so one failed lookup does not prevent the other. Without the
    // config manager, each due notification ends in a warning instead of being set.
    try {
        configManager_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
    } catch (const Ember::Exception& error) {
        Logger()->Warning(Ember::Format("No game data for notifications: {0}", error.what()));
    }
    if (!platform_) platform_ = std::make_unique<LocalNotificationPlatformAndroid>();
    // An empty list passed to the constructor is replaced by the defaults as well.
    if (schedulers_.empty()) schedulers_ = DefaultLocalNotificationSchedulers(serviceLocator);

    platform_->Initialize();
    // Clears what an earlier run of the app left scheduled; the next pause sets the notifications
    // afresh.
    platform_->CancelAll();
    platform_->SetNotificationReceived([this](const std::string& key) { OnNotificationReceived(key); });
    // Keeps a second Initialize from subscribing twice.
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<EventApplicationPauseChanged>(
            this, &LocalNotificationService::OnApplicationPauseChanged);
        subscribed_ = true;
    }
}

void LocalNotificationService::OnApplicationPauseChanged(EventApplicationPauseChanged& event) {
    if (event.IsPaused()) {
        const float now = Platform::Time::RealtimeSinceStartup();
        // The first pause at 25 seconds runs and moves the limit to 85; a pause at 60 is then
        // skipped and one at 90 runs again. The limit moves even if SendNotifications returned
        // early.
        if (nextSaveTs_ < now) {
            SendNotifications();
            nextSaveTs_ = now + NotificationsInterval;
        }
        return;
    }
    if (!platform_) return;
    platform_->CancelAll();
    std::string key;
    // Fills key when the user came in through a notification; only then is the intent event
    // published.
    if (platform_->IsUserNotificationIntent(key)) {
        EventLocalNotificationUserIntent intent(key);
        ServiceBus::Instance().Publish(intent);
    }
}

void LocalNotificationService::OnNotificationReceived(const std::string& configKey) {
    EventLocalNotificationReceived received(configKey);
    ServiceBus::Instance().Publish(received);
}

void LocalNotificationService::SendNotifications() {
    if (!isNotificationsAllowed_ || settingsData_ == nullptr || !settingsData_->Notifications || !platform_) return;
    auto* table = configManager_ ? configManager_->LocalNotificationsTable() : nullptr;
    for (const auto& scheduler : schedulers_) {
        const auto result = scheduler->CheckSchedule();
        // Tested before the table lookup, so a scheduler with nothing due causes no warning about
        // its key.
        if (!result.IsAllowed) continue;
        Model::Configs::LocalNotificationsConfig* row = nullptr;
        // A missing table, a missing key and a null row are handled alike: this notification is
        // skipped and the loop goes on to the next scheduler.
        if (table == nullptr || !table->TryGetValue(scheduler->ConfigKey(), row) || row == nullptr) {
            Logger()->Warning(std::string("Unknown config key: ") + scheduler->ConfigKey());
            continue;
        }
        platform_->SetNotification(*row, result.FireAt);
        EventLocalNotificationSet set(row->Key());
        ServiceBus::Instance().Publish(set);
        Logger()->Info(Ember::Format("Set push notification '{0}' at {1}", row->Key(),
                                     TimeText(result.FireAt)));
    }
}

}  // namespace Client
