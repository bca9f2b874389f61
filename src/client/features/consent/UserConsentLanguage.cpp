/*
 * Prepares the texts of one language entry for display. Converted picks the treatment by language
 * code, and the button, header and accept texts build on it, while Description has its own path
 * for each script. Work on single characters is done in UTF-16, so that an index or a length
 * counts characters and not UTF-8 bytes.
 */
#include "client/features/consent/UserConsentLanguage.h"

#include <vector>

#include "client/features/consent/ArabicShaper.h"
#include "client/features/consent/TextRtlConverter.h"

namespace Client::Consent {
namespace {

constexpr char16_t Tah = u'\u0637';

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }

std::u16string Trimmed16(const std::u16string& text) {
    size_t first = 0;
    while (first < text.size() && IsSpace(text[first])) ++first;
    size_t last = text.size();
    while (last > first && IsSpace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// Goes on after the inserted text, so a replacement that contains the pattern is not expanded
// again. The pattern must not be empty, or the loop would not end.
std::string ReplacedAll(std::string text, const std::string& find, const std::string& replace) {
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + replace.size())) {
        text.replace(at, find.size(), replace);
    }
    return text;
}

// The letter in its plain form or any of its presentation forms.
size_t FindTah(const std::u16string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == Tah || (text[i] >= 0xFEC1 && text[i] <= 0xFEC4)) return i;
    }
    return std::u16string::npos;
}

// A break just before the position one less than at; nothing when at is not found or too early.
void BreakBeforeOneLess(std::u16string& text, size_t at) {
    // With at = 3, "abcdef" becomes "ab", break, "cdef": the unit before the found one moves to
    // the new line with it.
    if (at == std::u16string::npos || at < 1) return;
    text.insert(at - 1, 1, u'\n');
}

}  // namespace

std::string Trimmed(const std::string& text) { return FromU16(Trimmed16(ToU16(text))); }

// Without a "-" the count is npos and the whole code comes back: "pt-BR" gives "pt", "ar" stays
// "ar".
std::string UserConsentLanguage::FallbackIso(const std::string& iso) { return iso.substr(0, iso.find('-')); }

std::string UserConsentLanguage::Converted(const std::string& text) const {
    if (IsArabic()) return FromU16(ArabicShaper::Shape(ToU16(text)));
    if (IsHebrew()) return TextRtlConverter::SwitchRTL(text);
    return Trimmed(text);
}

// Texts of 18 units or more break at their last space: "Terms and Conditions" has 20, so index 9
// becomes the break. A last space at the very end becomes a break that the trim removes again.
std::string UserConsentLanguage::ButtonText(const std::string& text) const {
    std::u16string units = ToU16(Converted(text));
    if (units.size() < 18) return FromU16(Trimmed16(units));
    const size_t space = units.rfind(u' ');
    if (space == std::u16string::npos) return FromU16(units);
    units[space] = u'\n';
    return FromU16(Trimmed16(units));
}

std::string UserConsentLanguage::Header() const { return Converted(GDPRHeader); }

std::string UserConsentLanguage::Terms() const { return ButtonText(GDPRTermsButton); }

std::string UserConsentLanguage::Privacy() const { return ButtonText(GDPRPrivacyButton); }

// Trims once more because Converted adds no trim of its own for Arabic and Hebrew.
std::string UserConsentLanguage::Accept() const { return Trimmed(Converted(GDPRAcceptButton)); }

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    // The Hebrew body is used as stored, neither reversed nor trimmed here.
    if (IsHebrew()) return ReplacedAll(HebrewDescription, PlaceholderCompany, companyName);
    if (!IsArabic()) return Trimmed(ReplacedAll(GDPRDescription, PlaceholderCompany, companyName));
    const std::u16string company = ToU16(companyName);
    std::u16string text = ArabicShaper::Shape(ToU16(ReplacedAll(GDPRDescription, PlaceholderCompany, companyName)));
    // front() and back() need a name that is not empty. Each search below runs after the
    // insertions before it, so its index already counts the added breaks.
    if (!company.empty()) {
        BreakBeforeOneLess(text, text.find(company.front()));
        if (company.size() >= 12) {
            const size_t last = text.rfind(company.back());
            if (last != std::u16string::npos) text.insert(last + 1, 1, u'\n');
        }
    }
    BreakBeforeOneLess(text, FindTah(text));
    text = ToU16(ReplacedAll(FromU16(text), PlaceholderCompany, companyName));
    // Lines in reverse order, each followed by a break.
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(u'\n', start);
        lines.push_back(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    std::u16string joined;
    // "a", "b", "c" come out as "c", "b", "a"; a single line also gets its closing break.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        joined += *line;
        joined += u'\n';
    }
    return FromU16(joined);
}

}  // namespace Client::Consent
