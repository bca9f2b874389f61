/*
 * Looks texts up in the committed config and switches the language, remembering the choice in the
 * device preferences. Lookups and switches need a committed config manager and throw without one,
 * while CurrentLanguage answers with an empty string when there is no localization manager.
 */
#include "client/ui/framework/Localization.h"

#include "base/Exceptions.h"
#include "client/config/Globals.h"
#include "client/ui/framework/ILocalizationManager.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "platform/DevicePreferences.h"

namespace Client {

namespace {

std::shared_ptr<Model::Configs::IConfigManager> CommittedManager(const Globals& globals) {
    auto manager = globals.ConfigManager();
    if (!manager) throw Ember::InvalidOperationException("No config manager has been committed yet");
    return manager;
}

}  // namespace

std::string Localization::CurrentLanguage() {
    auto manager = Globals::Instance().LocalizationManager();
    return manager ? manager->CurrentLanguage() : std::string();
}

std::string Localization::Get(const std::string& key) {
    if (key.empty()) return "[null]";
    // Holding the shared pointer for the whole call keeps the table alive while the raw row
    // pointer into it is used.
    auto configs = CommittedManager(Globals::Instance());
    Model::Configs::LocalizationConfig* row = nullptr;
    if (configs->LocalizationTable()->TryGetValue(key, row)) return row->Value();
    // A missing key stays visible on screen: "shop_title" without a row is shown as
    // "[shop_title]".
    return "[" + key + "]";
}

void Localization::SwitchTo(const std::string& languageId) { SwitchTo(Globals::Instance(), languageId); }

void Localization::SwitchTo(Globals& globals, const std::string& languageId) {
    auto configs = CommittedManager(globals);
    auto localization = globals.LocalizationManager();
    const auto& languages = *configs->LocalizationLanguageTable();
    const auto* constants = configs->Constants();
    // Missing constants and an unset default both become an empty string for DetectLanguage.
    std::string defaultLanguage =
        constants ? constants->DefaultLocalizationLanguageId().value_or(std::string()) : std::string();

    std::string chosen = localization->DetectLanguage(languages, languageId, defaultLanguage);
    localization->ChangeLanguage(chosen);
    // Saves the detected language, not the requested one, and only after the change, so an
    // exception from ChangeLanguage leaves the old preference in place.
    Platform::Preferences::Current()->SetString(SelectedLocalizationKey, chosen);
}

std::string Localization::GetSelectedLanguage() {
    return Platform::Preferences::Current()->GetString(SelectedLocalizationKey);
}

}  // namespace Client
