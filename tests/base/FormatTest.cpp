/*
 * Pins down Format through tables of format, argument and expected text: indexed placeholders,
 * brace escapes, alignment, standard specifiers and custom digit forms. Malformed text and missing
 * arguments must throw FormatException. The last test covers what the exception classes themselves
 * carry.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/Exceptions.h"

namespace Ember {
namespace {

TEST(FormatTest, PlaceholdersTakeArgumentsByIndex) {
    EXPECT_EQ(Format("{0} not registered!", "Foo"), "Foo not registered!");
    EXPECT_EQ(Format("{1}-{0}-{1}", 1, "b"), "b-1-b");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format("{0}", true), "True");
    EXPECT_EQ(Format("{0}", 'x'), "x");
    EXPECT_EQ(Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(FormatTest, DoubledBracesWriteOneBrace) {
    EXPECT_EQ(Format("{{0}}"), "{0}");
    // Reads from the left: the first two braces write one, {0} writes 7, and the closing pair
    // writes the other brace.
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("}}{{"), "}{");
}

TEST(FormatTest, MalformedFormatsThrow) {
    // An argument for index 0 is supplied, so these failures come from the text itself and not
    // from a missing argument.
    for (const char* bad : {"{", "}", "{0", "a } b", "{x}", "{}", "{-1}", "{0:d2x}", "{0,abc}"}) {
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
    }
}

TEST(FormatTest, MissingArgumentThrows) {
    EXPECT_THROW(Format("{0} {1}", 1), FormatException);
    EXPECT_THROW(Format("{0}"), FormatException);
}

struct SpecCase {
    const char* format;
    FormatArg arg;
    const char* expected;
};

TEST(FormatTest, FormatSpecifiersFollowDotNetRules) {
    // The precision of "d" is a minimum of digits without the sign: -7 with D3 gives -007, and 123
    // with d2 stays whole. Hex keeps the argument's width, so a 32-bit -1 gives eight f digits.
    const SpecCase cases[] = {
        {"{0:d2}", 5, "05"},
        {"{0:D3}", -7, "-007"},
        {"{0:d2}", 123, "123"},
        {"{0:d2}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0:x}", 255, "ff"},
        {"{0:X8}", 255, "000000FF"},
        {"{0:x}", int32_t{-1}, "ffffffff"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N2}", 1234.5, "1,234.50"},
        {"{0:F3}", 2.5, "2.500"},
        {"{0:F0}", 7, "7"},
        {"{0,5}", 42, "   42"},
        {"{0,-5}|", 42, "42   |"},
        {"{0}", 0.5, "0.5"},
        {"{0}", -1.25, "-1.25"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 123456789012345.0, "123456789012345"},
        {"{0:G15}", 2.3283064365386963e-10, "2.3283064365387E-10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.format, c.arg), c.expected) << c.format;
    }
}

// "0" places pad, "#" places drop trailing zeros, the last place rounds a tie to even like "F".
TEST(FormatTest, DigitFormsPadDropAndRound) {
    // Rounding works on the stored double. 1.25 is an exact tie and goes to the even 1.2, but
    // 12.345 is stored slightly above the tie and gives 12.35. Dropping zeros comes after
    // rounding: 1.96 becomes 2.0, then 2. A value that rounds to zero loses its minus sign.
    const SpecCase cases[] = {
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:00}", -5, "-05"},
        {"{0:00}", int64_t{0}, "00"},
        {"{0:00}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0:00}", 7.0, "07"},
        {"{0:0}", 2.5, "2"},
        {"{0:0.#}", 1.25, "1.2"},
        {"{0:0.#}", 1.2, "1.2"},
        {"{0:0.#}", 3, "3"},
        {"{0:0.#}", 3.0, "3"},
        {"{0:0.#}", 1.96, "2"},
        {"{0:0.#}", -0.04, "0"},
        {"{0:0.##}", 12.345, "12.35"},
        {"{0:0.##}", -2.5, "-2.5"},
        {"{0:0.00}", 1.5, "1.50"},
        {"{0:0.00}", 4, "4.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.format, c.arg), c.expected) << c.format;
    }
    for (const char* bad : {"{0:0.}", "{0:0x}", "{0:0.#M}", "{0:#,#}"}) {
        EXPECT_THROW(Format(bad, 1.5), FormatException) << bad;
    }
    EXPECT_THROW(Format("{0:00}", "text"), FormatException);
}

TEST(ExceptionsTest, CarryMessageParameterAndCause) {
    try {
        throw ArgumentOutOfRangeException("minValue", "Argument_MinMaxValue");
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Argument_MinMaxValue");
        EXPECT_EQ(e.ParamName(), "minValue");
    }
    auto cause = std::make_exception_ptr(KeyNotFoundException("missing"));
    InvalidOperationException wrapped("outer", cause);
    // Equal exception pointers refer to the same exception object, so the cause is carried on and
    // not rebuilt.
    EXPECT_EQ(wrapped.InnerException(), cause);
    AggregateException all({cause, std::make_exception_ptr(FormatException("f"))});
    ASSERT_EQ(all.InnerExceptions().size(), 2u);
    EXPECT_EQ(all.InnerExceptions()[0], cause);
}

}  // namespace
}  // namespace Ember
