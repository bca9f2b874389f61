#pragma once
// The campaign location skins the player unlocked, saw and selected, over the "locationSkin"
// section, and the location template key of a battle of each mode.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "records/army/LocationSkinsSaveData.h"
#include "records/modes/BattleMode.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class CampaignLocationSkinConfig;
class IConfigManager;
class ResourceBundleTemplateConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class ILogger;
class LibraryService;

// UnlockSkin is virtual so that tests can stand in for it; a stand-in that does not read the
// state overrides Initialize with nothing.
class LocationSkinService : public Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* DefaultCampaignSkin = "location_default";

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The saved skin's row, the default one for a null or empty selection or, with a logged
    // error, for a key without row.
    Model::Configs::CampaignLocationSkinConfig* GetSelectedCampaignSkin() const;
    // Only an unlocked skin other than the current one is saved.
    void SetSelectedLocationSkin(const std::optional<std::string>& skinKey);
    // Unlocks, marks new and selects the skin, unless it is unlocked already.
    virtual void UnlockSkin(const Model::Configs::CampaignLocationSkinConfig& skin);
    bool IsUnlocked(const Model::Configs::CampaignLocationSkinConfig& skin) const;
    // Compares with the saved key as it is: an empty selection selects no row.
    bool IsSelected(const Model::Configs::CampaignLocationSkinConfig& skin) const;
    bool IsAnyNew() const;
    void ClearNew();

    Model::Configs::ResourceBundleTemplateConfig* GetArenaSkin() const;
    Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkin() const;
    Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkinHard() const;
    Model::Configs::ResourceBundleTemplateConfig* GetHonorHuntSkin(const std::string& bossId) const;
    // Read from the library on every call, so a new season shows at once.
    Model::Configs::ResourceBundleTemplateConfig* GetLibrarySkin() const;
    // The location key a battle of the mode loads; fails with NotImplementedException for the
    // modes that have none.
    std::string GetLocationDataKey(Modes::BattleMode mode, const std::string& bossId) const;

    SaveData::LocationSkins::LocationSkinsSaveData& Data() const { return *data_; }

private:
    Model::Configs::ResourceBundleTemplateConfig* FirstLevelSetTemplate(const std::string& modeId) const;

    SaveData::LocationSkins::LocationSkinsSaveData* data_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::optional<Core::ServiceLocation::LazyService<ILogger>> logger_;
    // Asked only by the library's location; the tower resolves many services of its own.
    std::optional<Core::ServiceLocation::LazyService<LibraryService>> library_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::LocationSkinService, "Meta.Managers.LocationSkinService")
