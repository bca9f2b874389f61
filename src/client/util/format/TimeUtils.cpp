/*
 * Turns durations and dates into display text, and converts between moments, Unix seconds and
 * stored duration text. Most duration formatters split their value with PartsOf, choose a layout
 * by the largest unit present and take unit letters through Letter, which reads the per-language
 * cache behind Letters. That cache is the only state kept between calls. The stored form makes a
 * round trip: ToConstantString writes the text and Parse reads it back through ReadNumber. Dates
 * follow a pattern picked from a constant table by culture name.
 */
#include "client/util/format/TimeUtils.h"

#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/util/ValueExtensions.h"
#include "platform/time/Time.h"

namespace Client {
namespace {

// A tick is 100 nanoseconds. The divisions below are only right while TimeSpan counts in this same
// unit.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Components truncated toward zero, each with the duration's sign.
struct Parts {
    int64_t days, hours, minutes, seconds;
};

// Each part is the whole count of its unit, reduced by the next larger unit. 93,784 seconds gives
// 1 day, 2 hours, 3 minutes, 4 seconds. Division and remainder truncate toward zero, so minus 90
// seconds gives minutes -1 and seconds -30.
Parts PartsOf(TimeSpan ts) {
    const int64_t t = ts.count();
    return {t / kTicksPerDay, t / kTicksPerHour % 24, t / kTicksPerMinute % 60, t / kTicksPerSecond % 60};
}

double TotalMinutes(TimeSpan ts) { return static_cast<double>(ts.count()) / kTicksPerMinute; }

// Nearest whole number, a half to the even neighbour.
int64_t RoundHalfEven(double v) {
    double r = std::round(v);
    // std::round moves a half away from zero, so exact halves are redone at half scale: 2.5
    // becomes 2 * round(1.25) = 2, and 3.5 becomes 2 * round(1.75) = 4.
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        r = 2.0 * std::round(v / 2.0);
    }
    return static_cast<int64_t>(r);
}

// Index 0 is days, 1 hours, 2 minutes, 3 seconds. The reference points into the cache, whose
// strings are replaced by the first Get after a language switch, so it should not be held.
const std::string& Letter(size_t index) { return TimeUtils::Letters().Get()[index]; }

}  // namespace

// The cast brings the platform clock to tick resolution, dropping anything finer.
DateTime TimeUtils::Now() { return std::chrono::time_point_cast<TimeSpan>(Platform::Time::UtcNow()); }

// Shows the two largest units in use: 1 day 3 hours is "1.03", 3 hours 5 minutes is "03:05", and 5
// minutes 9 seconds is "05:09". Without letters, the last two layouts look alike.
std::string TimeUtils::DaysStr2(TimeSpan ts, bool isUseLetters) {
    const Parts p = PartsOf(ts);
    if (p.days >= 1) {
        return isUseLetters ? Ember::Format("{0}{1} {2:00}{3}", p.days, Letter(0), p.hours, Letter(1))
                            : Ember::Format("{0}.{1:00}", p.days, p.hours);
    }
    if (p.hours >= 1) {
        return isUseLetters ? Ember::Format("{0:00}{1} {2:00}{3}", p.hours, Letter(1), p.minutes, Letter(2))
                            : Ember::Format("{0:00}:{1:00}", p.hours, p.minutes);
    }
    return isUseLetters ? Ember::Format("{0:00}{1} {2:00}{3}", p.minutes, Letter(2), p.seconds, Letter(3))
                        : Ember::Format("{0:00}:{1:00}", p.minutes, p.seconds);
}

// Three units, with only two layouts. Below one day the hours are kept even when zero, so 5
// minutes is "00:05:00"; from one day on the seconds are dropped.
std::string TimeUtils::DaysStr3(TimeSpan ts, bool isUseLetters) {
    const Parts p = PartsOf(ts);
    if (p.days >= 1) {
        return isUseLetters ? Ember::Format("{0}{1} {2:00}{3} {4:00}{5}", p.days, Letter(0), p.hours, Letter(1),
                                            p.minutes, Letter(2))
                            : Ember::Format("{0}.{1:00}:{2:00}", p.days, p.hours, p.minutes);
    }
    return isUseLetters ? Ember::Format("{0:00}{1} {2:00}{3} {4:00}{5}", p.hours, Letter(1), p.minutes, Letter(2),
                                        p.seconds, Letter(3))
                        : Ember::Format("{0:00}:{1:00}:{2:00}", p.hours, p.minutes, p.seconds);
}

