/*
 * Pins down how numbers are turned into display text, comparing exact strings, and how a timeline
 * director is restarted. The grouped form puts a space between thousands, the kilos form shortens
 * to k or M, and the conditional form chooses between those two by comparing the value with an
 * amount. The tests share no state and can run in any order.
 */
#include "client/util/format/NumFormatExtensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationAssets.h"

namespace Client::Tests {
namespace {

// Groups of three are counted from the right and the sign takes no part, so -98765 gives "-98 765"
// and 999 stays without a space.
TEST(NumFormatExtensionsTest, LeadingSpacesGroupThousandsWithOneSpace) {
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(123456), "123 456");
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(-98765), "-98 765");
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(-1234), "-1 234");
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(999), "999");
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(0), "0");
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(-1000), "-1 000");
    // The smallest int64_t has no positive counterpart in 64 bits, so code that negates the value
    // before grouping would overflow here.
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(std::numeric_limits<int64_t>::min()),
              "-9 223 372 036 854 775 808");
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(int64_t{9'876'543'210}), "9 876 543 210");
    // A double is rounded to a whole number before grouping: 1234.6 becomes 1235, and -1234567.4
    // becomes -1234567.
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(1234.6), "1 235");
    EXPECT_EQ(NumFormatExtensions::ToStringLeadingSpaces(-1234567.4), "-1 234 567");
}

// With a start of 3 the four-digit 1500 becomes "1.5k", with a start of 4 it stays whole. Rounding
// does not move a result to the next unit: 999960 is 999.96 thousands and gives "1000k", not "1M".
// Negative values are left unshortened.
TEST(NumFormatExtensionsTest, KilosShortenFromTheGivenDigitCount) {
    struct Case {
        int64_t value;
        int32_t shortStart;
        std::string expected;
    };
    const std::vector<Case> cases{
        {1500, 3, "1.5k"},       {1500, 4, "1500"},         {1000, 3, "1k"},
        {12300, 4, "12.3k"},     {12345, 4, "12.35k"},      {99999, 4, "100k"},
        {9999, 4, "9999"},       {999960, 5, "1000k"},      {250000, 5, "250k"},
        {250000, 6, "250000"},   {2500000, 6, "2.5M"},      {1234567, 6, "1.23M"},
        {123456789, 7, "123.5M"}, {123456789, 8, "123456789"}, {-5000, 3, "-5000"},
        {0, 0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumFormatExtensions::ToStringKilos(c.value, c.shortStart), c.expected) << c.value;
    }
    EXPECT_EQ(NumFormatExtensions::ToStringKilos(int32_t{2500000}, 6), "2.5M");
}

// The comparison is strict, so 10000 against 10000 still gets the grouped form. Above the amount
// the kilos form is used, which adds no spaces: -20000 is greater than -30000 and therefore gives
// "-20000" rather than "-20 000".
TEST(NumFormatExtensionsTest, ConditionShortensOnlyAboveTheAmount) {
    struct Case {
        int64_t value, amount;
        std::string expected;
    };
    const std::vector<Case> cases{
        {20000, 10000, "20k"},
        {3000, 10000, "3 000"},
        {10000, 10000, "10 000"},
        {5000, 1000, "5000"},  // above the amount but below where shortening starts
        {5000, 10000, "5 000"},
        {-20000, -30000, "-20000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumFormatExtensions::ToStringCondition(c.value, c.amount), c.expected) << c.value;
    }
    EXPECT_EQ(NumFormatExtensions::ToStringCondition(int32_t{20000}, 10000), "20k");
}

TEST(NumFormatExtensionsTest, ReplayPlaysATimelineAgainFromItsStart) {
    Platform::PlayableDirector director;
    auto asset = std::make_shared<Platform::TimelineAsset>();
    asset->Duration = 4.0;
    director.SetPlayableAsset(asset);
    // The time is moved inside the 4 second timeline first, so the zero read at the end must come
    // from Replay.
    director.SetTime(2.5);
    PlayableDirector_Extension::Replay(director);
    EXPECT_EQ(director.State(), Platform::PlayState::Playing);
    EXPECT_EQ(director.Time(), 0.0);
}

}  // namespace
}  // namespace Client::Tests
