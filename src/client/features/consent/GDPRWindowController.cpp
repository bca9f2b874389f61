/*
 * Builds the consent window's node tree in code and then fills it with one language's texts, fonts
 * and click actions. Create makes the nodes and gives the window only weak references to their
 * components, so the scene has to keep them alive and later code locks each one before use.
 * Initialize picks the Hindi, Thai or default look, sets the texts and connects the buttons; it
 * has to run before extra accept listeners are added if those are to follow the accept action. The
 * Hindi look swaps the scrolling body for a block that shows the company name.
 */
#include "client/features/consent/GDPRWindowController.h"

#include <utility>

#include "client/features/consent/TextRtlConverter.h"
#include "client/features/consent/UnicodeToKruti.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UiParts.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace Client::Consent {
namespace {

// The window's layout in canvas units, inside the safe area.
constexpr float Margin = 40.0f;
// Distances from the safe area's top: the logo takes 40 to 280, the 140-unit header 300 to 440,
// and the body band starts at 460.
constexpr float HeaderTop = 300.0f;
constexpr float BodyTop = 460.0f;
// Distances from the safe area's bottom: the accept button takes 40 to 200, the links 240 to 360,
// and the body band ends at 420.
constexpr float BodyBottom = 420.0f;
constexpr float LinksBottom = 240.0f;
// Half the distance between the links' centres: at 460 wide they cover -480 to -20 and 20 to 480,
// leaving a gap of 40.
constexpr float LinkOffsetX = 250.0f;
const Platform::Vector2 LinkSize{460.0f, 120.0f};
const Platform::Vector2 AcceptSize{600.0f, 160.0f};

// Keeps the node's size, pinned by its own edge to the anchor at the given offset.
void PlaceAt(Platform::SceneNode& node, Platform::Vector2 anchor, Platform::Vector2 offset) {
    const auto rect = Platform::RectTransform::Of(node);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    // The pivot matches the anchor, so the offset runs from the parent's edge to the node's same
    // edge: anchor {0.5, 1} with offset {0, -40} puts the node's top 40 below the parent's top.
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(offset);
}

// Fills the parent less the given insets (lower left, upper right).
void Stretch(Platform::SceneNode& node, Platform::Vector2 offsetMin, Platform::Vector2 offsetMax) {
    const auto rect = Platform::RectTransform::Of(node);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin(offsetMin);
    // The upper right inset has to be negative to move inward, as in {-40, -460}; zero offsets
    // fill the parent exactly.
    rect->SetOffsetMax(offsetMax);
}

// The label helpers do nothing on null, since Initialize gets its labels from weak references that
// may have expired.
void SetFont(const std::shared_ptr<Platform::Label>& label, const char* font) {
    if (label) label->SetFontName(font);
}

void SetBestFitMax(const std::shared_ptr<Platform::Label>& label, float size) {
    if (!label) return;
    label->SetAutoSize(true);
    // Only the upper bound changes; the label keeps the lower bound it already had.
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
    // Counts UTF-16 units, not UTF-8 bytes: a Devanagari letter takes three bytes but one unit, so
    // a name of five such letters counts 5 rather than 15 and stays short. A count of 11 still
    // picks the short block, 12 the long one.
    const bool isShort = ToU16(name).size() < 12;
    auto* block = (isShort ? shortBlock : longBlock).Get();
    if (block != nullptr) Platform::Engine::Current()->SetActive(*block, true);
    if (auto label = (isShort ? shortBlockText : longBlockText).lock()) label->SetText(name);
}

hindiGlyph::hindiGlyph() = default;
hindiGlyph::~hindiGlyph() = default;

void hindiGlyph::OnCreate() {
    // Reads the label and writes the result back over it, so the label must still hold Unicode
    // text when this runs.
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

    // Everything stands inside the screen's safe area: logo and header from its top, the
    // buttons from its bottom and the scrolling body between them.
    Platform::SceneNode& safe = UiParts::RectNode("Safe", &root, {0.0f, 0.0f});
    auto safeArea = std::make_shared<AddOffsetOfSafeAreaToOffsets>();
    safeArea->SetTarget(Platform::RectTransform::Of(safe));
    safeArea->SetOffsetMin(true, {0.0f, 0.0f});
    safeArea->SetOffsetMax(true, {0.0f, 0.0f});
    engine->AddComponent(safe, safeArea);

    auto logo = std::make_shared<Platform::Image>();
    Platform::SceneNode& logoNode = UiParts::RectNode("Logo", &safe, {240.0f, 240.0f});
    engine->AddComponent(logoNode, logo);
    PlaceAt(logoNode, {0.5f, 1.0f}, {0.0f, -Margin});
    window->logo_ = logo;
    auto header = UiParts::AddLabel("Header", safe, {1000.0f, 140.0f});
    header->SetFontSize(56.0f);
    PlaceAt(*header->Node(), {0.5f, 1.0f}, {0.0f, -HeaderTop});
    window->headerText_ = header;

    // The body scrolls in the band between the header and the links.
    Platform::SceneNode& scroll = UiParts::RectNode("Scroll", &safe, {0.0f, 0.0f});
    Stretch(scroll, {Margin, BodyBottom}, {-Margin, -BodyTop});
    auto scrollImage = std::make_shared<Platform::Image>();
    // Fully transparent, so the scroll area has a graphic but shows nothing of its own.
    scrollImage->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    engine->AddComponent(scroll, scrollImage);
    engine->AddComponent(scroll, std::make_shared<Platform::RectMask2D>());
    auto scrollRect = std::make_shared<Platform::ScrollRect>();
    scrollRect->SetHorizontal(false);
    scrollRect->SetMovement(Platform::ScrollRect::MovementType::Clamped);
    engine->AddComponent(scroll, scrollRect);
    auto body = UiParts::AddLabel("Body", scroll, {0.0f, 0.0f});
    body->SetFontSize(40.0f);
    {
        const auto rect = Platform::RectTransform::Of(*body->Node());
        // Anchored along the top with no extra width, the body is as wide as the scroll area; the
        // fitter takes its height from the text, and the top pivot makes it grow downward.
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        auto fitter = std::make_shared<Platform::ContentSizeFitter>();
        fitter->SetFit(Platform::RectTransform::Axis::Vertical, Platform::ContentSizeFitter::FitMode::PreferredSize);
        engine->AddComponent(*body->Node(), fitter);
        scrollRect->SetContent(rect);
    }
    window->bodyText_ = body;

    // The Hindi bodies take the body's band.
    Platform::SceneNode& hindi = UiParts::RectNode("HindiBlock", &safe, {0.0f, 0.0f});
    Stretch(hindi, {Margin, BodyBottom}, {-Margin, -BodyTop});
    auto block = std::make_shared<HindiBlockController>();
    Platform::SceneNode& shortBlock = UiParts::RectNode("Short", &hindi, {0.0f, 0.0f});
    Platform::SceneNode& longBlock = UiParts::RectNode("Long", &hindi, {0.0f, 0.0f});
    Stretch(shortBlock, {0.0f, 0.0f}, {0.0f, 0.0f});
    Stretch(longBlock, {0.0f, 0.0f}, {0.0f, 0.0f});
    block->shortBlock = shortBlock.Handle();
    block->longBlock = longBlock.Handle();
    block->shortBlockText = UiParts::AddLabel("CompanyName", shortBlock, {1000.0f, 100.0f});
    block->longBlockText = UiParts::AddLabel("CompanyName", longBlock, {1000.0f, 100.0f});
    // Both blocks start hidden, because SetCompanyName shows one and does not hide the other.
    engine->SetActive(shortBlock, false);
    engine->SetActive(longBlock, false);
    engine->AddComponent(hindi, block);
    // Stays hidden unless Initialize is told the language is Hindi.
    engine->SetActive(hindi, false);
    window->hindiBlock_ = block;

    // The two links side by side above the accept button.
    std::shared_ptr<Platform::Label> caption;
    window->termsButton_ = UiParts::AddButton("Terms", safe, &caption, LinkSize);
    // The caption variable is reused for all three buttons, so each label is saved before the next
    // AddButton call.
    window->termsText_ = caption;
    caption->SetFontSize(36.0f);
    // Locking right away relies on the scene already holding the button, as the window's own
    // reference is weak.
    PlaceAt(*window->termsButton_.lock()->Node(), {0.5f, 0.0f}, {-LinkOffsetX, LinksBottom});
    window->privacyButton_ = UiParts::AddButton("Privacy", safe, &caption, LinkSize);
    window->privacyText_ = caption;
    caption->SetFontSize(36.0f);
    PlaceAt(*window->privacyButton_.lock()->Node(), {0.5f, 0.0f}, {LinkOffsetX, LinksBottom});
    window->acceptButton_ = UiParts::AddButton("Accept", safe, &caption, AcceptSize);
    window->acceptText_ = caption;
    caption->SetFontSize(48.0f);
    PlaceAt(*window->acceptButton_.lock()->Node(), {0.5f, 0.0f}, {0.0f, Margin});
    window->languageCodeText_ = UiParts::AddLabel("LanguageCode", safe, {200.0f, 60.0f});
    PlaceAt(*window->languageCodeText_.lock()->Node(), {1.0f, 1.0f}, {-Margin, -Margin});
    // The window joins the scene last, when its references are all set.
    engine->AddComponent(root, window);
    return window;
}

// Call it once per window: it adds click handlers to the buttons, and a second call would add them
// again. When both language flags are set, isHindi wins over isThai.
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
        // The body label is left out: it is hidden below and the Hindi block takes its place.
        for (const auto& label : {headerText, termsText, privacyText, acceptText}) SetFont(label, HindiFont);
        // The Hindi font expects converted text, so each string shown in it has to pass through
        // UnicodeToKruti along with the font change.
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
        // The two links get a fixed size here instead of a fitted range.
        if (termsText) termsText->SetFontSize(80.0f);
        if (privacyText) privacyText->SetFontSize(80.0f);
    } else {
        for (const auto& label : {headerText, bodyText, termsText, privacyText, acceptText}) SetFont(label, DefaultFont);
    }
    if (goesOverflow && bodyText) bodyText->SetWrapping(false);
    SetText(headerText, headerString);
    // Set for Hindi too, where the label is inactive and the text does not show.
    SetText(bodyText, body);
    SetText(termsText, termsString);
    SetText(privacyText, privacyString);
    SetText(acceptText, acceptString);
    if (auto button = acceptButton_.lock()) button->AddOnClick(std::move(onAccept));
    if (auto button = privacyButton_.lock()) {
        // The link is captured by value, because the click may come after the caller's string is
        // gone.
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

// Once the button is gone the listener is dropped without being called.
void GDPRWindowController::AddOnClickListener(std::function<void()> listener) {
    if (auto button = acceptButton_.lock()) button->AddOnClick(std::move(listener));
}

// Does nothing once the button is gone, so the accept action does not run then.
void GDPRWindowController::PressAccept() {
    if (auto button = acceptButton_.lock()) button->Press();
}

}  // namespace Client::Consent
