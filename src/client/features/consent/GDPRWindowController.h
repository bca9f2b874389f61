#pragma once
// The consent window: header, body naming the company, the terms and privacy links, and one
// accept button. It has no close action: the flow waits for the accept.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"

namespace Platform {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Platform

namespace Client::Consent {

// Two ready-made Hindi bodies around the company name, a short and a long one.
class HindiBlockController final : public Platform::Component {
public:
    HindiBlockController();
    ~HindiBlockController() override;

    // Under 12 characters the short block shows the name, otherwise the long one; the other
    // block stays as it was.
    void SetCompanyName(const std::string& name);

    Platform::NodeHandle shortBlock;
    Platform::NodeHandle longBlock;
    std::weak_ptr<Platform::Label> shortBlockText;
    std::weak_ptr<Platform::Label> longBlockText;
};

// Converts its label, authored in Unicode Devanagari, for the legacy Hindi font when it starts.
class hindiGlyph final : public Platform::Component {  // NOLINT(readability-identifier-naming)
public:
    hindiGlyph();
    ~hindiGlyph() override;

    std::weak_ptr<Platform::Label> text;

protected:
    void OnCreate() override;
};

class GDPRWindowController final : public Platform::Component {
public:
    static constexpr const char* ThaiFont = "Fonts/Thai";
    static constexpr const char* HindiFont = "Fonts/KrutiDev010";
    static constexpr const char* DefaultFont = "Fonts/Default";
    static constexpr int32_t SortOrder = 2122;

    GDPRWindowController();
    ~GDPRWindowController() override;

    // The window's nodes under parent (the scene root when null).
    static std::shared_ptr<GDPRWindowController> Create(Platform::SceneNode* parent);

    void Initialize(std::function<void()> onAccept, const std::string& header, const std::string& body,
                    const std::string& terms, const std::string& privacy, const std::string& termsLink,
                    const std::string& privacyLink, const std::string& accept, bool isHindi, bool goesOverflow,
                    bool isThai, const std::string& companyName, std::shared_ptr<const Platform::Sprite> companyLogo,
                    const std::string& languageCode = {});
    // Runs after the accept action.
    void AddOnClickListener(std::function<void()> listener);
    // Presses the accept button as the player would.
    void PressAccept();

    std::shared_ptr<Platform::Label> HeaderText() const { return headerText_.lock(); }
    std::shared_ptr<Platform::Label> BodyText() const { return bodyText_.lock(); }
    std::shared_ptr<Platform::Label> TermsText() const { return termsText_.lock(); }
    std::shared_ptr<Platform::Label> PrivacyText() const { return privacyText_.lock(); }
    std::shared_ptr<Platform::Label> AcceptText() const { return acceptText_.lock(); }
    std::shared_ptr<Platform::Label> LanguageCodeText() const { return languageCodeText_.lock(); }
    std::shared_ptr<Platform::Button> TermsButton() const { return termsButton_.lock(); }
    std::shared_ptr<Platform::Button> PrivacyButton() const { return privacyButton_.lock(); }
    std::shared_ptr<HindiBlockController> HindiBlock() const { return hindiBlock_.lock(); }
    std::shared_ptr<Platform::Image> Logo() const { return logo_.lock(); }

private:
    std::weak_ptr<Platform::Label> headerText_;
    std::weak_ptr<Platform::Label> bodyText_;
    std::weak_ptr<Platform::Label> termsText_;
    std::weak_ptr<Platform::Label> privacyText_;
    std::weak_ptr<Platform::Label> acceptText_;
    std::weak_ptr<Platform::Button> acceptButton_;
    std::weak_ptr<Platform::Button> termsButton_;
    std::weak_ptr<Platform::Button> privacyButton_;
    std::weak_ptr<HindiBlockController> hindiBlock_;
    std::weak_ptr<Platform::Image> logo_;
    std::weak_ptr<Platform::Label> languageCodeText_;
};

}  // namespace Client::Consent

EMBER_TYPE_NAME(Client::Consent::GDPRWindowController, "Client.Consent.GDPRWindowController")
EMBER_TYPE_NAME(Client::Consent::HindiBlockController, "Client.Consent.HindiBlockController")
EMBER_TYPE_NAME(Client::Consent::hindiGlyph, "Client.Consent.hindiGlyph")
