/*
 * Fills and drives two developer panels: a scrolling list of languages, and a label with the
 * server's config subfolder. The list reads the language table into content_, sorts it, and gives
 * the scroll two callbacks that bind an entry to a row widget or hide that widget. A click goes
 * from the row through its stored callback to the list, which switches the language, marks the
 * entries again and refreshes the visible rows. The callbacks index into content_, so it has to be
 * complete and sorted before the scroll is filled.
 */
#include "tools/dev/LanguagePanels.h"

#include <algorithm>
#include <mutex>

#include "client/config/ConfigPathStorage.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationLanguageConfig.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

// ---- UICheatsEditorLanguageElement

UICheatsEditorLanguageElement::UICheatsEditorLanguageElement() = default;
UICheatsEditorLanguageElement::~UICheatsEditorLanguageElement() = default;

void UICheatsEditorLanguageElement::Initialize() {
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { ButtonClicked(); });
}

void UICheatsEditorLanguageElement::SetContent(const std::string& languageId, const std::string& title, bool isEven,
                                               bool isActive, ClickCallback callback) {
    languageId_ = languageId;
    callback_ = std::move(callback);
    // Parity is stored before SetColor runs, because SetColor reads isEven_ to choose between the
    // even and odd colours.
    isEven_ = isEven;
    if (auto caption = captionTitle_.lock()) caption->SetText(title);
    SetColor(isActive);
}

// Active wins over parity: an even row that is active takes the active pair, and the same row
// takes the even pair once isActive is false. Sprite and text are picked by the same test, so the
// two colours stay matched.
void UICheatsEditorLanguageElement::SetColor(bool isActive) {
    const Platform::Color sprite = isActive ? activeSpriteColor_ : isEven_ ? evenSpriteColor_ : oddSpriteColor_;
    const Platform::Color text = isActive ? activeColor_ : isEven_ ? evenColor_ : oddColor_;
    if (auto image = buttonSprite_.lock()) image->SetColor(sprite);
    if (auto caption = captionTitle_.lock()) caption->SetColor(text);
}

void UICheatsEditorLanguageElement::ButtonClicked() {
    if (callback_) {
        // Runs a local copy, since the handler refreshes the list and that may lead back to
        // SetContent on this very row. Assigning callback_ while it is executing would destroy the
        // function under its own call.
        auto callback = callback_;
        callback(*this);
    }
}

std::string UICheatsEditorLanguageElement::Caption() const {
    auto caption = captionTitle_.lock();
    return caption ? caption->Text() : std::string();
}

Platform::Color UICheatsEditorLanguageElement::CaptionColor() const {
    auto caption = captionTitle_.lock();
    return caption ? caption->GetColor() : Platform::Color{};
}

Platform::Color UICheatsEditorLanguageElement::SpriteColor() const {
    auto image = buttonSprite_.lock();
    return image ? image->GetColor() : Platform::Color{};
}

const Platform::SerializedMembers<UICheatsEditorLanguageElement>& UICheatsEditorLanguageElement::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorLanguageElement>;
    using T = UICheatsEditorLanguageElement;
    // Built on the first call and shared afterwards. The compiler checks the member pointers but
    // not the strings, so a renamed field needs its string looked at by hand.
    static const M members{M::Member<&T::captionTitle_>("_captionTitle"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::buttonSprite_>("_buttonSprite"),
                           M::Member<&T::oddSpriteColor_>("_oddSpriteColor"),
                           M::Member<&T::oddColor_>("_oddColor"),
                           M::Member<&T::evenSpriteColor_>("_evenSpriteColor"),
                           M::Member<&T::evenColor_>("_evenColor"),
                           M::Member<&T::activeSpriteColor_>("_activeSpriteColor"),
                           M::Member<&T::activeColor_>("_activeColor")};
    return members;
}

// ---- UICheatsEditorLanguage

UICheatsEditorLanguage::UICheatsEditorLanguage() = default;
UICheatsEditorLanguage::~UICheatsEditorLanguage() = default;

