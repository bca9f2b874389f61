/*
 * Keeps the name of the chosen package data folder in a device preference and updates it from
 * handshake responses on the client bus. Reads go through ConfigSubfolder, which can itself write
 * the preference, while a name from the handshake is checked against the accepted list and the
 * package before it is stored. The subscription made in Initialize lasts until the destructor.
 */
#include "client/config/ConfigPathStorage.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "client/config/StorageHelper.h"
#include "client/core/ServiceBus.h"
#include "platform/DevicePreferences.h"

namespace Client {

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

const std::vector<std::string>& ConfigPathStorage::AllConfigFolders() {
    static const std::vector<std::string> folders{std::string(ConfigsSubfolderDefault),
                                                  std::string(ConfigsSubfolderCohortB)};
    return folders;
}

ConfigPathStorage::~ConfigPathStorage() {
    // The bus was given this object's address, so the subscription must end before the object
    // does.
    if (subscribed_) ServiceBus::Instance().Unsubscribe<EventHandshakeResponse>(this, &ConfigPathStorage::OnHandshakeResponse);
}

std::string ConfigPathStorage::ServerConfigSubfolder() const {
    return Platform::Preferences::Current()->GetString(ConfigsSubfolderKey);
}

std::string ConfigPathStorage::ConfigSubfolder() {
    // The stored name is returned as it is; CurrentDirectoryExists is the separate check that it
    // is accepted and present.
    std::string stored = ServerConfigSubfolder();
    if (!stored.empty()) return stored;
    SetDefaultDirectory();
    return std::string(ConfigsSubfolderDefault);
}

void ConfigPathStorage::SetDefaultDirectory() { SetConfigSubfolder(ConfigsSubfolderDefault); }

bool ConfigPathStorage::CurrentDirectoryExists() { return IsKnownPackageFolder(ConfigSubfolder()); }

void ConfigPathStorage::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    // A repeated call keeps the single subscription that the destructor's one Unsubscribe matches.
    if (subscribed_) return;
    ServiceBus::Instance().Subscribe<EventHandshakeResponse>(this, &ConfigPathStorage::OnHandshakeResponse);
    subscribed_ = true;
}

void ConfigPathStorage::OnHandshakeResponse(EventHandshakeResponse& evt) {
    // A response without a path becomes an empty string and so takes the same branch as a blank
    // one.
    const std::string path = evt.ConfigsPath().value_or(std::string());
    if (IsBlank(path)) {
        SetConfigSubfolder({});  // the next read restores the default
        return;
    }
    if (!IsKnownPackageFolder(path)) {
        throw Ember::InvalidOperationException("Required configs directory is not found : " + path);
    }
    SetConfigSubfolder(path);
}

void ConfigPathStorage::SetConfigSubfolder(std::string_view value) {
    Platform::Preferences::Current()->SetString(ConfigsSubfolderKey, value);
}

bool ConfigPathStorage::IsKnownPackageFolder(const std::string& name) {
    const auto& known = AllConfigFolders();
    // The list is searched first, so a name outside it, such as "other/configs", never reaches the
    // file system.
    return std::find(known.begin(), known.end(), name) != known.end() && StorageHelper::DirectoryExists(name);
}

}  // namespace Client
