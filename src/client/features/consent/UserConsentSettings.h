#pragma once
// The consent window's settings: the two links, the company's name and logo, and the window.

#include <memory>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

namespace Client::Consent {

// The package's assets: JSON text resources of the engine's built-in resources.
boost::json::value ReadJsonResource(std::string_view name);

class UserConsentSettings {
public:
    static constexpr const char* ResourceName = "UserConsentSettings";

    // From the text resource of that name.
    static std::shared_ptr<UserConsentSettings> Load();

    const std::string& TermsLink() const { return termsLink; }
    const std::string& PrivacyLink() const { return privacyLink; }
    const std::string& CompanyName() const { return companyName; }
    // The logo sprite's resource path.
    const std::string& CompanyLogo() const { return companyLogo; }
    const std::string& PopupTemplate() const { return popupTemplate; }

    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    std::string companyLogo;
    std::string popupTemplate;
};

}  // namespace Client::Consent
