/*
 * Turns fixed-point values into JSON strings of their raw integers and back, with no floating
 * point on the way, so a raw keeps its exact bits. Lone values and components alike are written by
 * WriteLong and parsed by ParseLong. A lone value is parsed from the token the reader already
 * stands on, while a component first advances the reader by one token. Bad text or an out-of-range
 * number throws; nothing is clamped.
 */
#include "math/F64Converter.h"

#include <initializer_list>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace JsonConverters {

using FixMath::F64;

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A name of the format is one letter in either case; other names never become a component.
bool Is(const std::string& name, char lower) {
    return name.size() == 1 && (name[0] == lower || name[0] == lower - 'a' + 'A');
}

}  // namespace

int64_t F64Converter::ParseLong(std::string_view text) {
    size_t i = 0, end = text.size();
    while (i < end && IsSpace(text[i])) ++i;
    while (end > i && IsSpace(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Catches blank text and a lone sign, which the digit loops would pass over and return as 0.
    if (i == end) throw Ember::FormatException("Input string was not in a correct format.");
    // The whole text is checked before any arithmetic, so a malformed text fails as a format error
    // even when its digits would also overflow.
    for (size_t k = i; k < end; ++k)
        if (text[k] < '0' || text[k] > '9') throw Ember::FormatException("Input string was not in a correct format.");
    // The negative side reaches one further, so the raw of MinValue, -9223372036854775808, still
    // parses.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    uint64_t magnitude = 0;
    for (size_t k = i; k < end; ++k) {
        const auto digit = static_cast<uint64_t>(text[k] - '0');
        // Tested before multiplying, so magnitude never exceeds limit. For a positive number at
        // 922337203685477580, digit 7 gives (limit - 7) / 10 = 922337203685477580 and passes;
        // digit 8 gives 922337203685477579 and throws.
        if (magnitude > (limit - digit) / 10) throw Ember::OverflowException("Value was either too large or too small for an Int64.");
        magnitude = magnitude * 10 + digit;
    }
    // Unsigned negation keeps a magnitude of 2^63 defined; negating it as int64_t would overflow.
    return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

int64_t F64Converter::ParseToken(const JsonReader& reader) {
    switch (reader.TokenType()) {
        case JsonToken::String:
        case JsonToken::Integer:
        case JsonToken::Float:  // its text has a fraction or an exponent, which the parser rejects
            return ParseLong(reader.Value());
        default:
            throw Ember::FormatException(Ember::Format("Unexpected token '{0}' where a fixed-point value was expected.",
                                                       TokenName(reader.TokenType())));
    }
}

// A string keeps all 64 bits even for JSON readers that hold numbers as doubles, which are exact
// only up to 2^53.
void F64Converter::WriteLong(JsonWriter& writer, int64_t value) { writer.WriteValue(std::to_string(value)); }

int64_t F64Converter::ReadLong(JsonReader& reader) {
    if (!reader.Read()) throw Ember::FormatException("Unexpected end of JSON where a fixed-point value was expected.");
    return ParseToken(reader);
}

void F64Converter::WriteJson(JsonWriter& writer, const std::any* value, const JsonSerializer&) const {
    if (value == nullptr || !value->has_value()) {
        writer.WriteNull();
        return;
    }
    // The value must hold an F64, the one type CanConvert accepts; any other makes any_cast throw
    // std::bad_any_cast.
    WriteLong(writer, std::any_cast<const F64&>(*value).Raw);
}

std::any F64Converter::ReadJson(JsonReader& reader, std::type_index, const std::any*, const JsonSerializer&) const {
    return F64::FromRaw(ParseToken(reader));
}

namespace {

// Vectors and quaternions read and write their raw components under "x", "y", "z", "w" in
// that order; a name outside the format has its value skipped, so it is never taken for a
// component and the walk goes on with the next member.
void ReadComponent(std::initializer_list<int64_t*> raws, const std::string& name, JsonReader& reader) {
    // Steps along with raws, so list order assigns the letters: with {&RawX, &RawY}, "Y" misses at
    // 0, matches at 1 and fills RawY, while "z" matches nothing. A list may hold four pointers at
    // most.
    size_t index = 0;
    for (int64_t* raw : raws) {
        if (Is(name, "xyzw"[index++])) {
            *raw = F64Converter::ReadLong(reader);
            // The component's value is already consumed here; going on to Skip would move the
            // reader again.
            return;
        }
    }
    reader.Skip();
}

void WriteComponents(JsonWriter& writer, std::initializer_list<int64_t> raws) {
    size_t index = 0;
    for (int64_t raw : raws) {
        writer.WritePropertyName(std::string(1, "xyzw"[index++]));
        F64Converter::WriteLong(writer, raw);
    }
}

}  // namespace

// Sets just the named component: the other keeps what it held, and a repeated name overwrites the
// earlier value.
void F64Vec2Converter::ReadValue(FixMath::F64Vec2& value, const std::string& name, JsonReader& reader,
                                 const JsonSerializer&) const {
    ReadComponent({&value.RawX, &value.RawY}, name, reader);
}

void F64Vec2Converter::WriteJsonProperties(JsonWriter& writer, const FixMath::F64Vec2& value,
                                           const JsonSerializer&) const {
    WriteComponents(writer, {value.RawX, value.RawY});
}

void F64Vec3Converter::ReadValue(FixMath::F64Vec3& value, const std::string& name, JsonReader& reader,
                                 const JsonSerializer&) const {
    ReadComponent({&value.RawX, &value.RawY, &value.RawZ}, name, reader);
}

void F64Vec3Converter::WriteJsonProperties(JsonWriter& writer, const FixMath::F64Vec3& value,
                                           const JsonSerializer&) const {
    WriteComponents(writer, {value.RawX, value.RawY, value.RawZ});
}

// RawW must stay last in both lists, since position alone ties it to "w".
void F64QuatConverter::ReadValue(FixMath::F64Quat& value, const std::string& name, JsonReader& reader,
                                 const JsonSerializer&) const {
    ReadComponent({&value.RawX, &value.RawY, &value.RawZ, &value.RawW}, name, reader);
}

void F64QuatConverter::WriteJsonProperties(JsonWriter& writer, const FixMath::F64Quat& value,
                                           const JsonSerializer&) const {
    WriteComponents(writer, {value.RawX, value.RawY, value.RawZ, value.RawW});
}

std::vector<std::shared_ptr<const JsonConverter>> FixedPointConverters() {
    return {std::make_shared<F64Converter>(), std::make_shared<F64Vec2Converter>(),
            std::make_shared<F64Vec3Converter>(), std::make_shared<F64QuatConverter>()};
}

}  // namespace JsonConverters
