/*
 * Parses a whole JSON text up front into a flat list of tokens, which the reader then walks with a
 * cursor. The constructor feeds the text to Boost.JSON's event parser, where one handler turns
 * events into tokens and a path tracker follows the current member. The cursor next_ is one past
 * the current token: 0 before the first Read, tokens_.size() + 1 once the end has been passed.
 * Tokens carry no text position, so describing one parses the text again with a second handler
 * that stops at the token's index; both handlers must therefore count tokens alike.
 */
#include "math/JsonReader.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"

namespace JsonConverters {

// There is no default case; the return after the switch covers a value outside the enum.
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
    // The parser requires these four limits of its handler; the largest size_t amounts to no
    // limit.
    static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);

    std::vector<JsonReader::Token> tokens;
    // Holds the pieces of a key, string or number until its final event, and must be empty again
    // before the next token starts.
    std::string pending;
    // Counts open containers. An opening token is added before the increment and a closing one
    // after the decrement, so a pair shares one depth: in {"a":[1]} the depths are 0, 1, 1, 2, 1,
    // 0. Skip relies on this to find the matching end.
    int depth = 0;
    Ember::JsonPathTracker tracker;

    void Add(JsonToken type, std::string value = {}, bool repeated = false) {
        tokens.push_back({type, std::move(value), depth, repeated});
    }
    void AddPending(JsonToken type, string_view last) {
        pending.append(last.data(), last.size());
        Add(type, std::move(pending));
        // A moved-from string has unspecified contents, so it is cleared explicitly.
        pending.clear();
    }

    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_object_begin(error_code&) { Add(JsonToken::StartObject); ++depth; tracker.BeginObject(); return true; }
    bool on_object_end(std::size_t, error_code&) { --depth; Add(JsonToken::EndObject); tracker.End(); return true; }
    bool on_array_begin(error_code&) { Add(JsonToken::StartArray); ++depth; tracker.BeginArray(); return true; }
    bool on_array_end(std::size_t, error_code&) { --depth; Add(JsonToken::EndArray); tracker.End(); return true; }
    bool on_key_part(string_view s, std::size_t, error_code&) { pending.append(s.data(), s.size()); return true; }
    bool on_key(string_view s, std::size_t, error_code&) {
        // The tracker needs the full name, so it is asked before the text is moved into the token.
        pending.append(s.data(), s.size());
        // Marked, not refused: some converters have a rule of their own for a repeated name.
        const bool repeated = !tracker.Key(pending);
        Add(JsonToken::PropertyName, std::move(pending), repeated);
        pending.clear();
        return true;
    }
    bool on_string_part(string_view s, std::size_t, error_code&) { pending.append(s.data(), s.size()); return true; }
    bool on_string(string_view s, std::size_t, error_code&) { AddPending(JsonToken::String, s); tracker.Value(); return true; }
    bool on_number_part(string_view s, error_code&) { pending.append(s.data(), s.size()); return true; }
    // The token keeps the number's source text and ignores the parsed value, so converters choose
    // the type and no digits are lost.
    bool on_int64(int64_t, string_view s, error_code&) { AddPending(JsonToken::Integer, s); tracker.Value(); return true; }
    bool on_uint64(uint64_t, string_view s, error_code&) { AddPending(JsonToken::Integer, s); tracker.Value(); return true; }
    bool on_double(double, string_view s, error_code&) {
        tracker.Value();
        // A bare integer too large for 64 bits arrives here too; its text still has digits only.
        pending.append(s.data(), s.size());
        // 18446744073709551616 is one above the uint64_t range and becomes an Integer here, while
        // 1.0 and 1e3 hold a '.' or an 'e' and become Floats.
        const bool digitsOnly = pending.find_first_not_of("-0123456789") == std::string::npos;
        Add(digitsOnly ? JsonToken::Integer : JsonToken::Float, std::move(pending));
        pending.clear();
        return true;
    }
    bool on_bool(bool b, error_code&) { Add(JsonToken::Boolean, b ? "true" : "false"); tracker.Value(); return true; }
    // Null has an empty value, as does the string "", so only the token type tells them apart.
    bool on_null(error_code&) { Add(JsonToken::Null); tracker.Value(); return true; }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }
};

