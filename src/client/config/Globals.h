#pragma once
// The process's current config manager and localisation manager. A commit of a data folder
// builds both anew, prepares the folder, switches to the device's language, marks Globals
// valid and raises CommitCompleted. Dropped managers are not shut down: a walk still running
// on an old one keeps it alive by itself. No lock: commits run on the main thread.

#include <memory>
#include <string>

#include "client/util/ILocalizationManager.h"
#include "client/util/ILocalizationSource.h"
#include "config/ConfigManager.h"
#include "config/IConfigManager.h"
#include "config/IConfigPrewarmer.h"
#include "meta/core/MetaEvent.h"

namespace Client {

class Globals final : public ILocalizationSource {
public:
    // The process's one instance, made on first use and then the localisation's source. Tests
    // make their own.
    static Globals& Instance();

    Globals() = default;
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    // The current manager; null before the first commit.
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override { return configManager_; }
    // The same object, as its prewarms.
    std::shared_ptr<Config::IConfigPrewarmer> ConfigPrewarmer() const { return configManager_; }
    std::shared_ptr<ILocalizationManager> LocalizationManager() const override { return localizationManager_; }
    // True once a CommitPrewarmed has run; never false again.
    bool IsValid() const { return isValid_; }
    // Raised at the end of every CommitPrewarmed, on its thread, handlers in the order added.
    Meta::Utils::Collections::MetaEvent<>& CommitCompleted() { return commitCompleted_; }

    // New managers for the package data folder, then the storage prewarm in the background.
    void StartPrewarmStorage(const std::string& configSubfolder);
    // New managers for the folder, its storage prepared on this thread, then CommitPrewarmed.
    // When the storage prewarm fails, the new managers stay installed and nothing else happens.
    void Commit(const std::string& configSubfolder);
    // Switches to the language stored on the device, marks Globals valid, raises CommitCompleted.
    void CommitPrewarmed();
    // Back to the state of a fresh process: no manager, not valid (a run that reuses the
    // process). The caller has stopped any prewarm first.
    void Reset();

private:
    void CreateConfigManager(const std::string& configSubfolder);

    std::shared_ptr<Config::ConfigManager> configManager_;
    std::shared_ptr<ILocalizationManager> localizationManager_;
    bool isValid_ = false;
    Meta::Utils::Collections::MetaEvent<> commitCompleted_;
};

}  // namespace Client
