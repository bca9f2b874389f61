#pragma once
// The device's notification operations behind the service: the Android one over the platform
// notification centre, and a dummy for platforms without notifications.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/RecordingServices.h"

namespace Model::Configs {
class LocalNotificationsConfig;
}

namespace Client {

class ILocalNotificationPlatform {
public:
    using ReceivedHandler = std::function<void(const std::string& configKey)>;

    virtual ~ILocalNotificationPlatform();
    virtual void Initialize() = 0;
    virtual void SetNotification(const Model::Configs::LocalNotificationsConfig& config,
                                 std::chrono::sys_seconds fireTime) = 0;
    virtual void CancelAll() = 0;
    // True, with the key, once for each new notification the app was opened from.
    virtual bool IsUserNotificationIntent(std::string& configKey) = 0;
    // One handler; it hears the config key of a notification that arrives while running.
    void SetNotificationReceived(ReceivedHandler handler) { notificationReceived_ = std::move(handler); }

protected:
    void RaiseNotificationReceived(const std::string& configKey) {
        if (notificationReceived_) notificationReceived_(configKey);
    }

private:
    ReceivedHandler notificationReceived_;
};

class LocalNotificationPlatformAndroid final : public ILocalNotificationPlatform {
public:
    static constexpr const char* ChannelId = "channel_id_zir";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr int32_t DefaultImportance = 3;

    // The platform's notification centre; null takes the process's.
    explicit LocalNotificationPlatformAndroid(std::shared_ptr<Platform::INotifications> centre = nullptr);
    ~LocalNotificationPlatformAndroid() override;

    void Initialize() override;
    void SetNotification(const Model::Configs::LocalNotificationsConfig& config,
                         std::chrono::sys_seconds fireTime) override;
    void CancelAll() override;
    bool IsUserNotificationIntent(std::string& configKey) override;
    // "Default" 0, "BigText" 2, "BigPicture" 3, anything else 0.
    static int32_t GetStyle(const std::string& style);

private:
    std::shared_ptr<Platform::INotifications> centre_;
    int32_t receivedToken_ = 0;
    int32_t notificationIntentId_ = 0;
    int32_t nextId_ = 1;
};

class LocalNotificationPlatformDummy final : public ILocalNotificationPlatform {
public:
    void Initialize() override;
    void SetNotification(const Model::Configs::LocalNotificationsConfig& config,
                         std::chrono::sys_seconds fireTime) override;
    void CancelAll() override;
    bool IsUserNotificationIntent(std::string& configKey) override;
};

}  // namespace Client
