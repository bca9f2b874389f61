#pragma once
// Which skins the player owns and which one each hero wears, over the "heroSkins" section.
// Every hero's primary skin is always available and never stored as unlocked.

#include <memory>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "records/army/HeroSkinData.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class IConfigManager;
class HeroConfig;
class HeroSkinConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class ILogger;

// Members are virtual so that tests can stand in for one; a stand-in that does not read the
// state overrides Initialize with nothing.
class HeroSkinManager : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The saved choice, else the primary skin, resolved by GetHeroSkin.
    Model::Configs::HeroSkinConfig* GetSelectedHeroSkin(const Model::Configs::HeroConfig& hero) const;
    // The hero's own skin row of that key; else the primary skin, with a warning.
    Model::Configs::HeroSkinConfig* GetHeroSkin(const Model::Configs::HeroConfig& hero,
                                                const std::optional<std::string>& skinKey) const;
    // Saves an unlocked or primary skin; any other is ignored without error.
    void SetSelectedHeroSkin(const std::string& heroKey, const std::optional<std::string>& skinKey);
    virtual bool IsSkinUnlocked(const Model::Configs::HeroSkinConfig& skin);
    void MarkSkinUnlocked(const Model::Configs::HeroSkinConfig& skin);
    bool IsNewSkin(const Model::Configs::HeroSkinConfig& skin) const;

    SaveData::HeroSkin::HeroSkinData& Data() const { return *data_; }

private:
    SaveData::HeroSkin::HeroSkinData* data_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    // Needed only for a warning.
    std::optional<Core::ServiceLocation::LazyService<ILogger>> logger_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::HeroSkinManager, "Meta.Managers.HeroSkinManager")
