#include "client/features/consent/GDPRWindowController.h"

#include <utility>

#include "client/features/consent/TextRtlConverter.h"
#include "client/features/consent/UnicodeToKruti.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UiParts.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace Client::Consent {
namespace {

const Platform::Vector2 ButtonSize{400.0f, 120.0f};

void SetFont(const std::shared_ptr<Platform::Label>& label, const char* font) {
    if (label) label->SetFontName(font);
}

void SetBestFitMax(const std::shared_ptr<Platform::Label>& label, float size) {
    if (!label) return;
    label->SetAutoSize(true);
    label->SetFontSizeRange(label->FontSizeMin(), size);
}

void SetActive(const std::shared_ptr<Platform::Label>& label, bool active) {
    if (label && label->Node() != nullptr) Platform::Engine::Current()->SetActive(*label->Node(), active);
}

void SetText(const std::shared_ptr<Platform::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

HindiBlockController::HindiBlockController() = default;
HindiBlockController::~HindiBlockController() = default;

void HindiBlockController::SetCompanyName(const std::string& name) {
    const bool isShort = ToU16(name).size() < 12;
    auto* block = (isShort ? shortBlock : longBlock).Get();
    if (block != nullptr) Platform::Engine::Current()->SetActive(*block, true);
    if (auto label = (isShort ? shortBlockText : longBlockText).lock()) label->SetText(name);
}

hindiGlyph::hindiGlyph() = default;
hindiGlyph::~hindiGlyph() = default;

void hindiGlyph::OnCreate() {
    if (auto label = text.lock()) label->SetText(UnicodeToKruti::Convert(label->Text()));
}

GDPRWindowController::GDPRWindowController() = default;
GDPRWindowController::~GDPRWindowController() = default;

std::shared_ptr<GDPRWindowController> GDPRWindowController::Create(Platform::SceneNode* parent) {
    auto engine = Platform::Engine::Current();
    Platform::SceneNode& root = UiParts::RectNode("GDPRWindow", parent, {1080.0f, 1920.0f});
    // Its own canvas, above the UI manager's layers: the window comes before any of them.
    auto canvas = std::make_shared<Platform::Canvas>();
    canvas->SetSortingOrder(SortOrder);
    engine->AddComponent(root, canvas);
    auto window = std::make_shared<GDPRWindowController>();
    auto logo = std::make_shared<Platform::Image>();
    engine->AddComponent(UiParts::RectNode("Logo", &root, {300.0f, 300.0f}), logo);
    window->logo_ = logo;
    window->headerText_ = UiParts::AddLabel("Header", root, {1000.0f, 160.0f});
    window->bodyText_ = UiParts::AddLabel("Body", root, {1000.0f, 900.0f});

    Platform::SceneNode& hindi = UiParts::RectNode("HindiBlock", &root, {1000.0f, 900.0f});
    auto block = std::make_shared<HindiBlockController>();
    Platform::SceneNode& shortBlock = UiParts::RectNode("Short", &hindi, {1000.0f, 900.0f});
    Platform::SceneNode& longBlock = UiParts::RectNode("Long", &hindi, {1000.0f, 900.0f});
    block->shortBlock = shortBlock.Handle();
    block->longBlock = longBlock.Handle();
    block->shortBlockText = UiParts::AddLabel("CompanyName", shortBlock, {1000.0f, 100.0f});
    block->longBlockText = UiParts::AddLabel("CompanyName", longBlock, {1000.0f, 100.0f});
    engine->SetActive(shortBlock, false);
    engine->SetActive(longBlock, false);
    engine->AddComponent(hindi, block);
    engine->SetActive(hindi, false);
    window->hindiBlock_ = block;

    std::shared_ptr<Platform::Label> caption;
    window->termsButton_ = UiParts::AddButton("Terms", root, &caption, ButtonSize);
    window->termsText_ = caption;
    window->privacyButton_ = UiParts::AddButton("Privacy", root, &caption, ButtonSize);
    window->privacyText_ = caption;
    window->acceptButton_ = UiParts::AddButton("Accept", root, &caption, ButtonSize);
    window->acceptText_ = caption;
    window->languageCodeText_ = UiParts::AddLabel("LanguageCode", root, {200.0f, 60.0f});
    engine->AddComponent(root, window);
    return window;
}

void GDPRWindowController::Initialize(std::function<void()> onAccept, const std::string& header, const std::string& body,
                                      const std::string& terms, const std::string& privacy,
                                      const std::string& termsLink, const std::string& privacyLink,
                                      const std::string& accept, bool isHindi, bool goesOverflow, bool isThai,
                                      const std::string& companyName,
                                      std::shared_ptr<const Platform::Sprite> companyLogo,
                                      const std::string& languageCode) {
    if (auto logo = logo_.lock()) logo->SetSprite(std::move(companyLogo));
    const auto headerText = headerText_.lock();
    const auto bodyText = bodyText_.lock();
    const auto termsText = termsText_.lock();
    const auto privacyText = privacyText_.lock();
    const auto acceptText = acceptText_.lock();
    std::string headerString = header;
    std::string termsString = terms;
    std::string privacyString = privacy;
    std::string acceptString = accept;
    if (isHindi) {
        for (const auto& label : {headerText, termsText, privacyText, acceptText}) SetFont(label, HindiFont);
        headerString = UnicodeToKruti::Convert(headerString);
        termsString = UnicodeToKruti::Convert(termsString);
        privacyString = UnicodeToKruti::Convert(privacyString);
        acceptString = UnicodeToKruti::Convert(acceptString);
        if (auto block = hindiBlock_.lock()) {
            if (block->Node() != nullptr) Platform::Engine::Current()->SetActive(*block->Node(), true);
            block->SetCompanyName(companyName);
        }
        SetActive(bodyText, false);
    } else if (isThai) {
        for (const auto& label : {headerText, bodyText, termsText, privacyText, acceptText}) SetFont(label, ThaiFont);
        SetBestFitMax(headerText, 80.0f);
        SetBestFitMax(bodyText, 120.0f);
        SetBestFitMax(acceptText, 80.0f);
        if (termsText) termsText->SetFontSize(80.0f);
        if (privacyText) privacyText->SetFontSize(80.0f);
    } else {
        for (const auto& label : {headerText, bodyText, termsText, privacyText, acceptText}) SetFont(label, DefaultFont);
    }
    if (goesOverflow && bodyText) bodyText->SetWrapping(false);
    SetText(headerText, headerString);
    SetText(bodyText, body);
    SetText(termsText, termsString);
    SetText(privacyText, privacyString);
    SetText(acceptText, acceptString);
    if (auto button = acceptButton_.lock()) button->AddOnClick(std::move(onAccept));
    if (auto button = privacyButton_.lock()) {
        button->AddOnClick([privacyLink] { UIUrl::Open("GDPRWindowController", privacyLink); });
    }
    if (auto button = termsButton_.lock()) {
        button->AddOnClick([termsLink] { UIUrl::Open("GDPRWindowController", termsLink); });
    }
    const auto code = languageCodeText_.lock();
    SetText(code, languageCode);
#ifndef NDEBUG
    SetActive(code, false);
#endif
}

void GDPRWindowController::AddOnClickListener(std::function<void()> listener) {
    if (auto button = acceptButton_.lock()) button->AddOnClick(std::move(listener));
}

void GDPRWindowController::PressAccept() {
    if (auto button = acceptButton_.lock()) button->Press();
}

}  // namespace Client::Consent
