#pragma once
// Which package data folder the client reads. The choice is one device preference, so it
// survives restarts; the server may change it in the handshake.
//
// Initialize subscribes to the handshake on the client bus: the start-up resolves this service
// right after registering it, before any loader runs, or the handshake goes unheard.

#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/core/events/EventHandshakeResponse.h"
#include "services/IServiceLocator.h"

namespace Client {

class ConfigPathStorage final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr std::string_view ConfigsSubfolderKey = "ConfigsSubfolder";
    static constexpr std::string_view ConfigsSubfolderDefault = "configs";
    static constexpr std::string_view ConfigsSubfolderCohortB = "configs-b";
    // Every folder name the client accepts, the default first.
    static const std::vector<std::string>& AllConfigFolders();

    ConfigPathStorage() = default;
    ConfigPathStorage(const ConfigPathStorage&) = delete;
    ConfigPathStorage& operator=(const ConfigPathStorage&) = delete;
    ~ConfigPathStorage() override;

    // The stored folder; empty when none is stored.
    std::string ServerConfigSubfolder() const;
    // The folder to use: the stored one, or, when none is stored, "configs", which it stores.
    std::string ConfigSubfolder();
    // Stores "configs".
    void SetDefaultDirectory();
    // Whether the folder to use is one of AllConfigFolders and the package holds it.
    bool CurrentDirectoryExists();

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

private:
    // A blank or missing folder clears the choice; a known folder the package holds is stored;
    // anything else fails and keeps the stored choice.
    void OnHandshakeResponse(EventHandshakeResponse& evt);
    void SetConfigSubfolder(std::string_view value);
    // Only plain names from AllConfigFolders: the value comes from the server or the device.
    static bool IsKnownPackageFolder(const std::string& name);

    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ConfigPathStorage, "Client.ConfigPathStorage")
