/*
 * Turns typed values and brace templates into text by the rules of .NET-style format strings, with
 * {fmt} doing the raw digit conversion. FormatComposite walks the template, splits each
 * placeholder into index, alignment and spec, and hands the spec to the chosen argument's
 * ToString. ToString first tries the spec as a custom digit form and otherwise reads it as a
 * letter with an optional precision, then picks the formatter by the type the variant holds.
 * Nothing is kept between calls, and malformed input leaves through FormatException, so no partial
 * text is returned.
 */
#include "base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/Exceptions.h"

namespace Ember {
namespace {

const char* const kBadFormat = "Input string was not in a correct format.";
const char* const kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// A parsed standard spec: "X8" becomes kind 'x', upper true and precision 8, while "d" leaves
// precision at -1 so that the formatter can apply its own default.
struct Spec {
    char kind = 0;       // lower-cased letter, 0 for none
    bool upper = false;  // the letter was upper case
    int precision = -1;  // digits after the letter, -1 for none
};

// Besides the standard letters, ToString takes the custom digit forms ("00", "0.##").
// A custom digit form: '0' and '#' places with an optional '.'; nullopt for anything else.
struct DigitForm {
    size_t intZeros = 0;   // '0' places before the point: the least integer digits
    size_t fracZeros = 0;  // '0' places after the point: always written
    size_t fracPlaces = 0; // all places after the point: the last one rounds
};

// nullopt means only that the text does not start with a digit place, and the caller then goes on
// to ParseSpec. Once it starts with '0' or '#', a stray character throws instead. "0.0#" gives
// intZeros 1, fracZeros 1 and fracPlaces 2.
std::optional<DigitForm> ParseDigitForm(std::string_view s) {
    if (s.empty() || (s[0] != '0' && s[0] != '#')) {
        return std::nullopt;
    }
    DigitForm form;
    size_t dot = s.find('.');
    std::string_view intPart = s.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view{} : s.substr(dot + 1);
    for (char c : intPart) {
        if (c == '0') {
            ++form.intZeros;
        } else if (c != '#') {
            throw FormatException(kBadFormat);
        }
    }
    // In the fraction the zeros must come before the hashes, since fracZeros is a count from the
    // point: "0.0#" passes and "0.#0" throws.
    bool sawHash = false;
    for (char c : fracPart) {
        if (c == '0' && !sawHash) {
            ++form.fracZeros;
        } else if (c == '#') {
            sawHash = true;
        } else {
            throw FormatException(kBadFormat);
        }
    }
    // A point with nothing after it, as in "0.", is refused here because the loop above had no
    // character to object to.
    if (dot != std::string_view::npos && fracPart.empty()) {
        throw FormatException(kBadFormat);
    }
    form.fracPlaces = fracPart.size();
    return form;
}

// Lays out digits ("123" or "123.4500", no sign) by the form; the sign goes first unless all are zero.
std::string ApplyDigitForm(bool negative, std::string digits, const DigitForm& form) {
    size_t dot = digits.find('.');
    std::string intPart = digits.substr(0, dot);
    std::string fracPart = dot == std::string::npos ? "" : digits.substr(dot + 1);
    // Integers arrive without a fraction, so this pads them: 5 under "0.0#" gets "00", and the
    // loop below trims that to the one required zero, giving "5.0".
    fracPart.resize(form.fracPlaces, '0');
    while (fracPart.size() > form.fracZeros && fracPart.back() == '0') {
        fracPart.pop_back();
    }
    // Leading zeros go first so that the form alone decides how many are written: 0.5 is "0.5"
    // under "0.0" but ".5" under "#.0". In an all-zero part the search returns npos, which min
    // turns into the full length.
    intPart.erase(0, std::min(intPart.find_first_not_of('0'), intPart.size()));
    if (intPart.size() < form.intZeros) {
        intPart.insert(0, form.intZeros - intPart.size(), '0');
    }
    // The test runs on the rounded digits, so -0.001 under "0.00" prints "0.00" with no sign.
    bool zero = intPart.find_first_not_of('0') == std::string::npos &&
                fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) {
        out += '.';
        out += fracPart;
    }
    return out;
}

// An empty spec keeps the defaults. Whether the letter suits the value is not decided here:
// FormatDouble and FormatInteger throw on a letter they do not handle.
Spec ParseSpec(std::string_view s) {
    Spec spec;
    if (s.empty()) {
        return spec;
    }
    if (!std::isalpha(static_cast<unsigned char>(s[0]))) {
        throw FormatException(kBadFormat);
    }
    spec.kind = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    spec.upper = std::isupper(static_cast<unsigned char>(s[0])) != 0;
    if (s.size() > 1) {
        int p = 0;
        auto [ptr, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), p);
        // from_chars stops at the first character that is no digit, so the pointer test is what
        // rejects "d2x". The cap of 99 bounds the padding and decimals a spec can ask for.
        if (ec != std::errc() || ptr != s.data() + s.size() || p > 99) {
            throw FormatException(kBadFormat);
        }
        spec.precision = p;
    }
    return spec;
}

