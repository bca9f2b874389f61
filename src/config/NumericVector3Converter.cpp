/*
 * Reads and writes a vector of three floats as JSON properties, accepting loose number text on the
 * way in. ReadValue picks the component by property name and calls ReadAsFloat, which steps to the
 * value token and hands its text to ParseFloat. ParseFloat peels marks off both ends, rebuilds the
 * middle as a plain number for std::from_chars and applies the sign last. Text that does not parse
 * ends as 0, while a token of the wrong kind, such as an array, throws. No state is kept between
 * calls.
 */
#include "config/NumericVector3Converter.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Model::Configs {

using JsonConverters::JsonReader;
using JsonConverters::JsonToken;

namespace {

constexpr std::string_view CurrencySign = "\xC2\xA4";  // U+00A4 in UTF-8

// Fixed ASCII tests: the result does not depend on the locale, and bytes above 127 are simply not
// matched.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Example: " (1,234.5) " is trimmed, "(" sets open, the digits collect as "1234.5", ")" sets
// closed, and the result is -1234.5. White space is dropped only at the two ends, so "- 5" gives
// no value.
std::optional<float> NumericVector3Converter::ParseFloat(std::string_view text) {
    std::string_view s = Trim(text);
    bool currency = false;
    bool negative = false;
    // These flags are shared by the loops before and after the digits, so each mark counts once in
    // the whole text. In "-5-" the second sign is not consumed and the leftover check rejects it.
    bool sign = false;
    bool open = false;
    bool closed = false;

    // Signs, an opening parenthesis and the currency sign before the digits, in any order.
    for (;;) {
        if (!currency && s.starts_with(CurrencySign)) {
            currency = true;
            // The currency sign is two bytes long, so it is removed by its size and not as one
            // character.
            s.remove_prefix(CurrencySign.size());
        } else if (!sign && !s.empty() && (s.front() == '+' || s.front() == '-')) {
            sign = true;
            negative = s.front() == '-';
            s.remove_prefix(1);
        } else if (!open && !s.empty() && s.front() == '(') {
            open = true;
            s.remove_prefix(1);
        } else {
            break;
        }
    }

    std::string number;
    bool digits = false;
    size_t i = 0;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            number += s[i];
            digits = true;
        } else if (s[i] == ',' && digits) {
            // Group sizes are not checked: "1,2,3" reads as 123. A comma before the first digit
            // ends the scan instead, so ",5" gives no value.
            continue;  // a group separator
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        number += '.';
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            number += s[i];
            digits = true;
        }
    }
    // At least one digit is needed on either side of the point: ".5" and "5." pass, "." does not.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        size_t first = j;
        for (; j < s.size() && IsDigit(s[j]); ++j) exponent += s[j];
        // An "e" must be followed by digits, so "1e" and "1e+" have no value rather than reading
        // as 1.
        if (j == first) return std::nullopt;
        number += exponent;
        i = j;
    }
    s.remove_prefix(i);

    // A closing parenthesis, a sign and the currency sign after the digits.
    for (;;) {
        if (!currency && s.starts_with(CurrencySign)) {
            currency = true;
            s.remove_prefix(CurrencySign.size());
        } else if (!sign && !s.empty() && (s.front() == '+' || s.front() == '-')) {
            sign = true;
            negative = s.front() == '-';
            s.remove_prefix(1);
        } else if (open && !closed && !s.empty() && s.front() == ')') {
            closed = true;
            s.remove_prefix(1);
        } else {
            break;
        }
    }
    // Rejects leftover text, an unclosed parenthesis, and parentheses together with a sign, as in
    // "(-5)".
    if (!s.empty() || open != closed || (open && sign)) return std::nullopt;

    float value = 0.0F;
    const char* begin = number.data();
    const char* end = begin + number.size();
    auto [ptr, error] = std::from_chars(begin, end, value);
    if (error == std::errc::result_out_of_range) {
        // Too large becomes infinity, too small zero.
        double wide = 0.0;
        std::from_chars(begin, end, wide);
        value = std::isfinite(wide) && std::fabs(wide) < 1.0 ? 0.0F : std::numeric_limits<float>::infinity();
    } else if (error != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    // The test groups as (negative || open). Number holds no sign of its own, so the value is
    // negated here at most once.
    return negative || open ? -value : value;
}

std::optional<float> NumericVector3Converter::ReadAsFloat(JsonReader& reader) {
    // The reader still stands on the property name here; without this step the switch would test
    // the name's token instead of the value's.
    reader.Read();
    switch (reader.TokenType()) {
        case JsonToken::Null: return std::nullopt;
        case JsonToken::String:
        case JsonToken::Integer:
        case JsonToken::Float:
        case JsonToken::Boolean: break;
        default:
            throw Ember::FormatException(Ember::Format("Unexpected token '{0}' <{1}>, expected a number or a text.",
                                                       JsonConverters::TokenName(reader.TokenType()), reader.Value()));
    }
    if (reader.Value().empty()) return std::nullopt;
    // Text without digits, such as "true", becomes 0 here instead of an error.
    return ParseFloat(reader.Value()).value_or(0.0F);
}

void NumericVector3Converter::ReadValue(NumericVector3& value, const std::string& name, JsonReader& reader,
                                        const JsonConverters::JsonSerializer&) const {
    if (name == "x" || name == "X") {
        // A null or empty value also stores 0, replacing what the component held; a component
        // whose name never appears is left as it was.
        value.X = ReadAsFloat(reader).value_or(0.0F);
    } else if (name == "y" || name == "Y") {
        value.Y = ReadAsFloat(reader).value_or(0.0F);
    } else if (name == "z" || name == "Z") {
        value.Z = ReadAsFloat(reader).value_or(0.0F);
    } else {
        reader.Skip();
    }
}

// The lower-case names are ones ReadValue accepts, so written output can be read back.
void NumericVector3Converter::WriteJsonProperties(JsonConverters::JsonWriter& writer, const NumericVector3& value,
                                                  const JsonConverters::JsonSerializer&) const {
    writer.WritePropertyName("x");
    writer.WriteValue(value.X);
    writer.WritePropertyName("y");
    writer.WriteValue(value.Y);
    writer.WritePropertyName("z");
    writer.WriteValue(value.Z);
}

}  // namespace Model::Configs
