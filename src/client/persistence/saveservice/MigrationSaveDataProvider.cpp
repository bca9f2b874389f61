/*
 * Serves save sections from a small cache in front of an ordinary save provider, which does the
 * actual file work. Get fills the cache one type at a time and SaveAll walks it, so a section
 * nobody asked for is never written.
 */
#include "client/persistence/saveservice/MigrationSaveDataProvider.h"

#include <algorithm>
#include <string>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/errors/CredentialMasking.h"

namespace Client {

namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger<MigrationSaveDataProvider>();
    return logger;
}

}  // namespace

// The default-text lookup passed on here answers nothing for every name, so this provider supplies
// no default texts.
MigrationSaveDataProvider::MigrationSaveDataProvider(
    std::shared_ptr<Net::GameServerRequestManager> serverRequestManager, std::string overrideUser)
    : saveDataProvider_(std::move(serverRequestManager), std::move(overrideUser),
                        [](std::string_view) -> std::optional<std::string> { return std::nullopt; }) {}

Meta::Managers::SaveData::AbstractSaveData* MigrationSaveDataProvider::Get(std::type_index type) {
    const auto cached = std::find_if(dictionary_.begin(), dictionary_.end(),
                                     [&](const auto& entry) { return entry.first == type; });
    if (cached != dictionary_.end()) {
        return cached->second.get();
    }
    // Loading comes before the insertion, so a throw leaves the cache unchanged and the next Get
    // tries the file again. The raw pointer stays good while the vector grows, because the entry's
    // shared pointer owns the section.
    auto section = saveDataProvider_.LoadFromFile(type);
    auto* raw = section.get();
    dictionary_.emplace_back(type, std::move(section));
    return raw;
}

void MigrationSaveDataProvider::DeleteAllLocalData() {
    saveDataProvider_.DeleteAllLocalData();
}

void MigrationSaveDataProvider::SaveAll() {
    for (const auto& [type, section] : dictionary_) {
        if (section == nullptr) {
            continue;
        }
        try {
            saveDataProvider_.SaveToFile(type, *section);
        } catch (...) {
            std::string name;
            // The type index carries no save path, so it is looked up for the log line; an
            // unregistered type leaves the name empty.
            for (const auto& registered : saveDataProvider_.RegisteredTypes()) {
                if (registered.Type == type)
                    name = std::string(registered.Entry.SavablePath);
            }
            Logger()->Error(Ember::Format("Exception when saving '{0}', Exception: {1}", name,
                                          MaskCredentials(Ember::ExceptionText(std::current_exception()))));
            throw;
        }
    }
}

}  // namespace Client
