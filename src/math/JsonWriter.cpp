/*
 * Builds one JSON document in a string, placing commas, line breaks and quotes itself and throwing
 * when calls come in an order that JSON does not allow. A stack of open scopes records whether
 * each is an object and still empty, and a flag records that a name awaits its value. Values pass
 * through BeforeValue, which reads that state before any text is added.
 */
#include "math/JsonWriter.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/Exceptions.h"

namespace JsonConverters {

// Indents by the scopes open now, so two open scopes give four spaces; compact output is left
// alone.
void JsonWriter::NewLine() {
    if (formatting_ != Formatting::Indented) return;
    out_ += '\n';
    out_.append(2 * scopes_.size(), ' ');
}

void JsonWriter::BeforeValue() {
    // WritePropertyName has already placed the comma and line break, so the value follows
    // directly.
    if (afterName_) {
        afterName_ = false;
        return;
    }
    if (scopes_.empty()) {
        if (!out_.empty()) throw Ember::InvalidOperationException("A JSON document holds one value.");
        return;
    }
    if (scopes_.back().isObject) throw Ember::InvalidOperationException("A property name must come first.");
    if (!scopes_.back().empty) out_ += ',';
    scopes_.back().empty = false;
    NewLine();
}

void JsonWriter::WriteStartObject() {
    BeforeValue();
    out_ += '{';
    // Pushed after BeforeValue, so the comma and indent belong to the parent.
    scopes_.push_back({true});
}

void JsonWriter::WriteStartArray() {
    BeforeValue();
    out_ += '[';
    scopes_.push_back({false});
}

void JsonWriter::WriteEnd(bool isObject) {
    // The afterName_ test refuses to close an object whose last name has no value.
    if (scopes_.empty() || scopes_.back().isObject != isObject || afterName_)
        throw Ember::InvalidOperationException("Unbalanced JSON end token.");
    const bool empty = scopes_.back().empty;
    scopes_.pop_back();
    // Popping first lines the bracket up with its parent; an empty scope stays {} or [].
    if (!empty) NewLine();
    out_ += isObject ? '}' : ']';
}

void JsonWriter::WriteEndObject() { WriteEnd(true); }
void JsonWriter::WriteEndArray() { WriteEnd(false); }

void JsonWriter::WritePropertyName(std::string_view name) {
    if (scopes_.empty() || !scopes_.back().isObject || afterName_)
        throw Ember::InvalidOperationException("A property name belongs inside an object.");
    if (!scopes_.back().empty) out_ += ',';
    scopes_.back().empty = false;
    NewLine();
    WriteQuoted(name);
    out_ += formatting_ == Formatting::Indented ? ": " : ":";
    afterName_ = true;
}

void JsonWriter::WriteQuoted(std::string_view text) {
    out_ += '"';
    for (char ch : text) {
        // Unsigned, so UTF-8 bytes of 0x80 and above do not compare below 0x20 and are copied
        // unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            default:
                if (c < 0x20) out_ += fmt::format("\\u{:04x}", c);
                else out_ += ch;
        }
    }
    out_ += '"';
}

void JsonWriter::WriteValue(std::string_view text) {
    BeforeValue();
    WriteQuoted(text);
}

void JsonWriter::WriteValue(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::WriteValue(int64_t value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::WriteValue(float value) {
    // These return before BeforeValue, because the string overload calls it itself.
    if (std::isnan(value)) return WriteValue(std::string_view("NaN"));
    if (std::isinf(value)) return WriteValue(std::string_view(value > 0 ? "Infinity" : "-Infinity"));
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    std::string_view number(text, static_cast<size_t>(result.ptr - text));
    BeforeValue();
    out_ += number;
    // 1 becomes "1.0", while "1e+20" is left as it is.
    if (number.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

// The text is neither quoted nor checked, so it must already be a valid JSON number.
void JsonWriter::WriteRawNumber(std::string_view number) {
    BeforeValue();
    out_ += number;
}

void JsonWriter::WriteNull() {
    BeforeValue();
    out_ += "null";
}

}  // namespace JsonConverters
