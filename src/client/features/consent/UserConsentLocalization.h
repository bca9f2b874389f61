#pragma once
// The consent window's language entries and the one chosen for the device locale.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/features/consent/UserConsentLanguage.h"

namespace Client::Consent {

class UserConsentLocalization {
public:
    static constexpr const char* EnglishIso = "en-US";
    static constexpr const char* ResourceName = "UserConsentLocalization";

    // Reads the entries from the text resource and chooses the device's language.
    static std::shared_ptr<UserConsentLocalization> Load();
    // Chooses among entries for the device's language.
    explicit UserConsentLocalization(std::vector<UserConsentLanguage> entries);

    // The device locale through the native bridge, lower-cased; empty when it cannot be read.
    static std::string GetLanguageIso();
    // Stored lower-cased; the chosen entry stays.
    void SetLanguage(const std::string& languageIso);
    const std::string& GetCurrentLanguage() const { return currentLanguage_; }
    int32_t CurrentLanguageIndex() const { return currentLanguageIndex_; }
    const UserConsentLanguage& Entry() const;

    std::string GetGDPRHeaderLocalized() const { return Entry().Header(); }
    std::string GetGDPRDescriptionLocalized(const std::string& companyName) const {
        return Entry().Description(companyName);
    }
    std::string GetGDPRTermsButtonTextLocalized() const { return Entry().Terms(); }
    std::string GetGDPRPrivacyButtonTextLocalized() const { return Entry().Privacy(); }
    std::string GetAcceptText() const { return Entry().Accept(); }
    bool GetIsHindi() const { return Entry().IsHindi(); }
    bool GetIsThai() const { return Entry().IsThai(); }
    bool IsOverflowRequired() const { return Entry().GoesOverflow(); }

private:
    int32_t GetLocalization(const std::string& iso) const;

    std::vector<UserConsentLanguage> localizations_;
    std::string currentLanguage_;
    int32_t currentLanguageIndex_ = -1;
};

}  // namespace Client::Consent
