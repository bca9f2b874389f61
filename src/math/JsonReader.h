#pragma once
// A forward-only reader over the token stream of one JSON document, in document order. The
// custom converters need the stream, not a parsed tree: a tree cannot show a member repeated
// in a row, nor where a reader stands. Numbers keep their text, so a converter decides itself
// how to read an integer beyond the 64-bit range or a fraction.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>


namespace JsonConverters {

enum class JsonToken {
    None,
    StartObject,
    PropertyName,
    StartArray,
    String,
    Integer,
    Float,
    Boolean,
    Null,
    EndObject,
    EndArray,
};

// "StartObject", "Integer", ...: the names used in messages.
std::string_view TokenName(JsonToken token);

class JsonReader {
public:
    // Tokenises the whole text; malformed JSON throws FormatException "line L, column C: reason".
    explicit JsonReader(std::string_view json);

    // Moves to the next token; false at the end of the document.
    bool Read();
    JsonToken TokenType() const;
    // A property name's or string's text, a number's digits as written, "true"/"false";
    // empty for tokens without a value.
    const std::string& Value() const;
    // Nesting depth of the current token (0 at the top level).
    int Depth() const;
    // On a property name: moves to the end of its value. On an object or array start: moves
    // to its end. Otherwise stays.
    void Skip();
    // Where the current token stands in json, the text this reader was made from:
    // "line L, column C" and ", member P" inside a member.
    std::string DescribeCurrent(std::string_view json) const;
    // The current token, to be described later by DescribeToken as DescribeCurrent would now:
    // finding a place walks the text, so a reader keeps the token and describes it on a fault.
    size_t CurrentToken() const { return next_; }
    std::string DescribeToken(std::string_view json, size_t token) const;

    // On a property name: whether the enclosing object already had a member of that name.
    bool RepeatedMember() const;
    // Outside files refuse repeated members wherever no converter has a rule of its own for
    // them; readers of members call CheckMember on each name, which then throws
    // FormatException "duplicate member".
    void SetRefuseRepeatedMembers(bool refuse) { refuseRepeats_ = refuse; }
    void CheckMember() const;

    struct Token {
        JsonToken type;
        std::string value;
        int depth;
        bool repeated = false;
    };

private:
    std::vector<Token> tokens_;
    size_t next_ = 0;  // index of the token after the current one
    bool refuseRepeats_ = false;
};

}  // namespace JsonConverters
