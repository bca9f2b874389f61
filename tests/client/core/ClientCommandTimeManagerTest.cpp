/*
 * Checks the clock that commands read: a timestamp is set from outside, and an executing flag
 * decides whether it can be read back. The day start is derived from the same stored timestamp but
 * ignores the flag, so it still answers after a command has ended.
 */
#include "client/core/ClientCommandTimeManager.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace Client {
namespace {

TEST(ClientCommandTimeManagerTest, DayStartAtFloorsToTheUtcDay) {
    struct Case {
        int64_t timestamp;
        int32_t dayNumber;
        int64_t expected;
    };
    // Days round down, not toward zero: -1 belongs to the day starting at -86400, where plain
    // integer division would give 0. The day number is then added as whole days, so 90000 with 2
    // gives 86400 + 172800 = 259200.
    const Case cases[] = {
        {90000, 0, 86400},   {90000, 2, 259200}, {86399, 1, 86400}, {86400, 0, 86400},
        {0, 0, 0},           {-1, 0, -86400},    {-86400, 0, -86400}, {-86401, 1, -86400},
        {90000, -1, 0},
    };
    ClientCommandTimeManager clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timestamp);
        clock.SetCurrentTimestamp(c.timestamp);
        EXPECT_EQ(clock.DayStartAt(c.dayNumber), c.expected);
    }
}

TEST(ClientCommandTimeManagerTest, TimestampIsReadableOnlyDuringACommand) {
    ClientCommandTimeManager clock;
    clock.SetCurrentTimestamp(90000);
    clock.SetExecuting(true);
    EXPECT_EQ(clock.Timestamp(), 90000);
    EXPECT_EQ(clock.DayStartAt(0), 86400);

    clock.SetExecuting(false);
    try {
        clock.Timestamp();
        FAIL() << "read the clock outside a command";
    } catch (const Ember::Exception& e) {
        EXPECT_STREQ(e.what(), "Trying to get not actual timestamp. It is valid only during command execution");
    }
    EXPECT_EQ(clock.DayStartAt(2), 259200);  // the last command's day
}

}  // namespace
}  // namespace Client
