/*
 * Converts between UTF-8 and UTF-16 and builds small text transforms on that: reversing, removing
 * characters and joining words. The reversals and the removal work on UTF-16 units between ToU16
 * and FromU16, while BreakToEachWord2 splits the UTF-8 bytes directly.
 */
#include "client/features/consent/TextRtlConverter.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/Utf8.h"

namespace Client::Consent {
namespace {

void ReverseWords(std::u16string& text) {
    size_t start = 0;
    // After a trailing space start equals the size, which gives one empty run and then ends the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find(u' ', start);
        if (end == std::u16string::npos) end = text.size();
        std::reverse(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(end));
        start = end + 1;
    }
}

// Returns at least one piece, even for empty text, which is why BreakToEachWord2 may call front().
// Neighbouring separators give empty pieces.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace

std::u16string ToU16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t length = 1;
        // Undecodable input becomes U+FFFD instead of stopping the conversion.
        if (!Ember::DecodeUtf8(text, i, cp, length)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // Splits into a surrogate pair: U+1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

std::string FromU16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // Only a high surrogate followed by a low one is joined; a lone one is passed on as it is.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        Ember::AppendUtf8(out, cp);
    }
    return out;
}

std::u16string TextRtlConverter::SwitchRTL(std::u16string text) {
    if (text.empty()) return text;
    // "abc def" turns into "cba fed", then "def abc", then "fed cba".
    ReverseWords(text);
    std::reverse(text.begin(), text.end());
    ReverseWords(text);
    return text;
}

std::string TextRtlConverter::SwitchRTL(const std::string& text) { return FromU16(SwitchRTL(ToU16(text))); }

std::string TextRtlConverter::Reverse(const std::string& text) {
    auto units = ToU16(text);
    std::reverse(units.begin(), units.end());
    return FromU16(units);
}

std::string TextRtlConverter::Reversed(const std::string& text) { return Reverse(text); }

std::string TextRtlConverter::Reversed2(const std::string& text) { return Reverse(text); }

std::string TextRtlConverter::RemoveCharacters(const std::optional<std::string>& text,
                                               const std::optional<std::string>& remove) {
    // These messages are ordinary return values, so a caller gets them in place of the filtered
    // text.
    if (!text || !remove) return "One or both of the input strings is null";
    if (text->empty() && remove->empty()) return "Both input strings are empty";
    if (text->empty()) return "";
    const auto removed = ToU16(*remove);
    std::u16string kept;
    // The second argument is a set of characters, not a substring: "hello" without "lo" gives
    // "he".
    for (char16_t c : ToU16(*text)) {
        if (removed.find(c) == std::u16string::npos) kept.push_back(c);
    }
    return FromU16(kept);
}

std::string TextRtlConverter::BreakToEachWord2(const std::string& text) {
    // One separator is chosen for the whole text, dash before underscore before space, so "a-b_c"
    // gives "aB_c".
    const char separator = text.find('-') != std::string::npos   ? '-'
                           : text.find('_') != std::string::npos ? '_'
                                                                 : ' ';
    const auto pieces = Split(text, separator);
    std::string joined = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i) {
        std::string piece = pieces[i];
        // toupper needs a non-negative value, hence the cast to unsigned char; the first piece
        // keeps its case.
        if (!piece.empty()) piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
        joined += piece;
    }
    return joined;
}

}  // namespace Client::Consent
