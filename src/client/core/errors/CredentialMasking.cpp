/*
 * Masks credentials by scanning the text instead of parsing and rewriting it, which keeps the
 * spacing and order of the rest. MaskCredentials goes from string to string, takes one followed by
 * a colon for a member name, and replaces the whole value after a credential name. Other strings
 * go to MaskNestedJson, which calls MaskCredentials again on JSON held inside a string.
 * DescribeReply lets text through this path only if it parses as JSON.
 */
#include "client/core/errors/CredentialMasking.h"

#include <boost/json.hpp>
#include <cctype>

#include "base/Format.h"

namespace Client {
namespace {

constexpr std::string_view kMask = "\"***\"";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

size_t SkipSpace(std::string_view text, size_t i) {
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    return i;
}

// text[begin] is the opening quote; the index past the closing one (the end when unterminated).
size_t EndOfString(std::string_view text, size_t begin) {
    for (size_t i = begin + 1; i < text.size(); ++i) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// The index past the value that starts at begin: a string, a whole object or array, or a bare
// literal.
size_t EndOfValue(std::string_view text, size_t begin) {
    if (begin >= text.size()) {
        return begin;
    }
    if (text[begin] == '"') {
        return EndOfString(text, begin);
    }
    // Braces and brackets share one depth count, and strings are stepped over whole. In {"a":"}"}
    // the quoted brace is therefore not counted, and the value ends at the last one.
    if (text[begin] == '{' || text[begin] == '[') {
        int depth = 0;
        for (size_t i = begin; i < text.size();) {
            const char c = text[i];
            if (c == '"') {
                i = EndOfString(text, i);
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
            ++i;
        }
        return text.size();
    }
    // A bare literal stops before a space, comma or closer, so 12} yields 12. When a closer comes
    // first, the result equals begin, meaning there is no value.
    size_t i = begin;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != ',' && text[i] != '}' && text[i] != ']') {
        ++i;
    }
    return i;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The member name between the quotes, escapes undone and lower-cased; characters beyond ASCII
// become '?', which no credential name holds.
std::string LowerName(std::string_view quoted) {
    std::string name;
    // An unterminated string has no closing quote to leave out.
    const size_t end = quoted.size() >= 2 && quoted.back() == '"' ? quoted.size() - 1 : quoted.size();
    for (size_t i = 1; i < end; ++i) {
        char c = quoted[i];
        if (c == '\\' && i + 1 < end) {
            c = quoted[++i];
            if (c == 'u' && i + 4 < end) {
                int code = 0;
                for (size_t k = 1; k <= 4; ++k) {
                    const int digit = HexDigit(quoted[i + k]);
                    code = digit < 0 ? 0x100 : code * 16 + digit;
                }
                i += 4;
                c = code < 0x80 ? static_cast<char>(code) : '?';
            }
        }
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

bool IsCredentialName(std::string_view quoted) {
    const std::string name = LowerName(quoted);
    const std::string_view view = name;
    return view == "authcode" || view == "jwt" || view.ends_with("token") || view.ends_with("signature");
}

// A string value that holds a JSON object or array (a journal record's command data) is
// masked inside; it is written anew only when that changed something.
std::string MaskNestedJson(std::string_view quoted) {
    // Text without an opening brace or bracket skips both parses below.
    if (quoted.find('{') == std::string_view::npos && quoted.find('[') == std::string_view::npos) {
        return std::string(quoted);
    }
    boost::system::error_code error;
    // The first parse undoes the string's escapes, and the second reads the text that was inside.
    // The recursion ends because the inner text is shorter than its quoted form.
    const boost::json::value value = boost::json::parse(quoted, error);
    if (error || !value.is_string()) {
        return std::string(quoted);
    }
    // This view points into value, which has to outlive it.
    const std::string_view inner = value.get_string();
    const boost::json::value nested = boost::json::parse(inner, error);
    if (error || !(nested.is_object() || nested.is_array())) {
        return std::string(quoted);
    }
    const std::string masked = MaskCredentials(inner);
    // Serializing could spell the escapes differently, so an unchanged string is returned in its
    // original form.
    if (masked == inner) {
        return std::string(quoted);
    }
    return boost::json::serialize(boost::json::value(boost::json::string(masked)));
}

}  // namespace

std::string MaskCredentials(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        const size_t end = EndOfString(text, i);
        const std::string_view quoted = text.substr(i, end - i);
        i = end;
        const size_t colon = SkipSpace(text, i);
        const bool isName = colon < text.size() && text[colon] == ':';
        out += isName ? std::string(quoted) : MaskNestedJson(quoted);
        // After an ordinary name the scan simply goes on into its value, which is how members at
        // deeper levels are reached.
        if (!isName || !IsCredentialName(quoted)) {
            continue;
        }
        const size_t value = SkipSpace(text, colon + 1);
        const size_t valueEnd = EndOfValue(text, value);
        // The colon and the spaces around it are copied as they stand: "token" : "abc" becomes
        // "token" : "***".
        out += text.substr(i, value - i);
        // With no value after the colon, as when the text is cut off there, no mask is written.
        if (valueEnd > value) {
            out += kMask;
        }
        // Scanning resumes past the value, so nothing inside a masked object or array is copied
        // out.
        i = valueEnd;
    }
    return out;
}

std::string DescribeBody(std::string_view text) {
    return Ember::Format("<{0} bytes>", text.size());
}

std::string DescribeReply(std::string_view text) {
    boost::system::error_code error;
    // Only the error matters here; the parsed value is dropped and the masking works on the
    // original text.
    boost::json::parse(text, error);
    return error ? DescribeBody(text) : MaskCredentials(text);
}

}  // namespace Client
