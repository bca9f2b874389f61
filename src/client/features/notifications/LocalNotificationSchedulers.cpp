/*
 * Works out for each kind of notification whether it is due and at what time it fires. Apart from
 * the daily one, the schedulers take a reading from an injected callback, turn it into seconds
 * from now and let DeviceNowPlus place that on the device's clock. A default SchedulerResult, with
 * IsAllowed false, means there is nothing to schedule, and an empty reading callback gives the
 * same answer.
 */
#include "client/features/notifications/LocalNotificationSchedulers.h"

#include <algorithm>
#include <cmath>

namespace Client {

ILocalNotificationScheduler::~ILocalNotificationScheduler() = default;

std::chrono::sys_seconds DeviceNowPlus(const NotificationClock& clock, double seconds) {
    const auto at = clock.DeviceNow() + std::chrono::microseconds(std::llround(seconds * 1e6));
    // The fraction is dropped after the sum, so 10:00:00.9 plus 0.5 seconds gives 10:00:01.
    return std::chrono::floor<std::chrono::seconds>(at);
}

SchedulerResult LocalNotificationSchedulerDaily::CheckSchedule() {
    return {true, std::chrono::sys_seconds{std::chrono::seconds{clock_.NextDayStart() + FireHourSeconds}}};
}

SchedulerResult LocalNotificationSchedulerHeadHunt::CheckSchedule() {
    const auto reset = resetTime_ ? resetTime_() : std::nullopt;
    if (!reset || *reset <= 0) return {};
    return {true, DeviceNowPlus(clock_, static_cast<double>(*reset - clock_.ClockNow()))};
}

float LocalNotificationSchedulerIdleChest::HoursToFull(const Currency& currency) {
    // Avoids dividing by zero; a currency without income counts as 0 hours and cannot delay the
    // other one.
    if (currency.IncomePerHour == 0) return 0.0f;
    return static_cast<float>(currency.Maximum - currency.Accumulated) / static_cast<float>(currency.IncomePerHour);
}

SchedulerResult LocalNotificationSchedulerIdleChest::CheckSchedule() {
    if (!currencies_) return {};
    const auto currencies = currencies_(clock_.ClockNow());
    // The slower currency decides: 100 max, 40 held, 20 an hour gives 3 hours; 10 max, 5 held, 1
    // an hour gives 5, so it fires in 18000 seconds.
    const float hours = std::max(HoursToFull(currencies[0]), HoursToFull(currencies[1]));
    if (!(hours > 0.0f)) return {};
    return {true, DeviceNowPlus(clock_, static_cast<double>(hours) * 3600.0)};
}

SchedulerResult LocalNotificationSchedulerLibraryKeysFull::CheckSchedule() {
    const auto keys = read_ ? read_(clock_.ClockNow()) : std::nullopt;
    if (!keys || keys->Amount >= keys->Limit) return {};
    // Only the next key has a partial wait, the rest take a full interval: 2 of 5 keys, 100
    // seconds to next and interval 600 give 100 + 600 * 2 = 1300.
    const int64_t seconds =
        keys->SecondsToNext + keys->Interval * static_cast<int64_t>(keys->Limit - keys->Amount - 1);
    return {true, DeviceNowPlus(clock_, static_cast<double>(seconds))};
}

SchedulerResult LocalNotificationSchedulerLibraryReset::CheckSchedule() {
    const auto remaining = remaining_ ? remaining_(clock_.ClockNow()) : std::nullopt;
    if (!remaining || *remaining <= 0) return {};
    return {true, DeviceNowPlus(clock_, static_cast<double>(*remaining))};
}

SchedulerResult LocalNotificationSchedulerExpeditions::CheckSchedule() {
    const auto latestEnd = latestEnd_ ? latestEnd_() : std::nullopt;
    if (!latestEnd) return {};
    const int64_t seconds = *latestEnd - clock_.ClockNow();
    // An end time that equals now counts as already over.
    if (seconds <= 0) return {};
    return {true, DeviceNowPlus(clock_, static_cast<double>(seconds))};
}

}  // namespace Client
