/*
 * Carries out notification work for the service: one class passes it to the platform's
 * notification centre, the other logs warnings or reports nothing where notifications aren't
 * supported. The config key travels as intent data with each scheduled notification and comes back
 * either through the received handler, while the app runs, or through the last intent. Initialize
 * registers the channel that scheduled notifications name, so it belongs before the first
 * SetNotification.
 */
#include "client/features/notifications/LocalNotificationPlatform.h"

#include <cmath>
#include <cstdio>

#include "client/config/ColorStructureConfigExtensions.h"
#include "client/core/LogManager.h"
#include "client/util/Localization.h"
#include "config/battle/ColorConfig.h"
#include "config/economy/LocalNotificationsConfig.h"
#include "config/LocalizationConfig.h"

namespace Client {

namespace {

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("LocalNotificationPlatform");
    return logger;
}

std::string ColorText(const Model::Configs::ColorConfig* row) {
    const auto color = ColorStructureConfigExtensions::ToEngineColor(row != nullptr ? row->ColorCode().get() : nullptr);
    const auto byte = [](float channel) {
        return static_cast<unsigned>(std::lround(channel * ColorStructureConfigExtensions::MaxColorValue));
    };
    // Exactly enough for "#", eight hex digits and the terminator, as long as each channel rounds
    // to at most two digits. The order is red, green, blue, alpha.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

// A linked row's text wins; without a row the key is looked up, and a missing key is looked up as
// an empty one.
std::string Translation(const Model::Configs::LocalizationConfig* row, const std::optional<std::string>& key) {
    return row != nullptr ? std::string(row->Value()) : Localization::Get(key.value_or(""));
}

}  // namespace

ILocalNotificationPlatform::~ILocalNotificationPlatform() = default;

LocalNotificationPlatformAndroid::LocalNotificationPlatformAndroid(std::shared_ptr<Platform::INotifications> centre)
    : centre_(centre ? std::move(centre) : Platform::Notifications::Current()) {}

LocalNotificationPlatformAndroid::~LocalNotificationPlatformAndroid() {
    // The handler captures this, so it must not outlast the object. A token of 0 means none was
    // added, which also lets Initialize run again without adding a second.
    if (receivedToken_ != 0) centre_->RemoveReceivedHandler(receivedToken_);
}

void LocalNotificationPlatformAndroid::Initialize() {
    centre_->RegisterChannel({ChannelId, ChannelName, ChannelDescription, DefaultImportance});
    if (receivedToken_ == 0) {
        receivedToken_ =
            centre_->AddReceivedHandler([this](const std::string& intentData) { RaiseNotificationReceived(intentData); });
    }
}

void LocalNotificationPlatformAndroid::SetNotification(const Model::Configs::LocalNotificationsConfig& config,
                                                       std::chrono::sys_seconds fireTime) {
    Platform::LocalNotification notification;
    // Ids rise from 1 and CancelAll doesn't reset them, so this object gives no two notifications
    // the same id.
    notification.Id = nextId_++;
    notification.Title = Translation(config.TitleRef(), config.Title());
    notification.Text = Translation(config.TextRef(), config.Text());
    notification.FireTime = fireTime;
    notification.Channel = ChannelId;
    notification.SmallIcon = config.IconName().value_or("");
    notification.Color = ColorText(config.ColorIdRef());
    notification.IntentData = config.Key();
    centre_->Schedule(notification);
}

void LocalNotificationPlatformAndroid::CancelAll() { centre_->CancelAll(); }

// Remembers the last id reported so that one intent counts once: id 4 gives true with its key, and
// asking again gives false with the key cleared until a different id appears.
bool LocalNotificationPlatformAndroid::IsUserNotificationIntent(std::string& configKey) {
    const auto intent = centre_->LastIntent();
    if (!intent || intent->Id == notificationIntentId_) {
        configKey.clear();
        return false;
    }
    notificationIntentId_ = intent->Id;
    configKey = intent->IntentData;
    return true;
}

int32_t LocalNotificationPlatformAndroid::GetStyle(const std::string& style) {
    if (style == "BigText") return 2;
    if (style == "BigPicture") return 3;
    return 0;
}

void LocalNotificationPlatformDummy::Initialize() { Logger()->Warning("Notifications is not supported"); }

void LocalNotificationPlatformDummy::SetNotification(const Model::Configs::LocalNotificationsConfig&,
                                                     std::chrono::sys_seconds) {
    Logger()->Warning("Notification set is not supported on this platform");
}

void LocalNotificationPlatformDummy::CancelAll() { Logger()->Warning("Notifications is not supported"); }

// Clears the key as the Android version does when there is no new intent, so a caller can't read a
// stale one.
bool LocalNotificationPlatformDummy::IsUserNotificationIntent(std::string& configKey) {
    configKey.clear();
    return false;
}

}  // namespace Client
