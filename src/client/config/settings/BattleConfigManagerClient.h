#pragma once
// The battle's shared data documents on the device: text assets by document key, and by
// group and key, named by one settings asset. The battle's registries read every document
// through it and parse the JSON themselves. The documents are written in the editor, so the
// writable side does nothing here.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "client/config/settings/SettingsAssets.h"
#include "client/util/SerializableDictionary.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class BattleConfigManagerClient final : public SettingsAssetSingleton<BattleConfigManagerClient>,
                                        public Battle::IBattleConfigManagerDataProvider,
                                        public Battle::IBattleConfigManagerDataProviderEditor {
public:
    using Documents = SerializableDictionary<std::string, std::shared_ptr<const Platform::TextAsset>>;

    ~BattleConfigManagerClient() override;

    static std::string GetResourcesPath() { return "SettingsAssetSingletons/Battle/BattleConfigManagerClient"; }
    // Where the editor writes the documents, and where they sit among its assets.
    static std::string JsonPath();
    static std::string AssetPath();

    // The document's text; a key or group the asset does not name has no text asset, and
    // reading it fails.
    std::string Get(const std::string& key) override;
    std::string Get(const std::string& group, const std::string& key) override;

    void SetText(const std::string& key, const std::string& json) override;
    void SetText(const std::string& group, const std::string& key, const std::string& json) override;
    void Clear();
    void Flush() override;
    void ClearGroup(const std::string& group) override;

    Documents data_;
    SerializableDictionary<std::string, Documents> groupsData_;
    static const Platform::SerializedMembers<BattleConfigManagerClient>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleConfigManagerClient, "Client.BattleConfigManagerClient")