std::string TimeUtils::HoursMax(TimeSpan ts, bool isUseLetters) {
    const Parts p = PartsOf(ts);
    // Taken from the whole duration rather than from p.hours, which wraps at 24: 49 and a half
    // hours prints as "49:30:00". The lettered form leaves out the seconds.
    const double totalHours = std::floor(static_cast<double>(ts.count()) / kTicksPerHour);
    return isUseLetters ? Ember::Format("{0:00}{1} {2:00}{3}", totalHours, Letter(1), p.minutes, Letter(2))
                        : Ember::Format("{0:00}:{1:00}:{2:00}", totalHours, p.minutes, p.seconds);
}

std::string TimeUtils::TimeToStr(TimeSpan ts) {
    const Parts p = PartsOf(ts);
    // Letters appear only from one day on; shorter durations use bare digits, minutes and seconds
    // below an hour, otherwise hours and minutes.
    if (p.days > 0) {
        return DaysStr2(ts, true);
    }
    if (p.hours < 1) {
        return Ember::Format("{0:00}:{1:00}", p.minutes, p.seconds);
    }
    return Ember::Format("{0:00}:{1:00}", p.hours, p.minutes);
}

std::string TimeUtils::TimeToStr3(TimeSpan ts) {
    const Parts p = PartsOf(ts);
    // The hours are those of the day and the days are not shown, so 25 hours prints as "01:00:00".
    return Ember::Format("{0:00}:{1:00}:{2:00}", p.hours, p.minutes, p.seconds);
}

std::string TimeUtils::TimeToStrAgo(int64_t time) {
    const TimeSpan duration = std::chrono::seconds(time);
    // The argument is in seconds. Below an hour the text is whole minutes, truncated, so 119
    // seconds counts as 1 minute; from 60 minutes on DaysStr3 lays it out with letters.
    if (TotalMinutes(duration) < 60) {
        return Ember::Format("{0} {1} {2}", PartsOf(duration).minutes, Localization::Get("caption_time_minutes_short"),
                             Localization::Get("caption_ago"));
    }
    return DaysStr3(duration, true);
}

std::string TimeUtils::TimeToStrAgo(TimeSpan timeSpan, int32_t elementsCount, bool letters, int64_t stopAgoAt) {
    if (elementsCount > 4) {
        elementsCount = 4;
    }
    if (elementsCount < 2) {
        elementsCount = 1;
    }
    // Number of leading units that may be dropped while still leaving elementsCount units to
    // print. With a count of 2, only days and hours can be skipped.
    const int32_t skippable = 4 - elementsCount;
    const auto parts = TimeSpanExtensions::GetPartsReverse(timeSpan);
    std::string out;
    int32_t collected = 0;
    for (int32_t i = 0; i < 4 && collected < elementsCount; ++i) {
        const int32_t value = parts[static_cast<size_t>(i)];
        // Zeros are skipped only before the first printed unit. With a count of 2, 5 minutes gives
        // "05m 00s" and 3 hours gives "03h 00m". The index also selects the letter, so the parts
        // must come in days-first order.
        if (i < skippable && collected == 0 && value <= 0) {
            continue;
        }
        if (collected > 0) {
            out += ' ';
        }
        out += Ember::Format("{0:D2}", value);
        if (letters) {
            out += Letter(static_cast<size_t>(i));
        }
        ++collected;
    }
    // The threshold is in seconds and compares against the whole duration, not just the printed
    // units.
    if (static_cast<double>(timeSpan.count()) / kTicksPerSecond >= static_cast<double>(stopAgoAt)) {
        out += ' ';
        out += Localization::Get("caption_ago");
    }
    return out;
}

std::string TimeUtils::TimeToMinutes(int64_t time) {
    // Halves go to the even minute: 150 seconds is "2 min" and 210 seconds is "4 min".
    return Ember::Format("{0} min", RoundHalfEven(TotalMinutes(std::chrono::seconds(time))));
}

std::string TimeUtils::TimeToMinutes(TimeSpan timeSpan, bool useAgo) {
    return Ember::Format("{0}{1}{2}", RoundHalfEven(TotalMinutes(timeSpan)), Letter(2),
                         useAgo ? " " + Localization::Get("caption_ago") : std::string());
}

bool TimeUtils::IsEqualStringOfTimeSpan3(TimeSpan first, TimeSpan second) {
    const Parts a = PartsOf(first);
    const Parts b = PartsOf(second);
    if (a.days != b.days) {
        return false;
    }
    // Only the smallest unit DaysStr3 prints is compared. Durations a whole hour apart, both under
    // a day, therefore count as equal, so callers should pass values close together, such as
    // successive countdown readings.
    return a.days < 1 ? a.seconds == b.seconds : a.minutes == b.minutes;
}