// Inserts ',' every three digits of the integer part.
std::string GroupThousands(std::string s) {
    size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    size_t end = s.find('.');
    if (end == std::string::npos) {
        end = s.size();
    }
    // Working from the right leaves the positions still to be visited unshifted. "-1234567" has
    // start 1 and end 8, so commas go in at 5 and then at 2, giving "-1,234,567". Stopping at
    // start + 3 prevents a comma at the front or directly after the sign.
    for (size_t i = end; i > start + 3; i -= 3) {
        s.insert(i - 3, 1, ',');
    }
    return s;
}

std::string Upper(std::string s) {
    for (auto& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// The shortest text that reads back as v, in fixed form for decimal exponents -5 < e < 15
// and as "d.dddE+XX" otherwise.
std::string ShortestDouble(double v) {
    // NaN, the infinities and zero leave early because the digit work below needs a nonzero digit:
    // for zero the search for one would return npos and substr would throw.
    if (std::isnan(v)) {
        return "NaN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "\xE2\x88\x9E" : "-\xE2\x88\x9E";
    }
    if (v == 0) {
        return std::signbit(v) ? "-0" : "0";
    }
    // {fmt}'s default is the shortest text that reads back; take its digits and exponent.
    std::string e = fmt::format("{}", v);
    bool neg = e[0] == '-';
    size_t epos = e.find_first_of("eE");
    std::string mant = e.substr(neg ? 1 : 0, (epos == std::string::npos ? e.size() : epos) - (neg ? 1 : 0));
    int exp10 = epos == std::string::npos ? 0 : std::atoi(e.c_str() + epos + 1);
    size_t dot = mant.find('.');
    std::string intPart = mant.substr(0, dot);
    std::string fracPart = dot == std::string::npos ? "" : mant.substr(dot + 1);
    std::string digits = intPart + fracPart;
    // For 0.001 the digits are "0001" and exp starts at 0; dropping three leading zeros makes it
    // -3. For 1200 exp is 3, and its trailing zeros can be cut because the layout below puts them
    // back.
    int exp = exp10 + static_cast<int>(intPart.size()) - 1;  // exponent of the first digit
    size_t lead = digits.find_first_not_of('0');
    digits = digits.substr(lead);
    exp -= static_cast<int>(lead);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    std::string out = neg ? "-" : "";
    // The point belongs exp + 1 digits from the left: "1" with exp -3 prints as "0.001", "12" with
    // exp 3 as "1200", and "12345" with exp 2 as "123.45".
    if (exp > -5 && exp < 15) {
        if (exp < 0) {
            out += "0." + std::string(static_cast<size_t>(-exp - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exp + 1) {
            out += digits + std::string(static_cast<size_t>(exp + 1) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<size_t>(exp + 1)) + "." +
                   digits.substr(static_cast<size_t>(exp + 1));
        }
        return out;
    }
    // Scientific form: 1e15 has exp 15 and prints as "1E+15", and 0.00001 has exp -5 and prints as
    // "1E-05".
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += fmt::format("E{}{:02d}", exp < 0 ? '-' : '+', std::abs(exp));
    return out;
}

// The integer-only letters 'd' and 'x' end in the default case and throw. A "G" without a positive
// precision gives the same text as no spec at all.
std::string FormatDouble(double v, const Spec& spec) {
    switch (spec.kind) {
        case 0:
        case 'r':
            return ShortestDouble(v);
        case 'g':
            if (spec.precision <= 0) {
                return ShortestDouble(v);
            }
            return spec.upper ? fmt::format("{:.{}G}", v, spec.precision) : fmt::format("{:.{}g}", v, spec.precision);
        case 'f':
            return fmt::format("{:.{}f}", v, spec.precision < 0 ? 2 : spec.precision);
        case 'n':
            return GroupThousands(fmt::format("{:.{}f}", v, spec.precision < 0 ? 2 : spec.precision));
        case 'e': {
            std::string s = fmt::format("{:.{}e}", v, spec.precision < 0 ? 6 : spec.precision);
            // .NET writes at least three exponent digits here.
            size_t p = s.find('e');
            // Infinity and NaN have no 'e' in {fmt}'s text and pass through. Otherwise p + 2 skips
            // the 'e' and its sign, so "1.5e+03" becomes "1.5e+003".
            if (p != std::string::npos) {
                std::string expDigits = s.substr(p + 2);
                while (expDigits.size() < 3) {
                    expDigits.insert(0, 1, '0');
                }
                s = s.substr(0, p + 2) + expDigits;
            }
            return spec.upper ? Upper(s) : s;
        }
        default:
            throw FormatException(kBadFormat);
    }
}

template <typename I>
std::string FormatInteger(I v, const Spec& spec, size_t bytes) {
    // No case goes through double, so 64-bit values keep all their digits. "G" ignores its
    // precision, and 'e' and 'r', which FormatDouble takes, throw here.
    switch (spec.kind) {
        case 0:
        case 'g':
            return fmt::format("{}", v);
        case 'd': {
            int width = spec.precision < 0 ? 0 : spec.precision;
            if (v < 0) {
                // Magnitude through unsigned so the most negative value does not overflow.
                uint64_t mag = 0 - static_cast<uint64_t>(v);
                // The sign stands outside the width, so -5 with "d3" gives "-005".
                return fmt::format("-{:0{}d}", mag, width);
            }
            return fmt::format("{:0{}d}", v, width);
        }
        case 'x': {
            int width = spec.precision < 0 ? 0 : spec.precision;
            uint64_t bits = static_cast<uint64_t>(v);
            // A negative value was sign-extended to 64 bits when it was captured, so the mask cuts
            // it back to its source type: -1 from a 4-byte int prints as "ffffffff". Eight bytes
            // need no mask, and a shift by 64 would be undefined.
            if (bytes < 8) {
                bits &= (uint64_t{1} << (8 * bytes)) - 1;
            }
            return spec.upper ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
        }
        case 'f':
        case 'n': {
            int p = spec.precision < 0 ? 2 : spec.precision;
            // An integer has no fraction to round, so the decimals are appended as zeros: 1234
            // with "N1" becomes "1,234.0".
            std::string s = fmt::format("{}", v);
            if (p > 0) {
                s += '.';
                s.append(static_cast<size_t>(p), '0');
            }
            return spec.kind == 'n' ? GroupThousands(s) : s;
        }
        default:
            throw FormatException(kBadFormat);
    }
}

}  // namespace

std::string FormatArg::ToString(std::string_view specText) const {
    // The digit form is tried first because ParseSpec would reject a leading '0' or '#' as no
    // letter. An empty spec is no digit form and reaches ParseSpec, which yields the defaults.
    if (auto form = ParseDigitForm(specText)) {
        return std::visit(
            [&](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
                    throw FormatException(kBadFormat);
                } else if constexpr (std::is_same_v<T, double>) {
                    if (!std::isfinite(v)) {
                        return ShortestDouble(v);
                    }
                    // {fmt} rounds the exact binary value, a tie to even, as "F" does.
                    std::string digits = fmt::format("{:.{}f}", std::fabs(v), form->fracPlaces);
                    return ApplyDigitForm(std::signbit(v), std::move(digits), *form);
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    // Magnitude through unsigned so the most negative value does not overflow.
                    uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
                    return ApplyDigitForm(v < 0, fmt::format("{}", mag), *form);
                } else {
                    return ApplyDigitForm(false, fmt::format("{}", v), *form);
                }
            },
            value_);
    }
    // Parsed before the type is looked at, so a malformed spec throws even for a bool or a string,
    // whose output ignores a well-formed one.
    Spec spec = ParseSpec(specText);
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, double>) {
                return FormatDouble(v, spec);
            } else {
                return FormatInteger(v, spec, bytes_);
            }
        },
        value_);
}

