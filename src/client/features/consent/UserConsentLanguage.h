#pragma once
// One language entry of the consent window and its five texts, prepared for the script:
// Arabic shaped right to left, Hebrew reversed with the built-in body, others trimmed.

#include <string>

namespace Client::Consent {

class UserConsentLanguage {
public:
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HindiIso = "hi";

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
    // The built-in Hebrew body with the company-name placeholder, from the texts' data file.
    std::string HebrewDescription;

    std::string Header() const;
    std::string Description(const std::string& companyName) const;
    std::string Terms() const;
    std::string Privacy() const;
    std::string Accept() const;
    // The code's language before its first "-".
    static std::string FallbackIso(const std::string& iso);

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }

private:
    std::string Converted(const std::string& text) const;
    std::string ButtonText(const std::string& text) const;
};

// Surrounding white space removed.
std::string Trimmed(const std::string& text);

}  // namespace Client::Consent
