/*
 * Writes numbers as text for display and restarts timelines. Integers with spaced thousands are
 * built digit by digit, while doubles go through the shared formatter and have their commas
 * replaced. ToStringCondition chooses between the spaced and the shortened form, and the int32_t
 * overloads widen to int64_t so both widths give the same text. ToStringFixed does its own decimal
 * rounding on the digits.
 */
#include "client/util/format/NumFormatExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "base/Format.h"

namespace Client {
namespace {

// The formatter's "N" writes ',' between thousands, never the device's separator.
std::string Spaced(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    return text;
}

// The integer's "N0" text spaced, written straight into the result: a board row binding its
// place and points builds no argument list, and a text of up to 15 characters no heap buffer.
std::string SpacedInteger(int64_t value) {
    char digits[24];
    // Negated as unsigned, because the smallest int64_t has no positive counterpart. The magnitude
    // has at most 20 digits, so the buffer is large enough.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const auto written = std::to_chars(digits, digits + sizeof(digits), magnitude);
    const auto count = static_cast<size_t>(written.ptr - digits);
    std::string text;
    text.reserve(count + (count - 1) / 3 + (value < 0 ? 1 : 0));
    if (value < 0) text += '-';
    for (size_t i = 0; i < count; ++i) {
        // A blank goes where the digits left are a multiple of three: in 1234567 that is before
        // index 1 (six left) and index 4 (three left), giving "1 234 567".
        if (i > 0 && (count - i) % 3 == 0) text += ' ';
        text += digits[i];
    }
    return text;
}

std::string Shortened(int64_t value, double divisor, const char* form, const char* suffix) {
    return Ember::Format(form, static_cast<double>(value) / divisor) + suffix;
}

}  // namespace

std::string NumFormatExtensions::ToStringFixed(double value, int32_t decimals) {
    // Infinity and NaN have no decimal point, which the code below relies on finding.
    if (!std::isfinite(value)) return fmt::format("{}", value);
    if (decimals < 0) decimals = 0;
    // The exact decimal expansion of the double, so a tie is seen as one: every double's
    // expansion ends within 1100 places.
    std::string exact = fmt::format("{:.1100f}", std::fabs(value));
    const size_t point = exact.find('.');
    const size_t keep = point + static_cast<size_t>(decimals);
    // The first dropped digit decides alone, since the expansion is exact: 2.5 with 0 decimals
    // gives "3", but 1.005 with 2 gives "1.00" because the stored double lies just below the tie.
    // Needs decimals of at most 1100.
    const bool roundUp = exact[keep + 1] >= '5';
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<size_t>(decimals));
    if (roundUp) {
        bool carry = true;
        // Adds one to the last kept digit and carries leftwards. For 9.96 with one decimal, "99"
        // becomes "00" with a carry left over, then "100", which is split into "10.0".
        for (size_t i = digits.size(); carry && i > 0; --i) {
            char& digit = digits[i - 1];
            carry = digit == '9';
            digit = carry ? '0' : static_cast<char>(digit + 1);
        }
        if (carry) digits.insert(digits.begin(), '1');
    }
    std::string text = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    if (decimals > 0) {
        text += '.';
        text += digits.substr(digits.size() - static_cast<size_t>(decimals));
    }
    // A value rounded to nothing loses its sign: -0.4 with 0 decimals gives "0", not "-0".
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (std::signbit(value) && !zero) text.insert(text.begin(), '-');
    return text;
}

std::string NumFormatExtensions::ToStringLeadingSpaces(int32_t value) { return SpacedInteger(value); }
std::string NumFormatExtensions::ToStringLeadingSpaces(int64_t value) { return SpacedInteger(value); }
std::string NumFormatExtensions::ToStringLeadingSpaces(double value) { return Spaced(Ember::Format("{0:N0}", value)); }

std::string NumFormatExtensions::ToStringKilos(int32_t value, int32_t shortStart) {
    return ToStringKilos(static_cast<int64_t>(value), shortStart);
}

// The tests run from the largest threshold down and the first match wins. With shortStart 4, 1 234
// 567 gives "1.23M", 123 456 gives "123.5k" and 12 300 gives "12.3k", while 9 999 stays "9999". A
// shortStart above 7 never shortens.
std::string NumFormatExtensions::ToStringKilos(int64_t value, int32_t shortStart) {
    if (shortStart <= 7 && value >= 100'000'000) {
        return Shortened(value, 1'000'000, "{0:0.#}", "M");
    }
    if (shortStart <= 6 && value >= 1'000'000) {
        return Shortened(value, 1'000'000, "{0:0.##}", "M");
    }
    if (shortStart <= 5 && value >= 100'000) {
        return Shortened(value, 1'000, "{0:0.#}", "k");
    }
    if (shortStart <= 4 && value >= 10'000) {
        return Shortened(value, 1'000, "{0:0.##}", "k");
    }
    if (shortStart <= 3 && value >= 1'000) {
        return Shortened(value, 1'000, "{0:0.#}", "k");
    }
    return Ember::Format("{0}", value);
}

std::string NumFormatExtensions::ToStringCondition(int32_t value, int64_t amountForShort) {
    return ToStringCondition(static_cast<int64_t>(value), amountForShort);
}

// The limit itself still gets spaces. A value above it but below 10 000 comes out plain, without
// spaces: 5 000 with a limit of 1 000 gives "5000".
std::string NumFormatExtensions::ToStringCondition(int64_t value, int64_t amountForShort) {
    return value > amountForShort ? ToStringKilos(value, 4) : ToStringLeadingSpaces(value);
}

void PlayableDirector_Extension::Replay(Platform::PlayableDirector& director) {
    director.Stop();
    director.Play();
}

}  // namespace Client
