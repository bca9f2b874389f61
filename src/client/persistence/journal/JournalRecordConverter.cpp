/*
 * Reads one stored journal record from a JSON reader and decides whether it becomes a plain or an
 * extended one. ReadRecord runs the inherited ReadJson, which passes the properties to ReadValue;
 * that gathers them in JournalRecordFields, and ToRecord builds the immutable record at the end.
 * The helpers each advance the reader from the property name to its value, then check token kind
 * and range before converting. Wrong kinds end in FormatException and numbers that do not fit in
 * OverflowException.
 */
#include "client/persistence/journal/JournalRecordConverter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonCheck.h"
#include "math/JsonSerializer.h"

namespace Client {
namespace {

using JsonConverters::JsonReader;
using JsonConverters::JsonToken;

// Call it while the reader still stands on the offending token, since the message quotes that
// token's kind and text.
[[noreturn]] void Fail(const std::string& name, const JsonReader& reader, const char* expected) {
    throw Ember::FormatException(
        Ember::Format("Failed to read journal record property '{0}': expected {1}, got '{2}' <{3}>", name,
                      expected, JsonConverters::TokenName(reader.TokenType()), reader.Value()));
}

// Both bounds are inclusive. For an Id of 2147483648 the parse succeeds in 64 bits, but the value
// exceeds the 32-bit maximum passed in, so it is reported as out of range just like a number too
// long for 64 bits.
int64_t ReadInteger(const std::string& name, JsonReader& reader, int64_t min, int64_t max) {
    reader.Read();
    if (reader.TokenType() != JsonToken::Integer) {
        Fail(name, reader, "an integer");
    }
    const std::string& text = reader.Value();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range || (error == std::errc() && (value < min || value > max))) {
        throw Ember::OverflowException(
            Ember::Format("Journal record property '{0}' is out of range: {1}", name, text));
    }
    // Requiring the parse to end at the end of the text refuses a token of which only the front is
    // a number.
    if (error != std::errc() || end != text.data() + text.size()) {
        Fail(name, reader, "an integer");
    }
    return value;
}

// A decimal number truncated toward zero.
int64_t ReadTruncated(const std::string& name, JsonReader& reader) {
    reader.Read();
    if (reader.TokenType() == JsonToken::Float) {
        const std::string& text = reader.Value();
        // Text too large for long double comes back as infinity, which the isfinite test below
        // turns into the overflow error.
        const long double value = std::strtold(text.c_str(), nullptr);
        const long double truncated = std::trunc(value);
        // The limits are not symmetric: -2^63 fits in int64_t and is let through, while 2^63 is
        // one more than the maximum and is refused. Without this test the cast below would be
        // undefined for such values.
        if (!std::isfinite(value) || truncated < -9223372036854775808.0L ||
            truncated >= 9223372036854775808.0L) {
            throw Ember::OverflowException(
                Ember::Format("Journal record property '{0}' is out of range: {1}", name, text));
        }
        // The fraction is dropped, not rounded: 12.9 gives 12 and -12.9 gives -12.
        return static_cast<int64_t>(truncated);
    }
    if (reader.TokenType() != JsonToken::Integer) {
        Fail(name, reader, "a number");
    }
    // Whole numbers are parsed as integers and do not pass through long double, which on some
    // platforms is no wider than double and would lose the last digits of large values.
    const std::string& text = reader.Value();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw Ember::OverflowException(
            Ember::Format("Journal record property '{0}' is out of range: {1}", name, text));
    }
    if (error != std::errc() || end != text.data() + text.size()) {
        Fail(name, reader, "a number");
    }
    return value;
}

// No conversion takes place: a number, an object or a null in place of the string fails.
std::string ReadText(const std::string& name, JsonReader& reader) {
    reader.Read();
    if (reader.TokenType() != JsonToken::String) {
        Fail(name, reader, "a string");
    }
    return reader.Value();
}

}  // namespace

std::shared_ptr<const Meta::Journal::JournalRecord> JournalRecordFields::ToRecord() const {
    // Tests whether a hash was given, not its value, so a StateHash of 0 still makes an extended
    // record.
    if (StateHash) {
        return std::make_shared<const Meta::Journal::JournalRecordExtended>(Id, Timestamp, *StateHash,
                                                                            CommandType, CommandData);
    }
    return std::make_shared<const Meta::Journal::JournalRecord>(Id, Timestamp, CommandType, CommandData);
}

std::shared_ptr<const Meta::Journal::JournalRecord> JournalRecordConverter::ReadRecord(
    JsonReader& reader) const {
    // Built once, on the first call, and shared by the later ones; it carries default settings.
    static const JsonConverters::JsonSerializer serializer{JsonConverters::JsonSerializerSettings{}};
    // Asking for the optional type lets a JSON null through as an empty result, which the next
    // check turns into a null pointer.
    const std::any read = ReadJson(reader, typeid(std::optional<JournalRecordFields>), nullptr, serializer);
    if (!read.has_value()) {
        return nullptr;
    }
    const auto& fields = std::any_cast<const JournalRecordFields&>(read);
    // The presence flag is needed because an Id of 0 can also be given explicitly and is then
    // accepted.
    if (!fields.HasId) {
        throw Ember::FormatException("Journal record has no \"Id\"");
    }
    // The replay and the server read the command from it; a text no reader takes is damage.
    try {
        Ember::CheckJson(fields.CommandData);
    } catch (const Ember::FormatException& error) {
        throw Ember::FormatException(
            Ember::Format("Journal record {0}: \"CommandData\" is not JSON: {1}", fields.Id, error.what()));
    }
    return fields.ToRecord();
}

// Called with the name already read and the reader still before the value; each branch must
// consume exactly that value. Properties may come in any order, as nothing here depends on an
// earlier one.
void JournalRecordConverter::ReadValue(JournalRecordFields& value, const std::string& name,
                                       JsonReader& reader, const JsonConverters::JsonSerializer&) const {
    if (name == "Id") {
        // The field is 64 bits wide, but only Ids in the 32-bit range are accepted.
        value.Id = ReadInteger(name, reader, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
        value.HasId = true;
    } else if (name == "Timestamp") {
        value.Timestamp = ReadTruncated(name, reader);
    } else if (name == "CommandType") {
        value.CommandType = ReadText(name, reader);
    } else if (name == "CommandData") {
        value.CommandData = ReadText(name, reader);
    } else if (name == "StateHash") {
        value.StateHash = static_cast<int32_t>(ReadInteger(name, reader, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max()));
    } else {
        // Stricter than the section around it, which skips members it does not know: an unknown
        // property makes the whole record fail.
        throw Ember::NotImplementedException("Unknown property " + name);
    }
}

// Goes with CanWrite returning false; it overrides the base's writing hook and refuses any direct
// call.
void JournalRecordConverter::WriteJsonProperties(JsonConverters::JsonWriter&, const JournalRecordFields&,
                                                 const JsonConverters::JsonSerializer&) const {
    throw Ember::NotSupportedException("Journal records are written in their plain JSON form");
}

}  // namespace Client
