/*
 * Checks how time spans and dates become text, how spans are compared, and how they survive being
 * stored as text. Tests that need captions or unit letters use a fixture that writes small config
 * files, commits them to Globals and starts in English; some then switch the language to see the
 * texts follow. The date and stored-span tests need no fixture. Frame checks drive the engine one
 * frame at a time.
 */
#include "client/util/format/TimeUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/config/ClientConfigFixture.h"
#include "client/config/Globals.h"
#include "platform/time/Time.h"

namespace Client::Tests {
namespace {

using namespace std::chrono_literals;

// Parts may exceed their usual range, since they are simply added. A negative span is written as
// -Dhms(...), which turns the sign of the whole sum.
constexpr TimeSpan Dhms(int64_t d, int64_t h, int64_t m, int64_t s) {
    return std::chrono::days(d) + std::chrono::hours(h) + std::chrono::minutes(m) + std::chrono::seconds(s);
}

// Texts in "en" and "ru", both offered on the device; Globals committed on "en".
class TimeUtilsTest : public ClientConfigTest {
protected:
    // The base SetUp has to run first, and the folder must be written before Commit reads it. The
    // explicit switch to "en" makes the starting language independent of a test that ended in
    // another one.
    void SetUp() override {
        ClientConfigTest::SetUp();
        // A caption's "value" is itself a name that the language files translate: caption_ago
        // leads to "ago" in en.json and to its Russian text in ru.json. Just the two captions are
        // given here; the unit letters the tests expect are not in these files.
        WritePackageFolder(
            "configs",
            {
                {"common/localizationLanguage.json",
                 R"({"english": {"key": "english", "order": 1, "localizationFolder": "en",
                                  "allowedPlatforms": ["android"], "deviceLocals": ["english"]},
                     "russian": {"key": "russian", "order": 2, "localizationFolder": "ru",
                                 "allowedPlatforms": ["android"], "deviceLocals": ["russian"]}})"},
                {"common/constants.json", R"({"DefaultLocalizationLanguageId": "en"})"},
                {"common/localization.json",
                 R"({"caption_ago": {"key": "caption_ago", "value": "caption_ago"},
                     "caption_time_minutes_short": {"key": "caption_time_minutes_short",
                                                    "value": "caption_time_minutes_short"}})"},
                {"localization/en.json", R"({"caption_ago": "ago", "caption_time_minutes_short": "min"})"},
                {"localization/ru.json", R"({"caption_ago": "назад", "caption_time_minutes_short": "мин"})"},
            });
        Globals::Instance().Commit("configs");
        Localization::SwitchTo("en");
    }
};

// The flag chooses between unit letters, as in "3d 04h", and bare separators, as in "3.04".
struct TextCase {
    TimeSpan ts;
    bool letters;
    std::string expected;
};

// The row is chosen by single components of the span, not by its total length. A component that is
// not positive counts as absent, which is why negative spans fall through to a lower row and lose
// their larger units.
TEST_F(TimeUtilsTest, DaysStrPicksRowsByTheDayAndHourComponents) {
    // With at least one day the text shows days, hours and minutes and drops the seconds;
    // otherwise it shows hours, minutes and seconds. Days are not padded. In the negative row each
    // component carries its own minus sign and the day is not shown.
    const std::vector<TextCase> days3{
        {Dhms(2, 5, 7, 9), true, "2d 05h 07m"},
        {Dhms(2, 5, 7, 9), false, "2.05:07"},
        {Dhms(1, 2, 3, 4), false, "1.02:03"},
        {Dhms(0, 23, 59, 59), true, "23h 59m 59s"},
        {Dhms(0, 0, 0, 45), false, "00:00:45"},
        {-Dhms(1, 5, 7, 9), false, "-05:-07:-09"},  // negative: the under-a-day row
    };
    for (const auto& c : days3) {
        EXPECT_EQ(TimeUtils::DaysStr3(c.ts, c.letters), c.expected) << c.expected;
    }
    // Two units are shown here, in three possible rows: days and hours, hours and minutes, or
    // minutes and seconds. For 3 days 04:05:06 the minutes and seconds are cut off, not rounded.
    const std::vector<TextCase> days2{
        {Dhms(3, 4, 5, 6), true, "3d 04h"},
        {Dhms(3, 4, 5, 6), false, "3.04"},
        {Dhms(0, 4, 5, 6), true, "04h 05m"},
        {Dhms(0, 4, 5, 6), false, "04:05"},
        {45s, true, "00m 45s"},
        {45s, false, "00:45"},
        {59s, false, "00:59"},
        {-Dhms(0, 2, 3, 4), false, "-03:-04"},  // hours below 1: the minutes and seconds row
    };
    for (const auto& c : days2) {
        EXPECT_EQ(TimeUtils::DaysStr2(c.ts, c.letters), c.expected) << c.expected;
    }
}

