#pragma once
// Authored table overrides, applied to the committed config manager on request.

#include <string>
#include <vector>

#include "client/config/settings/SettingsAssets.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

struct ConfigManagerOverriderEntry {
    std::string FieldName;
    std::string Json;
    static const Platform::SerializedMembers<ConfigManagerOverriderEntry>& Serialized();
};

class ConfigManagerOverrider final : public SettingsAssetSingleton<ConfigManagerOverrider> {
public:
    static std::string GetResourcesPath() { return "SettingsAssetSingletons/ConfigManagerOverrider"; }
    // Writes the entries into the live tables of Globals' manager; messages go to the engine's
    // error log.
    void PerformOverride() const;

    std::vector<ConfigManagerOverriderEntry> entries_;
    static const Platform::SerializedMembers<ConfigManagerOverrider>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ConfigManagerOverriderEntry, "Client.ConfigManagerOverriderEntry")
EMBER_TYPE_NAME(Client::ConfigManagerOverrider, "Client.ConfigManagerOverrider")