bool TimeUtils::IsSimilarBySeconds(TimeSpan first, TimeSpan second) {
    // Compares the seconds within the minute, so 5 and 65 seconds match.
    return PartsOf(first).seconds == PartsOf(second).seconds;
}

TimeUtils::TimeChars TimeUtils::GetTimeChars(const std::string& currentLanguage) {
    // The match is exact; other language codes get the Latin letters. The escapes are UTF-8 bytes,
    // which keeps the text independent of the source file's encoding.
    if (currentLanguage == "ru") {
        return {"\xD0\xB4", "\xD1\x87", "\xD0\xBC", "\xD1\x81"};
    }
    return {"d", "h", "m", "s"};
}

LocalizationCache<TimeUtils::TimeChars>& TimeUtils::Letters() {
    // Built on the first call, so use during static initialisation elsewhere does not depend on
    // construction order.
    static LocalizationCache<TimeChars> letters(&TimeUtils::GetTimeChars);
    return letters;
}

int64_t DateTimeHelper::GetUnixTimestamp(DateTime date) {
    // Half a second before the base yields 0, not -1.
    return std::chrono::duration_cast<std::chrono::seconds>(date - UnixTimeBase).count();
}

DateTime DateTimeHelper::GetTime(int64_t unixTimeStamp) {
    // 0001-01-01 and 10000-01-01 in Unix seconds.
    constexpr int64_t kMin = -62135596800;
    // The end is exclusive: 253402300799 is the last second accepted. The check precedes the
    // addition because converting seconds to ticks multiplies by ten million, which could overflow
    // for an unchecked value.
    constexpr int64_t kEnd = 253402300800;
    if (unixTimeStamp < kMin || unixTimeStamp >= kEnd) {
        throw Ember::ArgumentOutOfRangeException("unixTimeStamp", std::to_string(unixTimeStamp),
                                                 "The date-time is outside the years 1 to 9999.");
    }
    return UnixTimeBase + std::chrono::seconds(unixTimeStamp);
}

namespace {

// Culture names are stored in lower case and compared exactly, so "en-US" does not find "en-us"
// and gets the fallback pattern.
struct ShortDatePattern {
    std::string_view Culture;
    std::string_view Pattern;
};

// The short date patterns of the cultures the device knows.
constexpr ShortDatePattern ShortDatePatterns[] = {
    {"en-us", "M/d/yyyy"},   {"en", "M/d/yyyy"},     {"en-gb", "dd/MM/yyyy"}, {"en-in", "dd-MM-yyyy"},
    {"fr-fr", "dd/MM/yyyy"}, {"es-es", "dd/MM/yyyy"}, {"es-mx", "dd/MM/yyyy"}, {"it-it", "dd/MM/yyyy"},
    {"pt-br", "dd/MM/yyyy"}, {"de", "dd.MM.yyyy"},   {"de-de", "dd.MM.yyyy"}, {"de-ch", "dd.MM.yyyy"},
    {"ru", "dd.MM.yyyy"},    {"ru-ru", "dd.MM.yyyy"}, {"pl-pl", "dd.MM.yyyy"}, {"tr-tr", "d.MM.yyyy"},
    {"ja-jp", "yyyy/MM/dd"}, {"zh-cn", "yyyy/M/d"},   {"ko-kr", "yyyy-MM-dd"}, {"ar", "dd/MM/yyyy"},
    {"ar-sa", "dd/MM/yyyy"},
};

}  // namespace

std::string DateTimeHelper::ToShortDateString(DateTime date, std::string_view culture) {
    std::string_view pattern = "MM/dd/yyyy";
    for (const auto& known : ShortDatePatterns) {
        if (known.Culture == culture) pattern = known.Pattern;
    }
    // Floor, not truncation, keeps moments before 1970 on their own day; truncating would move
    // them to the following one.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
    const int year = static_cast<int>(day.year());
    const auto month = static_cast<unsigned>(day.month());
    const auto dayOfMonth = static_cast<unsigned>(day.day());
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A run of equal letters forms one field, and its length decides the padding. For 5 March
        // 2024, "M/d/yyyy" gives "3/5/2024" and "dd.MM.yyyy" gives "05.03.2024". The year has four
        // digits whatever its run length.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (c == 'y') {
            out += Ember::Format("{0:D4}", year);
        } else if (c == 'M') {
            out += run >= 2 ? Ember::Format("{0:D2}", month) : std::to_string(month);
        } else if (c == 'd') {
            out += run >= 2 ? Ember::Format("{0:D2}", dayOfMonth) : std::to_string(dayOfMonth);
        } else {
            out.append(run, c);
        }
        i += run;
    }
    return out;
}

