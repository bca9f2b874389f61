#pragma once
// The heroes' talents over the "heroTalent" section: a talent opens at level 1 when its hero
// reaches RequiredLevel and is then raised one level at a time for currency, never above its
// hero's level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "records/army/HeroTalentSaveData.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class IConfigManager;
class HeroTalentConfig;
class HeroTalentLevelConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class HeroesManager;
class IPlayerWalletManager;
namespace SaveData::Heroes {
class HeroData;
}

// Members the roster calls are virtual so that tests can stand in for the service; a stand-in
// that does not read the state overrides Initialize with nothing.
class HeroTalentService : public Core::ServiceLocation::IServiceLocation,
                          public Core::ServiceLocation::IServiceLocationInitialize {
public:
    struct InfoStruct {
        std::string Key;
        int32_t Level = 0;
        bool IsNew = false;

        bool IsLocked() const { return Level == 0; }
        bool operator==(const InfoStruct&) const = default;
        static const InfoStruct& Empty() {
            static const InfoStruct empty;
            return empty;
        }
    };

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Opens, in the roster's order, the talents every found hero has reached.
    void InitializeSystem() override;

    // Gives level 1, new, to each talent the level opens that has no level yet.
    virtual void UpdateUnlockedTalentsForHero(const std::string& heroKey, int32_t heroLevel);
    std::vector<Model::Configs::HeroTalentConfig*> GetUnlockedTalentsForLevel(const std::string& heroKey,
                                                                              int32_t heroLevel) const;
    // One level up, priced from the hero's first talent; silent at the talent's highest level.
    void UpgradeHeroTalent(const std::string& talentKey);
    // Publishes even when the talent has no entry, which it then does not get.
    void SetNew(const std::string& talentKey, bool isNew);
    // Developer tools only: no checks, no events.
    virtual void SetTalentLevel(const std::string& talentKey, int32_t level);

    // The hero must have a row.
    const std::vector<Model::Configs::HeroTalentConfig*>& GetHeroTalentsAvailable(const std::string& heroKey) const;
    // That level's row of the hero's first talent; null when the hero has no talent.
    Model::Configs::HeroTalentLevelConfig* GetHeroTalentLevel(const std::string& heroKey, int32_t level) const;
    InfoStruct GetHeroTalentInfo(const std::string& talentKey) const;
    std::vector<InfoStruct> GetHeroTalentInfoAll(const std::string& heroKey) const;
    // Neither the talent's highest level nor the wallet is checked.
    bool IsTalentUpgradeAvailable(const std::string& talentKey) const;
    bool IsAnyHeroTalentUpgradeAvailable(const std::string& heroKey) const;
    // Null when the level is above the number of the talent's level rows.
    static Model::Configs::HeroTalentLevelConfig* GetTalentLevelConfig(const Model::Configs::HeroTalentConfig& talent,
                                                                       int32_t level);
    // The level rows of the hero's saved talents, in save order, for the battle input.
    std::vector<Model::Configs::HeroTalentLevelConfig*> GetHeroTalentLevels(const std::string& heroKey) const;

    SaveData::HeroTalent::HeroTalentSaveData& Data() const { return *data_; }

private:
    Model::Configs::HeroTalentConfig* FindTalent(const std::string& talentKey) const;
    static bool IsTalentOf(const std::string& heroKey, const Model::Configs::HeroTalentConfig& talent);

    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    // Needed only on an upgrade.
    std::optional<Core::ServiceLocation::LazyService<IPlayerWalletManager>> wallet_;
    // Lazy: the roster holds this service, and a held roster would keep both alive.
    std::optional<Core::ServiceLocation::LazyService<HeroesManager>> heroes_;
    SaveData::Heroes::HeroData* heroData_ = nullptr;
    SaveData::HeroTalent::HeroTalentSaveData* data_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::HeroTalentService, "Meta.Managers.HeroTalentService")
