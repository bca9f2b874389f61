/*
 * Settles on a language by trying the requested one, then one derived from the device, then the
 * default, and publishes the current one to other threads. Detection only reads the table and
 * reports events; the current language changes solely in the change call. Readers take no lock, as
 * they follow an atomic pointer to a string in a set that only grows.
 */
#include "client/util/LocalizationManager.h"

#include <algorithm>
#include <optional>

#include "client/core/MetricsWrapper.h"
#include "platform/Device.h"
#include "platform/Engine.h"

namespace Client {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Compares folders, not table keys, hence the scan over the rows. An empty id is refused first, so
// it cannot match a row with an empty folder.
bool IsValid(const ILocalizationManager::LanguageTable& table, const std::string& languageId) {
    if (languageId.empty()) return false;
    for (auto&& [key, row] : table) {
        if (row->LocalizationFolder() == languageId) return true;
    }
    return false;
}

}  // namespace

LocalizationManager::LocalizationManager() {
    // The set starts with an empty string, so the pointer is never null and CurrentLanguage can
    // dereference it from the start.
    currentLanguage_.store(&*languages_.emplace().first, std::memory_order_release);
}

std::string LocalizationManager::DetectLanguage(const LanguageTable& table, const std::string& languageId,
                                                const std::string& defaultLanguageId) {
    if (IsValid(table, languageId)) return languageId;
    std::string alias = GetLocalizedConfigAlias(table);
    if (IsValid(table, alias)) return alias;

    const std::string& current = CurrentLanguage();
    // Through the consent hold: detection runs at the config commit, long before the answer.
    MetricsWrapper::Instance().ReportEvent(
        "LanguageFallback",
        AnalyticsPayload{{"SystemLanguage", Platform::Device::SystemLanguage()},
                         {"UserSelectedLanguage", defaultLanguageId},
                         {"FallbackLocaleId", current.empty() ? std::nullopt : std::optional<std::string>(current)}});
    // Returned as given, without a look at the table.
    return defaultLanguageId;
}

std::string LocalizationManager::GetLocalizedConfigAlias(const LanguageTable& table) const {
    auto& engine = *Platform::Engine::Current();
    std::string systemLanguage = Platform::Device::SystemLanguage();
    engine.Log("GetLocalizedConfigAlias, System Language: " + systemLanguage);
    // An unknown language is only reported; the scan below still runs with it.
    if (systemLanguage == Platform::Device::UnknownSystemLanguage) {
        MetricsWrapper::Instance().ReportEvent("LocalizationUnknown", AnalyticsPayload{{"SystemLanguage", systemLanguage}});
    }
    std::string culture = Platform::Device::InstalledUICulture();
    engine.Log("GetLocalizedConfigAlias, Installed UI Culture: " + culture);

    const Model::Configs::LocalizationLanguageConfig* first = nullptr;
    const Model::Configs::LocalizationLanguageConfig* byCulture = nullptr;
    for (auto&& [key, row] : table) {
        if (!Contains(row->AllowedPlatforms(), Platform) || !Contains(row->DeviceLocals(), systemLanguage)) continue;
        if (first == nullptr) first = row;
        // Culture decides only among rows that passed the filter. With "zh-CN" and "zh-TW"
        // eligible in that order, culture "zh-TW" picks the second, while "zh-HK" matches neither
        // and leaves the first.
        if (byCulture == nullptr && row->LocalizationFolder() == culture) byCulture = row;
    }
    if (first == nullptr) return {};
    std::string alias = (byCulture ? byCulture : first)->LocalizationFolder();
    engine.Log("GetLocalizedConfigAlias, Result alias: " + alias);
    return alias;
}

void LocalizationManager::ChangeLanguage(const std::string& languageId) {
    {
        std::lock_guard lock(languagesLock_);
        // For a language seen before, insert yields the existing element, so nothing is
        // duplicated.
        currentLanguage_.store(&*languages_.insert(languageId).first, std::memory_order_release);
    }
    // Raised after the lock is released, so a handler may change the language again without
    // deadlocking.
    languageChanged_.Raise(languageId);
}

}  // namespace Client