void UICheatsEditorLanguage::Initialize() {
    content_.clear();
    const std::string current = Client::Localization::CurrentLanguage();
    if (auto configs = DevPanelKit::FindService<Model::Configs::IConfigManager>(); configs && configs->LocalizationLanguageTable()) {
        for (const auto& [key, row] : *configs->LocalizationLanguageTable()) {
            // The entry keeps a pointer to the config row, not a copy, so the table has to outlive
            // content_. An entry counts as selected when its folder name equals the current
            // language.
            content_.push_back({row, row->LocalizationFolder() == current});
        }
    }
    // Stable, so languages with equal Order keep the order in which the table yields them.
    std::stable_sort(content_.begin(), content_.end(),
                     [](const ContentEntry& a, const ContentEntry& b) { return a.Config->Order() < b.Config->Order(); });
    DevPanelKit::FillList(
        infinityScroll_, DevPanelKit::Rows(infinityElements_), content_.size(),
        [this](int32_t index, int32_t dataIndex) { OnElementEnabled(index, dataIndex); },
        [this](int32_t index) { OnElementDisabled(index); });
}

// The two numbers differ: index picks the row widget, dataIndex the entry in content_. Scrolled
// down, widget 0 may well show entry 7. A missing widget or a dataIndex outside content_ leaves
// everything untouched.
void UICheatsEditorLanguage::OnElementEnabled(int32_t index, int32_t dataIndex) {
    auto element = DevPanelKit::RowAt(infinityElements_, index);
    if (!element || dataIndex < 0 || static_cast<size_t>(dataIndex) >= content_.size()) return;
    const ContentEntry& entry = content_[static_cast<size_t>(dataIndex)];
    // Striping follows the sorted position: dataIndex 0 is even, 1 is odd, 2 is even again.
    element->SetContent(entry.Config->LocalizationFolder(), entry.Config->Title(), dataIndex % 2 == 0, entry.IsSelected,
                        [this](UICheatsEditorLanguageElement& clicked) { OnElementClicked(clicked); });
    element->SetVisibility(true);
}

void UICheatsEditorLanguage::OnElementDisabled(int32_t index) {
    if (auto element = DevPanelKit::RowAt(infinityElements_, index)) element->SetVisibility(false);
}

void UICheatsEditorLanguage::OnElementClicked(UICheatsEditorLanguageElement& element) {
    Client::Localization::SwitchTo(element.LanguageId());
    // The language is read back after the switch instead of taking the clicked id, so the mark
    // shows what is really in force. The flags must change before the refresh, which redraws from
    // them.
    const std::string current = Client::Localization::CurrentLanguage();
    for (ContentEntry& entry : content_) entry.IsSelected = entry.Config->LocalizationFolder() == current;
    if (auto scroll = infinityScroll_.lock()) scroll->RefreshVisibleElements();
}

const Platform::SerializedMembers<UICheatsEditorLanguage>& UICheatsEditorLanguage::Serialized() {
    using M = Platform::SerializedMembers<UICheatsEditorLanguage>;
    using T = UICheatsEditorLanguage;
    static const M members{M::Member<&T::infinityScroll_>("_infinityScroll"),
                           M::Member<&T::infinityElements_>("_infinityElements")};
    return members;
}

// ---- UICheatsOverrideConfigs

UICheatsOverrideConfigs::UICheatsOverrideConfigs() = default;
UICheatsOverrideConfigs::~UICheatsOverrideConfigs() = default;

// The service is looked up on each activation, so one that was not there last time is picked up
// now.
void UICheatsOverrideConfigs::Activate() {
    configPathStorage_ = DevPanelKit::FindService<Client::ConfigPathStorage>();
    RefreshContent();
}

void UICheatsOverrideConfigs::RefreshContent() {
    if (auto label = serverConfigs_.lock()) {
        // Without the service the label is emptied, so no text from an earlier activation stays
        // behind.
        label->SetText(configPathStorage_ ? configPathStorage_->ServerConfigSubfolder() : std::string());
    }
}

const Platform::SerializedMembers<UICheatsOverrideConfigs>& UICheatsOverrideConfigs::Serialized() {
    using M = Platform::SerializedMembers<UICheatsOverrideConfigs>;
    static const M members{M::Member<&UICheatsOverrideConfigs::serverConfigs_>("_serverConfigs")};
    return members;
}

void RegisterLanguagePanelTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register the types once; a concurrent caller waits until the
    // first has finished.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UICheatsEditorLanguageElement>();
        Platform::ResourceTypes::Register<UICheatsEditorLanguage>();
        Platform::ResourceTypes::Register<UICheatsOverrideConfigs>();
    });
}

}  // namespace DevTools
