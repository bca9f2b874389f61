#include "client/config/Globals.h"

#include "client/config/ConfigManagerHelper.h"
#include "client/util/Localization.h"
#include "client/util/LocalizationManager.h"

namespace Client {

Globals& Globals::Instance() {
    static Globals& instance = [] () -> Globals& {
        static Globals globals;
        Localization::SetProcessSource(&globals);
        return globals;
    }();
    return instance;
}

void Globals::CreateConfigManager(const std::string& configSubfolder) {
    auto localization = std::make_shared<Client::LocalizationManager>();
    auto manager = ConfigManagerHelper(configSubfolder).GetActualConfigManager(localization);
    // A text asked for before any language was chosen switches these Globals to the stored one;
    // for a manager that is no longer current that changes nothing of its own.
    manager->SetLanguageSelector([this] { Localization::SwitchTo(*this, Localization::GetSelectedLanguage()); });
    localizationManager_ = std::move(localization);
    configManager_ = std::move(manager);
}

void Globals::StartPrewarmStorage(const std::string& configSubfolder) {
    CreateConfigManager(configSubfolder);
    configManager_->StartPrewarmStorage();
}

void Globals::Commit(const std::string& configSubfolder) {
    CreateConfigManager(configSubfolder);
    configManager_->PrewarmStorage();
    CommitPrewarmed();
}

void Globals::CommitPrewarmed() {
    Localization::SwitchTo(*this, Localization::GetSelectedLanguage());
    isValid_ = true;
    commitCompleted_.Raise();
}

void Globals::Reset() {
    configManager_.reset();
    localizationManager_.reset();
    isValid_ = false;
}

}  // namespace Client
