#pragma once
// The player's hero roster over the "hero" section: found heroes, their levels and shards, the
// active hero and its point. Every rule runs the same on the device and in the server's replay,
// so the order of its side effects is part of the game logic.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "config/economy/CurrencyPrice.h"
#include "records/army/HeroData.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class IConfigManager;
class HeroConfig;
class HeroLevelConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class CurrencyAlias;
class CriteriaAcquireHero;
class EventHeroProgressAdded;
class FormationService;
class GloryRoadService;
class HeroCollectionService;
class HeroTalentService;
class IPlayerWalletManager;
class PlayerManager;
template <class TCriteriaChecker, class TEvent>
class EventCriteriaProcessor;

// Members are virtual so that tests can stand in for one; a stand-in that does not read the
// state overrides Initialize with nothing.
class HeroesManager : public Core::ServiceLocation::IServiceLocation,
                      public Core::ServiceLocation::IServiceLocationInitialize {
public:
    using HeroKey = std::optional<std::string>;

    // Takes the section, maps its stored keys to hero keys and rebuilds FoundHeroes.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Checks the saved active hero; publishes nothing.
    void InitializeSystem() override;

    // A hero not yet found is found at level 1 with the shards; a found hero gains them.
    virtual void AddHeroCard(const std::string& heroKey, int32_t shards);
    void AddHeroCard(const Model::Configs::HeroConfig& hero, int32_t shards);
    // Pays the price of the current level and rises one level; refuses before paying when
    // the hero can't rise.
    void UpgradeLevel(const std::string& heroKey);
    // Spends, when asked, only the shards of the level being left. An unknown key does nothing.
    virtual void SetLevel(const std::string& heroKey, int32_t level, bool spendShards);
    void SetLevel(const Model::Configs::HeroConfig& hero, int32_t level, bool spendShards);
    // Null removes the active hero.
    void SetActiveHero(const HeroKey& heroKey);
    void SetActivePoint(int32_t pointIndex);
    void SetHeroNewView(const std::string& heroKey);

    Model::Configs::CurrencyPrice GetUpgradePrice(const Model::Configs::HeroConfig& hero) const;
    Model::Configs::CurrencyPrice FreeUpgradePrice() const;
    // ShardsRequired of the hero's row of that level; throws when there is none.
    static int32_t BoundsForLevel(const Model::Configs::HeroConfig& hero, int32_t level);
    bool CanBeUpgrade(const Model::Configs::HeroConfig& hero) const;
    // The hero's level (0 when not found) is at least its MaxLevel.
    virtual bool IsMaxLevel(const Model::Configs::HeroConfig& hero);
    // Found, and its shards cover every level up to MaxLevel.
    virtual bool IsProgressEnoughForMaxLevel(const std::string& heroKey);
    int32_t GetLevel(const HeroKey& heroKey) const;
    int32_t GetLevel(const Model::Configs::HeroConfig& hero) const;
    int32_t GetLevelProgress(const HeroKey& heroKey) const;
    // True when the key is neither absent nor empty and the hero has a progress record.
    virtual bool IsHeroFound(const std::string& heroKey);
    bool IsNew(const HeroKey& heroKey) const;
    bool IsAnyHeroFound() const;
    // Null for a null key or an unknown hero.
    Model::Configs::HeroConfig* GetHeroConfig(const HeroKey& heroKey) const;
    Model::Configs::HeroConfig* GetActiveHeroConfig() const;
    // Throws when the active hero has no row for its level.
    Model::Configs::HeroLevelConfig* GetActiveHeroLevelConfig() const;
    std::vector<std::string> GetFoundHeroesConfigs() const;

    const std::vector<std::string>& FoundHeroes() const { return foundHeroes_; }
    const HeroKey& ActiveHeroKey() const;
    int32_t ActivePointIndex() const;
    bool IsHeroSet() const;

    SaveData::Heroes::HeroData& Data() const { return *data_; }

private:
    void FindHero(const Model::Configs::HeroConfig& hero);
    bool InFoundHeroes(const std::string& heroKey) const;

    SaveData::Heroes::HeroData* data_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<HeroTalentService> talents_;
    std::shared_ptr<HeroCollectionService> collections_;
    std::shared_ptr<EventCriteriaProcessor<CriteriaAcquireHero, EventHeroProgressAdded>> acquireHero_;
    // Needed only on an upgrade.
    std::optional<Core::ServiceLocation::LazyService<PlayerManager>> playerManager_;
    std::optional<Core::ServiceLocation::LazyService<IPlayerWalletManager>> wallet_;
    std::optional<Core::ServiceLocation::LazyService<CurrencyAlias>> currencyAlias_;
    std::optional<Core::ServiceLocation::LazyService<GloryRoadService>> gloryRoad_;
    std::optional<Core::ServiceLocation::LazyService<FormationService>> formations_;
    std::vector<std::string> foundHeroes_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::HeroesManager, "Meta.Managers.HeroesManager")
