#pragma once
// Unicode Devanagari to the Kruti Dev 010 encoding that the consent window's legacy Hindi font
// expects. The conversion table is data: the text resource "UserConsent/UnicodeToKruti".

#include <string>
#include <utility>
#include <vector>

namespace Client::Consent {

class UnicodeToKruti {
public:
    static constexpr const char* TableResource = "UserConsent/UnicodeToKruti";

    static std::string Convert(const std::string& text);
    static std::u16string Convert(std::u16string text);
    static std::u16string ReplaceFirstOccurrence(std::u16string text, std::u16string_view find,
                                                 std::u16string_view replace);
    // The ordered pairs, loaded once from the engine's built-in resources.
    static const std::vector<std::pair<std::u16string, std::u16string>>& Table();
};

}  // namespace Client::Consent