// The first call may leave English letters cached, so the call after the switch fails if the cache
// ignores the language. Switching back checks the other direction as well.
TEST_F(TimeUtilsTest, LettersFollowALanguageSwitchWithoutAReset) {
    EXPECT_EQ(TimeUtils::DaysStr2(45s, true), "00m 45s");
    Localization::SwitchTo("ru");
    EXPECT_EQ(TimeUtils::DaysStr2(45s, true), "00м 45с");
    EXPECT_EQ(TimeUtils::DaysStr3(Dhms(1, 2, 3, 4), true), "1д 02ч 03м");
    Localization::SwitchTo("en");
    EXPECT_EQ(TimeUtils::DaysStr2(45s, true), "00m 45s");
}

// Call 1 throws while nothing is stored, so the next Get asks again and call 2 gives "en2". After
// the switch call 3 throws, and the following Get returns the old "en2" without a fourth call.
TEST_F(TimeUtilsTest, LocalizationCacheComputesOncePerLanguageAndKeepsTheValueAfterAFailure) {
    int calls = 0;
    bool fail = false;
    // The result contains the call number, so the text alone shows which call produced it. The
    // captures are by reference, so changing the flag later affects a cache that already exists.
    LocalizationCache<std::string> cache([&](const std::string& language) {
        ++calls;
        if (fail) throw std::runtime_error("no letters");
        return language + std::to_string(calls);
    });
    EXPECT_THROW(
        [&] {
            fail = true;
            cache.Get();
        }(),
        std::runtime_error);
    fail = false;
    EXPECT_EQ(cache.Get(), "en2");  // nothing cached yet: asked again
    EXPECT_EQ(cache.Get(), "en2");
    Localization::SwitchTo("ru");
    fail = true;
    EXPECT_THROW(cache.Get(), std::runtime_error);
    EXPECT_EQ(cache.Get(), "en2");  // "ru" recorded before the failure
    // Two failures and one success; the repeated Get and the one after the second failure did not
    // reach the function.
    EXPECT_EQ(calls, 3);
}

// HoursMax folds days into hours: 2 days and 3 hours give 51. TimeToStr picks its two largest
// units and uses letters once there is a day. TimeToStr3 keeps to the hour, minute and second
// components, so 3 days 04:05:06 gives "04:05:06" without the days.
TEST_F(TimeUtilsTest, HoursAndShortFormsKeepTheirUnits) {
    struct Case {
        // A plain function pointer takes both the TimeUtils functions and the lambdas, because
        // lambdas without captures convert to it. HoursMax needs the lambda to fix its second
        // argument.
        std::string (*op)(TimeSpan);
        TimeSpan ts;
        std::string expected;
    };
    const std::vector<Case> cases{
        {[](TimeSpan t) { return TimeUtils::HoursMax(t, false); }, Dhms(1, 1, 1, 1), "25:01:01"},
        {[](TimeSpan t) { return TimeUtils::HoursMax(t, false); }, Dhms(2, 3, 4, 5), "51:04:05"},
        {[](TimeSpan t) { return TimeUtils::HoursMax(t, false); }, 150h, "150:00:00"},
        {[](TimeSpan t) { return TimeUtils::HoursMax(t, true); }, Dhms(1, 1, 1, 1), "25h 01m"},
        {TimeUtils::TimeToStr, 30h, "1d 06h"},
        {TimeUtils::TimeToStr, Dhms(0, 2, 5, 0), "02:05"},
        {TimeUtils::TimeToStr, Dhms(0, 0, 5, 7), "05:07"},
        {TimeUtils::TimeToStr, -Dhms(0, 0, 5, 7), "-05:-07"},
        {TimeUtils::TimeToStr3, Dhms(3, 4, 5, 6), "04:05:06"},
        {TimeUtils::TimeToStr3, -Dhms(0, 4, 5, 6), "-04:-05:-06"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.op(c.ts), c.expected) << c.expected;
    }
}

