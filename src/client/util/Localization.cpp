/*
 * Finds display texts by key in the current configs and switches the language they are shown in.
 * Calls that name no source load one process-wide pointer once, so each works with a single source
 * to its end. A switch runs detection, makes the result current and then stores it on the device.
 * Built-in texts take a separate path through a settable function and need no configs.
 */
#include "client/util/Localization.h"

#include <atomic>

#include "base/Exceptions.h"
#include "client/util/ILocalizationManager.h"
#include "client/util/ILocalizationSource.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ConstantsConfig.h"
#include "platform/DevicePreferences.h"

namespace Client {

namespace {

// Not owned: the source must stay alive while a call may still be using it.
std::atomic<const ILocalizationSource*> processSource{nullptr};
// Set once at start-up, read on the main thread.
std::function<std::string(const std::string&)>& AutonomousSource() {
    // Built at the first call, so a setter that runs during static initialisation already finds it
    // constructed.
    static std::function<std::string(const std::string&)> source;
    return source;
}

// A missing source and a source without a manager fail alike. The returned shared pointer keeps
// the manager alive while the caller reads a row from its table.
std::shared_ptr<Model::Configs::IConfigManager> CommittedManager(const ILocalizationSource* source) {
    auto manager = source ? source->ConfigManager() : nullptr;
    if (!manager) throw Ember::InvalidOperationException("No config manager has been committed yet");
    return manager;
}

}  // namespace

void Localization::SetProcessSource(const ILocalizationSource* source) {
    processSource.store(source, std::memory_order_release);
}

std::string Localization::CurrentLanguage() {
    const auto* source = processSource.load(std::memory_order_acquire);
    auto manager = source ? source->LocalizationManager() : nullptr;
    // Empty without a source or language manager, where the text lookups would throw.
    return manager ? manager->CurrentLanguage() : std::string();
}

std::string Localization::Get(const std::string& key) {
    // Answered before the configs are needed, so an empty key works even before the first commit.
    if (key.empty()) return "[null]";
    auto configs = CommittedManager(processSource.load(std::memory_order_acquire));
    Model::Configs::LocalizationConfig* row = nullptr;
    if (configs->LocalizationTable()->TryGetValue(key, row)) return row->Value();
    return "[" + key + "]";
}

std::string Localization::Get(const std::string& key, const std::string& fallbackValue) {
    auto configs = CommittedManager(processSource.load(std::memory_order_acquire));
    Model::Configs::LocalizationConfig* row = nullptr;
    if (configs->LocalizationTable()->TryGetValue(key, row)) return row->Value();
    // Only a missing row leads here; a row with an empty Value is returned as it is. For a missing
    // "ok", the fallback "Fine" gives "Fine" and an empty one gives "[ok]".
    return fallbackValue.empty() ? "[" + key + "]" : fallbackValue;
}

std::string Localization::GetTranslation(const std::string& key, const std::string& fallback) {
    auto configs = CommittedManager(processSource.load(std::memory_order_acquire));
    Model::Configs::LocalizationConfig* row = nullptr;
    if (configs->LocalizationTable()->TryGetValue(key, row)) return row->Value();
    return Wrap(fallback);
}

std::string Localization::GetAutonomous(const std::string& key) {
    if (key.empty()) return "[null]";
    const auto& source = AutonomousSource();
    return source ? source(key) : "[" + key + "]";
}

void Localization::SetAutonomousSource(std::function<std::string(const std::string&)> source) {
    AutonomousSource() = std::move(source);
}

void Localization::SwitchTo(const std::string& languageId) {
    const auto* source = processSource.load(std::memory_order_acquire);
    if (!source) throw Ember::InvalidOperationException("No config manager has been committed yet");
    SwitchTo(*source, languageId);
}

void Localization::SwitchTo(const ILocalizationSource& source, const std::string& languageId) {
    auto configs = CommittedManager(&source);
    auto localization = source.LocalizationManager();
    const auto& languages = *configs->LocalizationLanguageTable();
    const auto* constants = configs->Constants();
    std::string defaultLanguage =
        constants ? constants->DefaultLocalizationLanguageId().value_or(std::string()) : std::string();

    std::string chosen = localization->DetectLanguage(languages, languageId, defaultLanguage);
    localization->ChangeLanguage(chosen);
    // Stores the detected language, not the requested one, and only after the LanguageChanged
    // handlers have run.
    Platform::Preferences::Current()->SetString(SelectedLocalizationKey, chosen);
}

std::string Localization::GetSelectedLanguage() {
    return Platform::Preferences::Current()->GetString(SelectedLocalizationKey);
}

}  // namespace Client
