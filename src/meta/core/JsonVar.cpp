/*
 * Holds one JSON value and converts it to text, an integer or a boolean by switching on its stored
 * kind at each call; no result is kept. The helpers above the class methods do the parsing and
 * rounding. Unreadable text raises a FormatException, a number outside int64 an OverflowException,
 * and a null or container asked for a number or boolean an InvalidCastException.
 */
#include "meta/core/JsonVar.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Meta::Command {

namespace {

// The result is a view into the caller's characters, so it must not outlive them. Text of nothing
// but whitespace becomes empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Being noreturn, it can end a switch case without falling into the default below it.
[[noreturn]] void ThrowNullConversion(const char* type) {
    throw Ember::InvalidCastException(Ember::Format("Can not convert Null to {0}.", type));
}

// Takes an optional sign and decimal digits, with whitespace allowed around them: " -42 " gives
// -42. The magnitude is read unsigned, so a second sign, as in "+-5", is a format error.
int64_t ParseInteger(std::string_view original) {
    std::string_view text = Trim(original);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The format is tested before the range. For too many digits from_chars still moves end past
    // all of them, so "99999999999999999999" goes on to the overflow error, while the same digits
    // followed by "x" fail here.
    if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument) {
        throw Ember::FormatException("Input string was not in a correct format.");
    }
    // The negative side reaches one further: 2^63 is allowed with a minus sign, but only 2^63 - 1
    // without.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    if (error == std::errc::result_out_of_range || magnitude > limit) {
        throw Ember::OverflowException("Value was either too large or too small for an Int64.");
    }
    // Subtracting in unsigned arithmetic keeps the lowest int64 well defined; negating 2^63 as a
    // signed number would overflow.
    return static_cast<int64_t>(negative ? uint64_t{0} - magnitude : magnitude);
}

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3, which is
// odd, so it gives -2. The range test is written negated so that NaN, which fails every
// comparison, is refused too.
int64_t RoundHalfToEven(double value) {
    // 2^63 is exactly representable; anything at or beyond it, or below -2^63, does not fit.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) {
        throw Ember::OverflowException("Value was either too large or too small for an Int64.");
    }
    double floor = std::floor(value);
    double diff = value - floor;
    double rounded = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        rounded = floor + 1.0;
    }
    if (rounded >= 9223372036854775808.0) {
        throw Ember::OverflowException("Value was either too large or too small for an Int64.");
    }
    return static_cast<int64_t>(rounded);
}

}  // namespace

// Parentheses matter: with braces, Boost.JSON could take the value as an initializer list and
// build a one-element array around it.
JsonVar::JsonVar(const boost::json::value& value) : value_(value) {}

std::optional<std::string> JsonVar::AsString() const {
    switch (value_.kind()) {
        case boost::json::kind::string:
            return std::string(value_.get_string());
        case boost::json::kind::int64:
            return std::to_string(value_.get_int64());
        case boost::json::kind::uint64:
            return std::to_string(value_.get_uint64());
        case boost::json::kind::double_:
            // Prints the shortest digits that read back as the same double, so 0.1 stays "0.1".
            return fmt::format("{}", value_.get_double());
        case boost::json::kind::bool_:
            // Capitalised, unlike BooleanVar, whose texts are "true" and an empty string.
            return std::string(value_.get_bool() ? "True" : "False");
        case boost::json::kind::null:
            return std::nullopt;
        default:
            // Arrays and objects come out as JSON text, with the strings inside them quoted, while
            // a plain string is returned bare.
            return boost::json::serialize(value_);
    }
}

int64_t JsonVar::AsInteger() const {
    switch (value_.kind()) {
        case boost::json::kind::string:
            // Strings are not rounded: the text "1.5" is a format error, while the number 1.5
            // gives 2.
            return ParseInteger(value_.get_string());
        case boost::json::kind::int64:
            return value_.get_int64();
        case boost::json::kind::uint64:
            // The test must precede the cast, which would turn a larger value negative.
            if (value_.get_uint64() > static_cast<uint64_t>(INT64_MAX)) {
                throw Ember::OverflowException("Value was either too large or too small for an Int64.");
            }
            return static_cast<int64_t>(value_.get_uint64());
        case boost::json::kind::double_:
            return RoundHalfToEven(value_.get_double());
        case boost::json::kind::bool_:
            return value_.get_bool() ? 1 : 0;
        case boost::json::kind::null:
            ThrowNullConversion("Int64");
        default:
            throw Ember::InvalidCastException("Can not convert a JSON container to Int64.");
    }
}

bool JsonVar::AsBoolean() const {
    switch (value_.kind()) {
        case boost::json::kind::string: {
            // Just the two words count, in any letter case and with whitespace around them; "1"
            // and empty text throw, whereas StringVar calls any non-empty text true.
            std::string_view text = Trim(value_.get_string());
            if (EqualsIgnoreCase(text, "true")) return true;
            if (EqualsIgnoreCase(text, "false")) return false;
            throw Ember::FormatException(
                Ember::Format("String '{0}' was not recognized as a valid Boolean.", std::string(value_.get_string())));
        }
        case boost::json::kind::int64:
            return value_.get_int64() != 0;
        case boost::json::kind::uint64:
            return value_.get_uint64() != 0;
        case boost::json::kind::double_:
            return value_.get_double() != 0.0;
        case boost::json::kind::bool_:
            return value_.get_bool();
        case boost::json::kind::null:
            ThrowNullConversion("Boolean");
        default:
            throw Ember::InvalidCastException("Can not convert a JSON container to Boolean.");
    }
}

}  // namespace Meta::Command
