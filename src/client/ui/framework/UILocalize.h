#pragma once
// Label components that show the text of a localisation key on their own node's label: the
// plain text label when there is one, else the rich one. UILocalize follows language changes;
// UILocalizeAutonomous shows the built-in texts, which exist before any data is loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class SceneNode;
}

namespace Client {

class ILocalizationManager;

namespace LabelFinders {
// Sets the text on that kind of label of the node; false when the node has none.
using Finder = std::function<bool(Platform::SceneNode& node, const std::string& text)>;
bool PlainLabel(Platform::SceneNode& node, const std::string& text);
bool RichLabel(Platform::SceneNode& node, const std::string& text);
// Plain, then rich; the first found gets the text.
bool Apply(Platform::SceneNode& node, const std::string& text);
}  // namespace LabelFinders

class UILocalize : public Platform::Component {
public:
    UILocalize();
    ~UILocalize() override;

    void SetKey(std::string key) { key_ = std::move(key); }
    void SetSuffix(std::string suffix) { suffix_ = std::move(suffix); }
    const std::string& Key() const { return key_; }

    // The translation of the key, without touching the label.
    std::string GetLocalizedStringForced() const;
    void ApplyLocalization(const std::string& key);

    static const Platform::SerializedMembers<UILocalize>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeLanguageChanged();

    std::string key_;
    std::string suffix_;
    std::optional<uint64_t> commitSubscription_;
    std::optional<uint64_t> languageSubscription_;
    std::weak_ptr<ILocalizationManager> languageManager_;
};

class UILocalizeAutonomous : public Platform::Component {
public:
    UILocalizeAutonomous();
    ~UILocalizeAutonomous() override;

    void SetKey(std::string key) { key_ = std::move(key); }
    void ApplyLocalization(const std::string& key);

    static const Platform::SerializedMembers<UILocalizeAutonomous>& Serialized();

protected:
    void OnEnable() override;

private:
    std::string key_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UILocalize, "Client.UILocalize")
EMBER_TYPE_NAME(Client::UILocalizeAutonomous, "Client.UILocalizeAutonomous")