// The three checks share one frame counter, so a frame that passes the 120 check also passes the
// 30 and 15 checks.
bool FrameCountHelper::IsFrame15() { return Platform::Time::FrameCount() % 15 == 0; }
bool FrameCountHelper::IsFrame30() { return Platform::Time::FrameCount() % 30 == 0; }
bool FrameCountHelper::IsFrame120() { return Platform::Time::FrameCount() % 120 == 0; }

std::string UTimespan::ToConstantString(TimeSpan value) {
    const int64_t t = value.count();
    // Magnitude through unsigned so the most negative duration does not overflow.
    const uint64_t mag = t < 0 ? 0 - static_cast<uint64_t>(t) : static_cast<uint64_t>(t);
    const uint64_t days = mag / kTicksPerDay;
    // The remainder is already in ten-millionths of a second, hence the seven padded digits: 1
    // day, 2 hours, 3 minutes and 4.5 seconds gives "1.02:03:04.5000000".
    const uint64_t fraction = mag % kTicksPerSecond;
    std::string out = t < 0 ? "-" : "";
    if (days > 0) {
        out += Ember::Format("{0}.", days);
    }
    out += Ember::Format("{0:00}:{1:00}:{2:00}", mag / kTicksPerHour % 24, mag / kTicksPerMinute % 60,
                         mag / kTicksPerSecond % 60);
    if (fraction > 0) {
        out += Ember::Format(".{0:D7}", fraction);
    }
    return out;
}

namespace {

// Reads up to maxDigits digits at pos; nullopt when there are none.
std::optional<int64_t> ReadNumber(std::string_view s, size_t& pos, size_t maxDigits) {
    size_t start = pos;
    int64_t v = 0;
    // The digit limit also bounds the value, so v cannot overflow at the limits used here. Surplus
    // digits stay unread at pos for the caller to reject.
    while (pos < s.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        v = v * 10 + (s[pos] - '0');
        ++pos;
    }
    if (pos == start) {
        return std::nullopt;
    }
    return v;
}

std::optional<TimeSpan> Parse(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    size_t pos = 0;
    // The sign covers the whole value: "-1.12:00" is minus 36 hours.
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) {
        ++pos;
    }
    // What this number means depends on what follows: "12" is 12 days, "12:30" is 12 hours 30
    // minutes, and "1.02:03" starts with 1 day.
    auto first = ReadNumber(s, pos, 8);
    if (!first) {
        return std::nullopt;
    }
    constexpr int64_t kMaxDays = 10675199;  // the largest whole day count of a duration
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t fraction = 0;
    if (pos == s.size()) {
        days = *first;
    } else {
        if (s[pos] == '.') {
            days = *first;
            ++pos;
            auto h = ReadNumber(s, pos, 2);
            if (!h) return std::nullopt;
            hours = *h;
        } else {
            hours = *first;
        }
        if (pos >= s.size() || s[pos] != ':') return std::nullopt;
        ++pos;
        auto m = ReadNumber(s, pos, 2);
        if (!m) return std::nullopt;
        minutes = *m;
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            auto sec = ReadNumber(s, pos, 2);
            if (!sec) return std::nullopt;
            seconds = *sec;
            if (pos < s.size() && s[pos] == '.') {
                ++pos;
                size_t start = pos;
                auto f = ReadNumber(s, pos, 7);
                if (!f) return std::nullopt;
                fraction = *f;
                // Scales a short fraction to ticks: ".5" reads as 5 and is multiplied by ten six
                // times, giving 5000000.
                for (size_t n = pos - start; n < 7; ++n) fraction *= 10;
            }
        }
        // Leftover text, including an eighth fraction digit, rejects the whole input.
        if (pos != s.size()) return std::nullopt;
    }
    // Units are not carried over, so "24:00" is refused rather than read as one day.
    if (days > kMaxDays || hours > 23 || minutes > 59 || seconds > 59) {
        return std::nullopt;
    }
    int64_t ticks = days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                    seconds * kTicksPerSecond + fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace

// Unreadable text and a stored zero give the same result, so callers cannot tell them apart.
TimeSpan UTimespan::ParseOrZero(const std::string& text) { return Parse(text).value_or(TimeSpan{}); }

}  // namespace Client