// Stops the parser at the token of a given index, so that the bytes it used locate the token.
struct TokenFinder {
    static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);
    static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);

    size_t wanted = 0;
    size_t seen = 0;
    Ember::JsonPathTracker tracker;
    std::string key;

    // Lets the first `wanted` tokens pass and fails on the next: with wanted = 2, indexes 0 and 1
    // go through and index 2 stops the parse. The error code is just the means of stopping.
    bool Count(error_code& ec) {
        if (seen++ < wanted) return true;
        ec = boost::json::error::exception;
        return false;
    }
    // Counts before telling the tracker, so that a stop here leaves the path at this value and not
    // past it. The container openings keep the same order.
    bool Scalar(error_code& ec) {
        if (!Count(ec)) return false;
        tracker.Value();
        return true;
    }
    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_object_begin(error_code& ec) {
        if (!Count(ec)) return false;
        tracker.BeginObject();
        return true;
    }
    // A closing token stands for the value it closes, so its path is the value's.
    bool on_object_end(std::size_t, error_code& ec) {
        tracker.End();
        return Count(ec);
    }
    bool on_array_begin(error_code& ec) {
        if (!Count(ec)) return false;
        tracker.BeginArray();
        return true;
    }
    bool on_array_end(std::size_t, error_code& ec) {
        tracker.End();
        return Count(ec);
    }
    bool on_key_part(string_view s, std::size_t, error_code&) {
        key.append(s.data(), s.size());
        return true;
    }
    bool on_key(string_view s, std::size_t, error_code& ec) {
        key.append(s.data(), s.size());
        // The name reaches the tracker before the count, so a stop on a key already includes that
        // key in the path.
        tracker.Key(key);
        key.clear();
        return Count(ec);
    }
    // Pieces are not counted, because the collector makes one token of the whole string; counting
    // them would shift every later index.
    bool on_string_part(string_view, std::size_t, error_code&) { return true; }
    bool on_string(string_view, std::size_t, error_code& ec) { return Scalar(ec); }
    bool on_number_part(string_view, error_code&) { return true; }
    bool on_int64(int64_t, string_view, error_code& ec) { return Scalar(ec); }
    bool on_uint64(uint64_t, string_view, error_code& ec) { return Scalar(ec); }
    bool on_double(double, string_view, error_code& ec) { return Scalar(ec); }
    bool on_bool(bool, error_code& ec) { return Scalar(ec); }
    bool on_null(error_code& ec) { return Scalar(ec); }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }
};

}  // namespace

JsonReader::JsonReader(std::string_view json) {
    boost::json::basic_parser<TokenCollector> parser{boost::json::parse_options{}};
    error_code ec;
    // Passing false says no more text follows, so a truncated document is an error. Text left over
    // after a complete document sets no error and shows only as used < json.size(), as with `{}
    // x`.
    const std::size_t used = parser.write_some(false, json.data(), json.size(), ec);
    if (ec || used != json.size()) {
        const TokenCollector& collector = parser.handler();
        std::string where = Ember::DescribePlace(Ember::PlaceOf(json, used));
        if (const std::string path = collector.tracker.Path(); !path.empty()) where += ", member " + path;
        const std::string reason = ec ? ec.message() : std::string("unexpected text after the document");
        throw Ember::FormatException(Ember::Format("{0}: {1}", where, reason));
    }
    tokens_ = std::move(parser.handler().tokens);
}

std::string JsonReader::DescribeCurrent(std::string_view json) const { return DescribeToken(json, next_); }

std::string JsonReader::DescribeToken(std::string_view json, size_t token) const {
    boost::json::basic_parser<TokenFinder> parser{boost::json::parse_options{}};
    // token is one-based like next_: 0 means the start of the text, and a value past the end is
    // clamped to the last token. With 5 tokens, 6 becomes index 4. A parsed document has at least
    // one token, so the subtraction cannot wrap. json must be the text the reader was built from.
    parser.handler().wanted = token == 0 ? 0 : std::min(token, tokens_.size()) - 1;
    error_code ec;
    const std::size_t used = token == 0 ? 0 : parser.write_some(false, json.data(), json.size(), ec);
    std::string where = Ember::DescribePlace(Ember::PlaceOf(json, used));
    if (const std::string path = parser.handler().tracker.Path(); !path.empty()) where += ", member " + path;
    return where;
}

bool JsonReader::RepeatedMember() const {
    return next_ != 0 && next_ <= tokens_.size() && tokens_[next_ - 1].repeated;
}

// Throws only when refuseRepeats_ is set; a converter with its own rule can ask RepeatedMember
// instead.
void JsonReader::CheckMember() const {
    if (refuseRepeats_ && RepeatedMember()) throw Ember::FormatException("duplicate member");
}

bool JsonReader::Read() {
    if (next_ >= tokens_.size()) {
        // Moving past the last token makes the current type None, and further calls stay there.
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
    // Gives the returned reference something lasting to refer to when there is no current token.
    static const std::string empty;
    return next_ == 0 || next_ > tokens_.size() ? empty : tokens_[next_ - 1].value;
}

int JsonReader::Depth() const { return next_ == 0 || next_ > tokens_.size() ? 0 : tokens_[next_ - 1].depth; }

// Leaves the reader on the value's last token, so the next Read moves beyond it. A scalar is its
// own last token and needs no further step.
void JsonReader::Skip() {
    if (TokenType() == JsonToken::PropertyName) Read();
    const JsonToken t = TokenType();
    if (t != JsonToken::StartObject && t != JsonToken::StartArray) return;
    // Taken before the loop moves the cursor. For "a" in {"a":[1,{}],"b":2} it is 1: the inner }
    // has depth 2 and is passed over, and ] at depth 1 ends the loop.
    const int depth = Depth();
    // A value skipped unread is still part of the file: a repeat inside it is refused too.
    while (Read() && !(Depth() == depth && (TokenType() == JsonToken::EndObject || TokenType() == JsonToken::EndArray))) {
        CheckMember();
    }
}

}  // namespace JsonConverters