TEST_F(TimeUtilsTest, TimeToStrAgoShowsMinutesWithCaptionsOrTheLargestUnits) {
    // Below 3600 seconds the text is in whole minutes, rounded down, so 3599 gives 59. From 3600
    // on the caption disappears and three units with letters are shown: 90061 is 86400 + 3600 + 60
    // + 1, hence "1d 01h 01m".
    const std::vector<std::pair<int64_t, std::string>> seconds{
        {600, "10 min ago"},
        {3599, "59 min ago"},
        {3600, "01h 00m 00s"},
        {3660, "01h 01m 00s"},
        {90061, "1d 01h 01m"},
    };
    for (const auto& [time, expected] : seconds) {
        EXPECT_EQ(TimeUtils::TimeToStrAgo(time), expected) << time;
    }
    struct Case {
        TimeSpan ts;
        int32_t elements;
        int64_t stopAgoAt;
        std::string expected;
    };
    // Leading zero units are skipped while enough units remain to fill the requested count, so 45
    // minutes 10 seconds with a count of 2 starts at minutes. The caption is added when the span
    // in seconds is at least the stop value: 5 hours 3 minutes is 18180 seconds, so a stop of
    // 18181 drops it. Days are padded to two digits here.
    const std::vector<Case> cases{
        {Dhms(0, 5, 3, 0), 2, 1'000'000, "05h 03m"},
        {Dhms(0, 0, 45, 10), 2, 1'000'000, "45m 10s"},
        {Dhms(3, 0, 0, 0), 2, 1'000'000, "03d 00h"},
        {Dhms(0, 5, 3, 0), 2, -1, "05h 03m ago"},
        {0s, 2, -1, "00m 00s ago"},
        {Dhms(0, 5, 3, 0), 2, 18180, "05h 03m ago"},  // exactly at the stop
        {Dhms(0, 5, 3, 0), 2, 18181, "05h 03m"},
        {Dhms(1, 2, 3, 4), 9, 1'000'000, "01d 02h 03m 04s"},  // clamped to 4
        {Dhms(0, 0, 3, 4), 4, 1'000'000, "00d 00h 03m 04s"},  // nothing skippable
        {Dhms(0, 2, 3, 4), 0, 1'000'000, "02h"},              // below 2 means 1
        {Dhms(0, 2, 3, 4), -3, 1'000'000, "02h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtils::TimeToStrAgo(c.ts, c.elements, true, c.stopAgoAt), c.expected) << c.expected;
    }
    // The minutes caption and the "ago" caption both follow the switch.
    Localization::SwitchTo("ru");
    EXPECT_EQ(TimeUtils::TimeToStrAgo(600), "10 мин назад");
}

// An exact half goes to the even neighbour: 150 seconds is 2.5 minutes and gives 2, while 210
// seconds is 3.5 and gives 4. 100 seconds is no half and rounds to the nearest, 2. The TimeSpan
// form uses the short letter instead of the caption, and its flag adds "ago".
TEST_F(TimeUtilsTest, TimeToMinutesRoundsHalvesToEven) {
    const std::vector<std::pair<int64_t, std::string>> cases{
        {90, "2 min"}, {150, "2 min"}, {30, "0 min"}, {210, "4 min"}, {100, "2 min"}, {-90, "-2 min"},
    };
    for (const auto& [time, expected] : cases) {
        EXPECT_EQ(TimeUtils::TimeToMinutes(time), expected) << time;
    }
    EXPECT_EQ(TimeUtils::TimeToMinutes(150s, false), "2m");
    EXPECT_EQ(TimeUtils::TimeToMinutes(150s, true), "2m ago");
}

// Under a day the first comparison looks at the seconds component alone, so 01:02:03 and 01:05:03
// count as equal although the minutes differ. From a day on it looks at the minutes, and the last
// row shows that differing days also make it false. The second comparison uses the seconds
// component throughout.
TEST_F(TimeUtilsTest, ComparisonsLookAtTheSmallestShownUnit) {
    struct Case {
        TimeSpan first, second;
        bool equal3, similar;
    };
    const std::vector<Case> cases{
        {Dhms(0, 1, 2, 3), Dhms(0, 1, 2, 4), false, false},  // under a day: seconds shown
        {Dhms(0, 1, 2, 3), Dhms(0, 1, 5, 3), true, true},
        {Dhms(2, 1, 2, 3), Dhms(2, 1, 2, 4), true, false},   // a day or more: minutes shown
        {Dhms(2, 1, 2, 3), Dhms(2, 1, 3, 3), false, true},
        {Dhms(2, 1, 2, 3), Dhms(1, 1, 2, 3), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtils::IsEqualStringOfTimeSpan3(c.first, c.second), c.equal3);
        EXPECT_EQ(TimeUtils::IsSimilarBySeconds(c.first, c.second), c.similar);
    }
}

TEST_F(TimeUtilsTest, ClockAndFramesComeFromTheEngine) {
    const auto now = Platform::Time::UtcNow();
    EXPECT_EQ(DateTimeHelper::GetUnixTimestamp(TimeUtils::Now()),
              std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    std::vector<int32_t> frames15, frames30, frames120;
    // Both ends are included, so the loop sees frames 0 to 240. Multiples of 30 occur 240 / 30 + 1
    // = 9 times, and multiples of 15 occur 17 times.
    for (int32_t frame = 0; frame <= 240; ++frame) {
        // Stops the test as soon as the engine counter and the loop disagree, since the collected
        // frame numbers would then mean nothing. It also requires the engine to start at frame 0.
        ASSERT_EQ(Platform::Time::FrameCount(), frame);
        if (FrameCountHelper::IsFrame15()) frames15.push_back(frame);
        if (FrameCountHelper::IsFrame30()) frames30.push_back(frame);
        if (FrameCountHelper::IsFrame120()) frames120.push_back(frame);
        // The engine advances after the checks; moving this up would skip frame 0.
        engine->RunFrame(1.0 / 60);
    }
    EXPECT_EQ(frames120, (std::vector<int32_t>{0, 120, 240}));
    EXPECT_EQ(frames30.size(), 9u);
    EXPECT_EQ(frames15.size(), 17u);
}

TEST(DateTimeHelperTest, UnixSecondsAndTheYearRange) {
    // The 90 minutes add 5400 seconds, and the extra half second is dropped in the result.
    const DateTime date = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + 90min + 500ms;
    EXPECT_EQ(DateTimeHelper::GetUnixTimestamp(date), 1767225600 + 5400);
    EXPECT_EQ(DateTimeHelper::GetUnixTimestamp(DateTimeHelper::UnixTimeBase - 1500ms), -1);  // toward zero
    EXPECT_EQ(DateTimeHelper::GetTime(1767225600), std::chrono::sys_days{std::chrono::year{2026} / 1 / 1});
    EXPECT_EQ(DateTimeHelper::GetTime(-62135596800), std::chrono::sys_days{std::chrono::year{1} / 1 / 1});
    EXPECT_EQ(DateTimeHelper::GetTime(253402300799), std::chrono::sys_days{std::chrono::year{9999} / 12 / 31} +
                                                         Dhms(0, 23, 59, 59));
    // The first two values lie one second outside the years 1 to 9999. The 64-bit extremes would
    // overflow if they were scaled to a finer unit before the range was checked.
    for (int64_t bad : {int64_t{-62135596801}, int64_t{253402300800}, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(DateTimeHelper::GetTime(bad), Ember::ArgumentOutOfRangeException) << bad;
    }
}

// Day and month are unpadded for "en-us" and padded for the others. The time of 23:00 must not
// push the date to the next day, and an unknown culture gives month/day/year with padding.
TEST(DateTimeHelperTest, ShortDatesFollowTheCultureAndUnknownOnesAreInvariant) {
    const DateTime date = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + 23h;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"en-us", "3/7/2026"}, {"en-gb", "07/03/2026"}, {"de-de", "07.03.2026"},
        {"ja-jp", "2026/03/07"}, {"ko-kr", "2026-03-07"}, {"xx-yy", "03/07/2026"},
    };
    for (const auto& [culture, text] : cases) {
        EXPECT_EQ(DateTimeHelper::ToShortDateString(date, culture), text) << culture;
    }
}

TEST(UTimespanTest, StoredTextRoundTripsAndBadTextGivesZero) {
    // A fraction is written with seven digits, or left out when it is zero. TimeSpan(1) is one
    // ten-millionth of a second, the smallest step the text can hold.
    const std::vector<std::pair<TimeSpan, std::string>> written{
        {Dhms(1, 2, 3, 4), "1.02:03:04"},
        {-1500ms, "-00:00:01.5000000"},
        {Dhms(0, 5, 0, 0), "05:00:00"},
        {0s, "00:00:00"},
        {TimeSpan(1), "00:00:00.0000001"},
    };
    for (const auto& [value, text] : written) {
        // Writing and reading use two separate objects, so the value has to pass through the text.
        UTimespan span(value);
        span.OnBeforeSerialize();
        EXPECT_EQ(span.StoredText(), text);
        UTimespan read;
        read.SetStoredText(text);
        read.OnAfterDeserialize();
        EXPECT_EQ(TimeSpan(read), value) << text;
    }
    // A lone number means days and two parts mean hours and minutes. Outer spaces are ignored, and
    // a leading minus applies to the whole value. Hour 24, minute 60, trailing characters and a
    // day count beyond the range all give zero.
    const std::vector<std::pair<std::string, TimeSpan>> parsed{
        {"12:30", Dhms(0, 12, 30, 0)},
        {"3", Dhms(3, 0, 0, 0)},
        {" -2.01:00 ", -Dhms(2, 1, 0, 0)},
        {"00:00:01.5", 1500ms},
        {"", 0s},
        {"soon", 0s},
        {"24:00:00", 0s},
        {"1:60", 0s},
        {"1.02:03:04x", 0s},
        {"99999999", 0s},
    };
    for (const auto& [text, value] : parsed) {
        // Starting from 5 seconds shows that bad text overwrites the old value with zero instead
        // of leaving it.
        UTimespan read(5s);
        read.SetStoredText(text);
        read.OnAfterDeserialize();
        EXPECT_EQ(TimeSpan(read), value) << text;
    }
}

}  // namespace
}  // namespace Client::Tests
