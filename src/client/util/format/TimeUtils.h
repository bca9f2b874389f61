#pragma once
// Countdowns, durations and time-ago texts, Unix time conversions and every-Nth-frame checks.
// Main thread only; the unit letters are the one cached state.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/core/DateTime.h"
#include "client/util/Localization.h"

namespace Client {

// A value computed once per language and computed again on the first Get after a switch.
template <class T>
class LocalizationCache {
public:
    explicit LocalizationCache(std::function<T(const std::string&)> getter) : getter_(std::move(getter)) {}

    const T& Get() {
        std::string language = Localization::CurrentLanguage();
        if (!cachedValue_ || language != prevLocalization_) {
            // Recorded first: a throwing getter leaves the old value for this language.
            prevLocalization_ = language;
            cachedValue_ = getter_(language);
        }
        return *cachedValue_;
    }

private:
    std::function<T(const std::string&)> getter_;
    std::string prevLocalization_;
    std::optional<T> cachedValue_;
};

class TimeUtils {
public:
    // Days, hours, minutes, seconds, as UTF-8.
    using TimeChars = std::array<std::string, 4>;

    // The device UTC clock.
    static DateTime Now();

    static std::string DaysStr2(TimeSpan ts, bool isUseLetters);
    static std::string DaysStr3(TimeSpan ts, bool isUseLetters);
    // Total hours are not folded into days.
    static std::string HoursMax(TimeSpan ts, bool isUseLetters);
    static std::string TimeToStr(TimeSpan ts);
    static std::string TimeToStr3(TimeSpan ts);
    static std::string TimeToStrAgo(int64_t time);
    static std::string TimeToStrAgo(TimeSpan timeSpan, int32_t elementsCount, bool letters, int64_t stopAgoAt);
    static std::string TimeToMinutes(int64_t time);
    static std::string TimeToMinutes(TimeSpan timeSpan, bool useAgo);
    // Countdowns rebuild their text only when these answer false.
    static bool IsEqualStringOfTimeSpan3(TimeSpan first, TimeSpan second);
    static bool IsSimilarBySeconds(TimeSpan first, TimeSpan second);
    static TimeChars GetTimeChars(const std::string& currentLanguage);

    static LocalizationCache<TimeChars>& Letters();
};

class DateTimeHelper {
public:
    static constexpr DateTime UnixTimeBase{};

    // Whole seconds from UnixTimeBase, truncated toward zero.
    static int64_t GetUnixTimestamp(DateTime date);
    // Throws ArgumentOutOfRangeException outside the years 1 to 9999.
    static DateTime GetTime(int64_t unixTimeStamp);
    // The date as the culture ("en-us", "de-de", ...) writes it short; an unknown culture writes
    // it as the invariant one does ("MM/dd/yyyy").
    static std::string ToShortDateString(DateTime date, std::string_view culture);
};

// Per-frame work that only needs to run now and then.
class FrameCountHelper {
public:
    static bool IsFrame15();
    static bool IsFrame30();
    static bool IsFrame120();
};

// A duration carried through serialised settings as text ("d.hh:mm:ss.fffffff").
class UTimespan {
public:
    UTimespan() = default;
    UTimespan(TimeSpan value) : value_(value) {}
    operator TimeSpan() const { return value_; }

    void OnBeforeSerialize() { timeSpan_ = ToConstantString(value_); }
    void OnAfterDeserialize() { value_ = ParseOrZero(timeSpan_); }

    const std::string& StoredText() const { return timeSpan_; }
    void SetStoredText(std::string text) { timeSpan_ = std::move(text); }

    // "[-][d.]hh:mm:ss[.fffffff]": days only when whole days, fraction only when there is one.
    static std::string ToConstantString(TimeSpan value);
    // That form and its shorter variants ("hh:mm", "d"); zero for anything else.
    static TimeSpan ParseOrZero(const std::string& text);

private:
    TimeSpan value_{};
    std::string timeSpan_;  // the serialised field
};

}  // namespace Client