std::string FormatComposite(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    // The literal part at least; a short result stays in the string's own buffer.
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatException(kBadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first '}' ends the placeholder, so a spec cannot contain one.
        size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            throw FormatException(kBadFormat);
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The spec is split off before the alignment is looked for, so a comma after the colon
        // stays in the spec. "{0,5:N0}" gives index 0, alignment 5 and spec "N0".
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            // from_chars skips no blanks, so spaces before the number are dropped here; spaces
            // after it fail the pointer test below and throw.
            while (!a.empty() && a.front() == ' ') {
                a.remove_prefix(1);
            }
            auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
            if (ec != std::errc() || p != a.data() + a.size()) {
                throw FormatException(kBadFormat);
            }
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        size_t index = 0;
        // Reading into an unsigned type refuses a minus sign, so "{-1}" is a format error, while a
        // number past the last argument gets kBadIndex.
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || ec != std::errc() || p != item.data() + item.size()) {
            throw FormatException(kBadFormat);
        }
        if (index >= args.size()) {
            throw FormatException(kBadIndex);
        }
        std::string text = args[index].ToString(spec);
        size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            // A positive alignment pads on the left and a negative one on the right: 42 becomes "
            // 42" with 5 and "42   " with -5. Text already as wide is not cut.
            if (alignment > 0) {
                text.insert(0, width - text.size(), ' ');
            } else {
                text.append(width - text.size(), ' ');
            }
        }
        // The argument's text is appended without being scanned, so braces inside it are copied as
        // they are.
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace Ember
