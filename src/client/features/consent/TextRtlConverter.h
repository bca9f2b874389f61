#pragma once
// Text helpers of the consent window: right-to-left reversal for a left-to-right renderer, and
// two small word tools. They count characters, not UTF-8 bytes.

#include <optional>
#include <string>
#include <string_view>

namespace Client::Consent {

// The scripts of the consent window lie in the Basic Multilingual Plane, so a UTF-16 unit is
// one character there.
std::u16string ToU16(std::string_view text);
std::string FromU16(std::u16string_view text);

class TextRtlConverter {
public:
    // Reverses every space-separated word, the whole text, then every word again: the
    // characters in reverse order. An empty text stays empty.
    static std::string SwitchRTL(const std::string& text);
    static std::u16string SwitchRTL(std::u16string text);
    static std::string Reverse(const std::string& text);
    static std::string Reversed(const std::string& text);
    static std::string Reversed2(const std::string& text);
    // The characters of text that are not in remove, or the text of what was wrong.
    static std::string RemoveCharacters(const std::optional<std::string>& text, const std::optional<std::string>& remove);
    // "my-word-here" -> "myWordHere": split at "-", else "_", else spaces; every later piece
    // starts upper-case.
    static std::string BreakToEachWord2(const std::string& text);
};

}  // namespace Client::Consent
