/*
 * A list panel, the row widget it fills and a panel with a single label work here as separate UI
 * objects. The list owns the entries; a row keeps just its language id, its parity and a callback,
 * so it can be bound to another entry at any time through SetContent. Widgets are held by weak
 * pointers and locked at each use, so one that has been destroyed is skipped and never kept alive
 * from here.
 */
#pragma once
// What the client loads, for developers: the language list, which switches the language at
// once and remembers it for the next start, and the config folder the server chose.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class LocalizationLanguageConfig;
}
namespace Platform {
class Image;
class Label;
}  // namespace Platform
namespace Client {
class ConfigPathStorage;
class InfinityScrollRect;
class UIButton;
}  // namespace Client

namespace DevTools {

class UICheatsEditorLanguageElement final : public Client::UIBase {
public:
    using ClickCallback = std::function<void(UICheatsEditorLanguageElement&)>;

    UICheatsEditorLanguageElement();
    ~UICheatsEditorLanguageElement() override;

    void SetContent(const std::string& languageId, const std::string& title, bool isEven, bool isActive,
                    ClickCallback callback);
    // Uses the parity from the last SetContent, so the active state can change without binding the
    // row again.
    void SetColor(bool isActive);
    void ButtonClicked();

    const std::string& LanguageId() const { return languageId_; }
    // Read from the label itself, not from a stored copy; without a label the result is empty.
    std::string Caption() const;
    Platform::Color CaptionColor() const;
    Platform::Color SpriteColor() const;

    static const Platform::SerializedMembers<UICheatsEditorLanguageElement>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionTitle_;
    std::weak_ptr<Client::UIButton> button_;
    std::weak_ptr<Platform::Image> buttonSprite_;
    // Starting values for the colours; all six are also listed in Serialized, so stored data can
    // replace them.
    Platform::Color oddSpriteColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color oddColor_{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Color evenSpriteColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color evenColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color activeSpriteColor_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color activeColor_{1.0f, 1.0f, 1.0f, 1.0f};
    std::string languageId_;
    bool isEven_ = false;
    // Captures the list that bound the row, so it must not be called after that list is gone.
    ClickCallback callback_;
};

class UICheatsEditorLanguage final : public Client::UIBase {
public:
    // One language in the list. Config points into the config table and is not owned.
    struct ContentEntry {
        const Model::Configs::LocalizationLanguageConfig* Config = nullptr;
        bool IsSelected = false;
    };

    UICheatsEditorLanguage();
    ~UICheatsEditorLanguage() override;

    void OnElementEnabled(int32_t index, int32_t dataIndex);
    void OnElementDisabled(int32_t index);
    void OnElementClicked(UICheatsEditorLanguageElement& element);

    const std::vector<ContentEntry>& Content() const { return content_; }

    static const Platform::SerializedMembers<UICheatsEditorLanguage>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Client::InfinityScrollRect> infinityScroll_;
    // Position matters: the index the scroll passes to the callbacks selects the widget here.
    std::vector<std::weak_ptr<UICheatsEditorLanguageElement>> infinityElements_;
    // Sorted by Order; a position in it is the dataIndex of the callbacks.
    std::vector<ContentEntry> content_;
};

class UICheatsOverrideConfigs final : public Client::UIBase {
public:
    UICheatsOverrideConfigs();
    ~UICheatsOverrideConfigs() override;

    void RefreshContent();

    static const Platform::SerializedMembers<UICheatsOverrideConfigs>& Serialized();

protected:
    void Activate() override;

private:
    std::weak_ptr<Platform::Label> serverConfigs_;
    // Shared ownership keeps the service alive between activations; it stays null until the first
    // Activate and whenever the lookup finds nothing.
    std::shared_ptr<Client::ConfigPathStorage> configPathStorage_;
};

void RegisterLanguagePanelTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorLanguageElement, "DevTools.UICheatsEditorLanguageElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorLanguage, "DevTools.UICheatsEditorLanguage")
EMBER_TYPE_NAME(DevTools::UICheatsOverrideConfigs, "DevTools.UICheatsOverrideConfigs")
