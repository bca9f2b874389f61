/*
 * Puts localized text on the label of a component's own node. UILocalize looks its key up on
 * enable and again when the language changes; if enabled before Globals is valid, it also waits
 * for a completed commit. UILocalizeAutonomous looks its key up on enable only, through a separate
 * lookup. Both pass the text to LabelFinders::Apply, which stops at the first label that takes it.
 */
#include "client/ui/framework/UILocalize.h"

#include <memory>

#include "base/Exceptions.h"

#include "client/config/Globals.h"
#include "client/util/ILocalizationManager.h"
#include "client/util/Localization.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"

namespace Client {

namespace LabelFinders {

bool PlainLabel(Platform::SceneNode& node, const std::string& text) {
    auto label = node.GetComponent<Platform::PlainLabel>();
    if (!label) return false;
    label->SetText(text);
    return true;
}

bool RichLabel(Platform::SceneNode& node, const std::string& text) {
    for (const auto& component : node.Components()) {
        auto label = std::dynamic_pointer_cast<Platform::Label>(component);
        // Plain labels belong to the finder above, and a destroyed one must not count as a match,
        // or the search would end with nothing visible written.
        if (!label || label->IsDestroyed() || std::dynamic_pointer_cast<Platform::PlainLabel>(component)) continue;
        label->SetText(text);
        return true;
    }
    return false;
}

// Order matters: on a node with both a plain and another label, only the plain one gets the text.
// False means that no label was found.
bool Apply(Platform::SceneNode& node, const std::string& text) {
    static const std::vector<Finder> finders{&PlainLabel, &RichLabel};
    for (const auto& finder : finders) {
        if (finder(node, text)) return true;
    }
    return false;
}

}  // namespace LabelFinders

UILocalize::UILocalize() = default;
UILocalize::~UILocalize() = default;

std::string UILocalize::GetLocalizedStringForced() const { return Localization::Get(key_); }

void UILocalize::ApplyLocalization(const std::string& key) {
    if (Node() == nullptr) return;
    std::string text;
    try {
        text = Localization::Get(key);
    } catch (const Ember::InvalidOperationException&) {
        // No configuration exists yet: the label keeps its text until the commit applies it.
        return;
    }
    // Joined after the lookup, so the suffix is never part of the key: text "Level" with suffix
    // ":" shows "Level:".
    if (!suffix_.empty()) text += suffix_;
    LabelFinders::Apply(*Node(), text);
}

void UILocalize::SubscribeLanguageChanged() {
    auto manager = Globals::Instance().LocalizationManager();
    // At most one language subscription is held, so a repeated commit does not make the callback
    // run twice per change.
    if (!manager || languageSubscription_) return;
    languageSubscription_ = manager->LanguageChanged().Subscribe([this](const std::string&) { ApplyLocalization(key_); });
    languageManager_ = manager;
}

void UILocalize::OnEnable() {
    Globals& globals = Globals::Instance();
    if (globals.IsValid()) {
        SubscribeLanguageChanged();
        ApplyLocalization(key_);
    } else if (!commitSubscription_) {
        // The callback captures this, so OnDisable has to remove it before the component goes
        // away.
        commitSubscription_ = globals.CommitCompleted().Subscribe([this] {
            SubscribeLanguageChanged();
            ApplyLocalization(key_);
        });
    }
    ApplyLocalization(key_);
}

void UILocalize::OnDisable() {
    Globals& globals = Globals::Instance();
    if (commitSubscription_) {
        globals.CommitCompleted().Unsubscribe(*commitSubscription_);
        commitSubscription_.reset();
    }
    if (languageSubscription_) {
        // From the manager it was added to: a commit since may have made a new one.
        if (auto manager = languageManager_.lock()) manager->LanguageChanged().Unsubscribe(*languageSubscription_);
    }
    // Cleared even when the manager is already gone; a leftover value would make the next enable
    // skip subscribing.
    languageSubscription_.reset();
    languageManager_.reset();
}

const Platform::SerializedMembers<UILocalize>& UILocalize::Serialized() {
    using M = Platform::SerializedMembers<UILocalize>;
    static const M members{M::Member<&UILocalize::key_>("_key"), M::Member<&UILocalize::suffix_>("_suffix")};
    return members;
}

UILocalizeAutonomous::UILocalizeAutonomous() = default;
UILocalizeAutonomous::~UILocalizeAutonomous() = default;

void UILocalizeAutonomous::ApplyLocalization(const std::string& key) {
    if (Node() == nullptr) return;
    // Unlike UILocalize, there is no suffix, and an exception from the lookup reaches the caller.
    LabelFinders::Apply(*Node(), Localization::GetAutonomous(key));
}

void UILocalizeAutonomous::OnEnable() { ApplyLocalization(key_); }

const Platform::SerializedMembers<UILocalizeAutonomous>& UILocalizeAutonomous::Serialized() {
    using M = Platform::SerializedMembers<UILocalizeAutonomous>;
    static const M members{M::Member<&UILocalizeAutonomous::key_>("_key")};
    return members;
}

}  // namespace Client
