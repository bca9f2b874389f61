#pragma once
// The six local notifications: each scheduler says whether its notification is due and when it
// fires. Times come from the server clock; fire times add server-clock deltas to the device's
// own time, so a player's clock offset does not move them.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/time/FrameClock.h"

namespace Client {

struct SchedulerResult {
    bool IsAllowed = false;
    std::chrono::sys_seconds FireAt{};
};

class ILocalNotificationScheduler {
public:
    virtual ~ILocalNotificationScheduler();
    virtual SchedulerResult CheckSchedule() = 0;
    virtual const char* ConfigKey() const = 0;
};

// What the schedulers read of the clocks.
struct NotificationClock {
    // The server clock's not-rewound Unix time plus its stored offset.
    std::function<int64_t()> ClockNow;
    // The UTC midnight one day after the server clock's current date, Unix seconds.
    std::function<int64_t()> NextDayStart;
    std::function<Platform::UtcTime()> DeviceNow;
};

// The device's time plus seconds, as a whole UTC second.
std::chrono::sys_seconds DeviceNowPlus(const NotificationClock& clock, double seconds);

class LocalNotificationSchedulerDaily final : public ILocalNotificationScheduler {
public:
    static constexpr const char* NotificationKey = "dailyContent_localNotificacion";
    static constexpr int64_t FireHourSeconds = 10 * 3600;

    explicit LocalNotificationSchedulerDaily(NotificationClock clock) : clock_(std::move(clock)) {}
    SchedulerResult CheckSchedule() override;
    const char* ConfigKey() const override { return NotificationKey; }

private:
    NotificationClock clock_;
};

class LocalNotificationSchedulerHeadHunt final : public ILocalNotificationScheduler {
public:
    static constexpr const char* NotificationKey = "headHunt_localNotificacion";
    // The later of the normal and hard reset times (Unix seconds); none while the mode is not available.
    using ResetTime = std::function<std::optional<int64_t>()>;

    LocalNotificationSchedulerHeadHunt(NotificationClock clock, ResetTime resetTime)
        : clock_(std::move(clock)), resetTime_(std::move(resetTime)) {}
    SchedulerResult CheckSchedule() override;
    const char* ConfigKey() const override { return NotificationKey; }

private:
    NotificationClock clock_;
    ResetTime resetTime_;
};

class LocalNotificationSchedulerIdleChest final : public ILocalNotificationScheduler {
public:
    static constexpr const char* NotificationKey = "idleChest_localNotificacion";
    // One currency of the chest at clock now; income at the current campaign level.
    struct Currency {
        int32_t Maximum = 0;
        int32_t Accumulated = 0;
        int32_t IncomePerHour = 0;
    };
    // The soft and the hard currency.
    using Currencies = std::function<std::array<Currency, 2>(int64_t clockNow)>;

    LocalNotificationSchedulerIdleChest(NotificationClock clock, Currencies currencies)
        : clock_(std::move(clock)), currencies_(std::move(currencies)) {}
    SchedulerResult CheckSchedule() override;
    const char* ConfigKey() const override { return NotificationKey; }
    static float HoursToFull(const Currency& currency);

private:
    NotificationClock clock_;
    Currencies currencies_;
};

class LocalNotificationSchedulerLibraryKeysFull final : public ILocalNotificationScheduler {
public:
    static constexpr const char* NotificationKey = "libraryKeysFull_localNotification";
    struct Keys {
        int32_t Amount = 0;
        int32_t Limit = 0;
        int64_t SecondsToNext = 0;
        int64_t Interval = 0;
    };
    // None while the library mode is not active.
    using Read = std::function<std::optional<Keys>(int64_t clockNow)>;

    LocalNotificationSchedulerLibraryKeysFull(NotificationClock clock, Read read)
        : clock_(std::move(clock)), read_(std::move(read)) {}
    SchedulerResult CheckSchedule() override;
    const char* ConfigKey() const override { return NotificationKey; }

private:
    NotificationClock clock_;
    Read read_;
};

class LocalNotificationSchedulerLibraryReset final : public ILocalNotificationScheduler {
public:
    static constexpr const char* NotificationKey = "libraryReset_localNotification";
    // Seconds left of the library window; none while the mode is not active.
    using Remaining = std::function<std::optional<int64_t>(int64_t clockNow)>;

    LocalNotificationSchedulerLibraryReset(NotificationClock clock, Remaining remaining)
        : clock_(std::move(clock)), remaining_(std::move(remaining)) {}
    SchedulerResult CheckSchedule() override;
    const char* ConfigKey() const override { return NotificationKey; }

private:
    NotificationClock clock_;
    Remaining remaining_;
};

class LocalNotificationSchedulerExpeditions final : public ILocalNotificationScheduler {
public:
    static constexpr const char* NotificationKey = "expeditionsCompleted_localNotification";
    // The latest end time of the running expeditions; none when expeditions are not available
    // or none runs.
    using LatestEnd = std::function<std::optional<int64_t>()>;

    LocalNotificationSchedulerExpeditions(NotificationClock clock, LatestEnd latestEnd)
        : clock_(std::move(clock)), latestEnd_(std::move(latestEnd)) {}
    SchedulerResult CheckSchedule() override;
    const char* ConfigKey() const override { return NotificationKey; }

private:
    NotificationClock clock_;
    LatestEnd latestEnd_;
};

}  // namespace Client
