#pragma once
#include <string>

#include "config/ConfigTable.h"
#include "config/ILocalizationManager.h"
#include "config/LocalizationLanguageConfig.h"
#include "meta/core/MetaEvent.h"

namespace Client {

// Chooses and holds the language of the texts.
class ILocalizationManager : public Config::ILocalizationManager {
public:
    using LanguageTable = Model::Configs::ConfigTable<Model::Configs::LocalizationLanguageConfig>;

    // languageId when some row's LocalizationFolder equals it; else the language the device's
    // system language and UI culture point to; else defaultLanguageId, after an analytics event.
    virtual std::string DetectLanguage(const LanguageTable& table, const std::string& languageId,
                                       const std::string& defaultLanguageId) = 0;
    // Makes the language current, then raises LanguageChanged with it, also when it was current.
    virtual void ChangeLanguage(const std::string& languageId) = 0;
    virtual Meta::Utils::Collections::MetaEvent<const std::string&>& LanguageChanged() = 0;
};

}  // namespace Client
