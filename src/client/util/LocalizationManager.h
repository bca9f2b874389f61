#pragma once
#include <atomic>
#include <mutex>
#include <set>
#include <string>

#include "client/util/ILocalizationManager.h"

namespace Client {

class LocalizationManager final : public ILocalizationManager {
public:
    // The platform whose rows the device alias considers.
    static constexpr const char* Platform = "android";

    LocalizationManager();

    const std::string& CurrentLanguage() const override { return *currentLanguage_.load(std::memory_order_acquire); }
    std::string DetectLanguage(const LanguageTable& table, const std::string& languageId,
                               const std::string& defaultLanguageId) override;
    void ChangeLanguage(const std::string& languageId) override;
    Meta::Utils::Collections::MetaEvent<const std::string&>& LanguageChanged() override { return languageChanged_; }

    // The LocalizationFolder that the device's system language and UI culture pick among the
    // rows offered on this platform; empty when no row lists the system language.
    std::string GetLocalizedConfigAlias(const LanguageTable& table) const;

private:
    // Texts lookups on other threads hold a reference to the current language, so every
    // language ever made current stays where it is for the manager's life (they are few).
    std::mutex languagesLock_;
    std::set<std::string> languages_;
    std::atomic<const std::string*> currentLanguage_;
    Meta::Utils::Collections::MetaEvent<const std::string&> languageChanged_;
};

}  // namespace Client
