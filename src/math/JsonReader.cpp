#include "math/JsonReader.h"

#include <boost/json/basic_parser_impl.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace JsonConverters {

std::string_view TokenName(JsonToken token) {
    switch (token) {
        case JsonToken::None: return "None";
        case JsonToken::StartObject: return "StartObject";
        case JsonToken::PropertyName: return "PropertyName";
        case JsonToken::StartArray: return "StartArray";
        case JsonToken::String: return "String";
        case JsonToken::Integer: return "Integer";
        case JsonToken::Float: return "Float";
        case JsonToken::Boolean: return "Boolean";
        case JsonToken::Null: return "Null";
        case JsonToken::EndObject: return "EndObject";
        case JsonToken::EndArray: return "EndArray";
    }
    return "None";
}

namespace {

using boost::json::error_code;
using boost::json::string_view;

// Collects the parser's events as tokens; string and number pieces are joined.
struct TokenCollector {
    static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);

    std::vector<JsonReader::Token> tokens;
    std::string pending;
    int depth = 0;

    void Add(JsonToken type, std::string value = {}) { tokens.push_back({type, std::move(value), depth}); }
    void AddPending(JsonToken type, string_view last) {
        pending.append(last.data(), last.size());
        Add(type, std::move(pending));
        pending.clear();
    }

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_object_begin(error_code&) { Add(JsonToken::StartObject); ++depth; return true; }
    bool on_object_end(std::size_t, error_code&) { --depth; Add(JsonToken::EndObject); return true; }
    bool on_array_begin(error_code&) { Add(JsonToken::StartArray); ++depth; return true; }
    bool on_array_end(std::size_t, error_code&) { --depth; Add(JsonToken::EndArray); return true; }
    bool on_key_part(string_view s, std::size_t, error_code&) { pending.append(s.data(), s.size()); return true; }
    bool on_key(string_view s, std::size_t, error_code&) { AddPending(JsonToken::PropertyName, s); return true; }
    bool on_string_part(string_view s, std::size_t, error_code&) { pending.append(s.data(), s.size()); return true; }
    bool on_string(string_view s, std::size_t, error_code&) { AddPending(JsonToken::String, s); return true; }
    bool on_number_part(string_view s, error_code&) { pending.append(s.data(), s.size()); return true; }
    bool on_int64(int64_t, string_view s, error_code&) { AddPending(JsonToken::Integer, s); return true; }
    bool on_uint64(uint64_t, string_view s, error_code&) { AddPending(JsonToken::Integer, s); return true; }
    bool on_double(double, string_view s, error_code&) {
        // A bare integer too large for 64 bits arrives here too; its text still has digits only.
        pending.append(s.data(), s.size());
        const bool digitsOnly = pending.find_first_not_of("-0123456789") == std::string::npos;
        Add(digitsOnly ? JsonToken::Integer : JsonToken::Float, std::move(pending));
        pending.clear();
        return true;
    }
    bool on_bool(bool b, error_code&) { Add(JsonToken::Boolean, b ? "true" : "false"); return true; }
    bool on_null(error_code&) { Add(JsonToken::Null); return true; }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }
};

}  // namespace

JsonReader::JsonReader(std::string_view json) {
    boost::json::basic_parser<TokenCollector> parser{boost::json::parse_options{}};
    error_code ec;
    const std::size_t used = parser.write_some(false, json.data(), json.size(), ec);
    if (ec || used != json.size()) {
        const std::string reason = ec ? ec.message() : std::string("unexpected text after the document");
        throw Ember::FormatException(Ember::Format("Invalid JSON at offset {0}: {1}", used, reason));
    }
    tokens_ = std::move(parser.handler().tokens);
}

bool JsonReader::Read() {
    if (next_ >= tokens_.size()) {
        next_ = tokens_.size() + 1;
        return false;
    }
    ++next_;
    return true;
}

JsonToken JsonReader::TokenType() const {
    return next_ == 0 || next_ > tokens_.size() ? JsonToken::None : tokens_[next_ - 1].type;
}

const std::string& JsonReader::Value() const {
    static const std::string empty;
    return next_ == 0 || next_ > tokens_.size() ? empty : tokens_[next_ - 1].value;
}

int JsonReader::Depth() const { return next_ == 0 || next_ > tokens_.size() ? 0 : tokens_[next_ - 1].depth; }

void JsonReader::Skip() {
    if (TokenType() == JsonToken::PropertyName) Read();
    const JsonToken t = TokenType();
    if (t != JsonToken::StartObject && t != JsonToken::StartArray) return;
    const int depth = Depth();
    while (Read() && !(Depth() == depth && (TokenType() == JsonToken::EndObject || TokenType() == JsonToken::EndArray))) {
    }
}

}  // namespace JsonConverters
