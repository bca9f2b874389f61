#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfigDeclaration.h"
#include "config/ConfigRef.h"
#include "config/IConfig.h"
#include "config/LocalizationConfig.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"

namespace Model::Configs {

// A look of the campaign battle location the player can unlock and select.
class CampaignLocationSkinConfig : public IConfig {
public:
    std::string_view ConfigName() const override { return "campaignLocationSkin"; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string value) { key_ = std::move(value); }

    // The picture in the location choice.
    const std::string& LocationArtId() const { return locationArtId_; }
    void SetLocationArtId(std::string value) { locationArtId_ = std::move(value); }
    ResourceBundleSpriteConfig* LocationArtIdRef() const {
        return locationArtIdRef_.Get(*this, locationArtId_, &IConfigManager::ResourceBundleSpriteTable);
    }

    // The battle location loaded for this skin.
    const std::string& LocationTemplateId() const { return locationTemplateId_; }
    void SetLocationTemplateId(std::string value) { locationTemplateId_ = std::move(value); }
    ResourceBundleTemplateConfig* LocationTemplateIdRef() const {
        return locationTemplateIdRef_.Get(*this, locationTemplateId_,
                                          &IConfigManager::ResourceBundleTemplateTable);
    }

    // The lobby scenery shown with it.
    const std::string& LobbyTemplateId() const { return lobbyTemplateId_; }
    void SetLobbyTemplateId(std::string value) { lobbyTemplateId_ = std::move(value); }
    ResourceBundleTemplateConfig* LobbyTemplateIdRef() const {
        return lobbyTemplateIdRef_.Get(*this, lobbyTemplateId_, &IConfigManager::ResourceBundleTemplateTable);
    }

    // Localisation key.
    const std::string& LocationName() const { return locationName_; }
    void SetLocationName(std::string value) { locationName_ = std::move(value); }
    LocalizationConfig* LocationNameRef() const {
        return locationNameRef_.Get(*this, locationName_, &IConfigManager::LocalizationTable);
    }

    // Localisation key of how the skin is unlocked.
    const std::string& LocationUnlockReason() const { return locationUnlockReason_; }
    void SetLocationUnlockReason(std::string value) { locationUnlockReason_ = std::move(value); }
    LocalizationConfig* LocationUnlockReasonRef() const {
        return locationUnlockReasonRef_.Get(*this, locationUnlockReason_, &IConfigManager::LocalizationTable);
    }

    static const ConfigDeclaration<CampaignLocationSkinConfig>& Declaration() {
        using D = ConfigDeclaration<CampaignLocationSkinConfig>;
        using C = CampaignLocationSkinConfig;
        static const D declaration{
            D::Field<&C::key_>("key", "Key"),
            D::Reference<&C::locationArtId_, &C::LocationArtIdRef>("locationArtId", "LocationArtId"),
            D::Reference<&C::locationTemplateId_, &C::LocationTemplateIdRef>("locationTemplateId",
                                                                             "LocationTemplateId"),
            D::Reference<&C::lobbyTemplateId_, &C::LobbyTemplateIdRef>("lobbyTemplateId", "LobbyTemplateId"),
            D::Reference<&C::locationName_, &C::LocationNameRef>("locationName", "LocationName"),
            D::Reference<&C::locationUnlockReason_, &C::LocationUnlockReasonRef>("locationUnlockReason",
                                                                                 "LocationUnlockReason"),
        };
        return declaration;
    }

private:
    std::string key_;
    std::string locationArtId_;
    std::string locationTemplateId_;
    std::string lobbyTemplateId_;
    std::string locationName_;
    std::string locationUnlockReason_;
    LazyRef<ResourceBundleSpriteConfig> locationArtIdRef_;
    LazyRef<ResourceBundleTemplateConfig> locationTemplateIdRef_;
    LazyRef<ResourceBundleTemplateConfig> lobbyTemplateIdRef_;
    LazyRef<LocalizationConfig> locationNameRef_;
    LazyRef<LocalizationConfig> locationUnlockReasonRef_;
};

}  // namespace Model::Configs
